/*
 * Bakes a test's YAML together with the real template sources and defines the result in the
 * engine; MakeTemplate is the same under a fixed path.
 */
#include "support/fixture_templates.h"

#include "bake/templates.h"

namespace fixture {

engine::Template MakeTemplate(const std::string& yaml, const Files& others) {
  return DefineTemplate("Fixture", yaml, others);
}

engine::Template DefineTemplate(const std::string& path, const std::string& yaml, const Files& others) {
  // Read from disk once per process; each call changes only its own copy.
  static const bake::Sources real = [] {
    bake::Mistakes reportedByTheBuild;
    return bake::Sources::Read(QUILLMERE_SOURCE_DIR "/assets", reportedByTheBuild);
  }();

  bake::Mistakes mistakes;
  bake::Sources sources = real;
  // Whatever the real sources hold at this path gives way to the fixture.
  sources.templates.erase(path);
  sources.Add(path + ".yaml", yaml, mistakes);
  for (const auto& [file, text] : others) sources.Add(file, text, mistakes);
  const bake::BakedTemplates baked = bake::BakeTemplate(sources, path, mistakes);

  std::string all;
  for (const std::string& message : mistakes.messages) all += message + "\n";
  if (!all.empty()) engine::RaiseFault(all);
  return engine::Template::Define(path, baked.templates.at(path));
}

}  // namespace fixture
