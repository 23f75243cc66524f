/*
 * Prepares the templates and joins their complaints into one failure message, so that a single run
 * names all the faults.
 */
#include <gtest/gtest.h>

#include "engine/assets/template.h"

namespace {

using engine::Template;

TEST(Assets, EveryTemplateResolvesItsClassesFieldsEventsStatesAndPictures) {
  ASSERT_FALSE(Template::AllPaths().empty());
  std::string all;
  for (const std::string& message : Template::PrepareAll()) all += message + "\n";
  EXPECT_TRUE(all.empty()) << all;
}

}  // namespace
