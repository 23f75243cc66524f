/*
 * Loads the plant table from the source tree before each test and holds its rows to the limits
 * that game rules depend on. A malformed line fails the setup, and the test body then does not
 * run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/plant_data.h"
#include "app/resource_paths.h"
#include "board/type_mgr.h"

namespace {

class Balance : public testing::Test {
 protected:
  void SetUp() override {
    std::stringstream text;
    text << std::ifstream(std::filesystem::path(QUILLMERE_SOURCE_DIR) / "assets/plant_data.csv").rdbuf();
    ASSERT_EQ(PlantDataLoader::LoadPlantData(text.str()), std::vector<std::string>{});
  }
};

TEST_F(Balance, EveryKindWithATemplateHasAUsableRow) {
  for (const auto& [type, path] : PlantPaths()) {
    SCOPED_TRACE(path);
    const auto* row = PlantDataLoader::Find(type);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(row->最大生命值, 0);
    EXPECT_GT(row->冷却, 0);
    EXPECT_EQ(row->价格 % 25, 0);
    // Producers vary their interval by 2 s, spikes by 0.1 s.
    EXPECT_TRUE(row->生产间隔 == 0 || row->生产间隔 > 2);
    EXPECT_TRUE(!TypeMgr::IsCaltrop(type) || row->攻击间隔 > 0.1f);
  }
}

TEST_F(Balance, HealthMeetsWhatRulesRelyOn) {
  EXPECT_GT(PlantDataLoader::Of(PlantType::NutChomper).最大生命值, 3999) << "a tutorial wounds it by this much";
  EXPECT_EQ(PlantDataLoader::Of(PlantType::ObsidianJalapeno).最大生命值 % 5, 0) << "it burns down in fifths";
  // The division drops the remainder, so 4502 still gives 1500 and fails; 4503 is the least that
  // passes.
  EXPECT_GT(PlantDataLoader::Of(PlantType::UltimateBigGatling).最大生命值 / 3, 1500) << "or it never rages";
}

}  // namespace
