// A picture of every screen, and contact sheets of them.

#include <filesystem>

#include "app/game_app.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "drive/verbs.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "modes/travel_mgr.h"
#include "modes/travel_start.h"

namespace {

// Half size each way, and as many rows as columns: a sheet holds 3 x 3 = 9 pictures.
constexpr int kShrink = 2, kAcross = 3;

// The name is both what the filter looks at and the stem of the PNG. `reach` is a plain function
// pointer, so a lambda in the table may capture nothing.
struct View {
  std::string_view name;
  /// From the title screen.
  void (*reach)(Driver&);
};

/// As the title screen's buttons do, which take that screen away themselves.
template <void (*Enter)()>
void Open(Driver&) {
  GameAPP::mainMenuCanvas->DestroyChildren();
  Enter();
}

constexpr int kTravelRun = static_cast<int>(SurvivalLevel::Travel);

/// A travel run between two rounds, with a few buffs to show.
void TravelBreak(Driver& driver, int round) {
  driver.EmptyLevel(LevelType::Survival, kTravelRun);
  if (TravelStart::Instance) Destroy(TravelStart::Instance->node);  // as if the plants were picked
  // This has to follow `EmptyLevel`, since the run is taken from the instance and written to at
  // once.
  const Ref<TravelMgr> run = TravelMgr::Instance;
  run->weakUltimates = TravelMgr::AllWeakUltimatePlants();
  run->unlockPlant[TravelUnlock::UltimateStar] = true;
  run->advancedUpgrades[AdvancedBuff::StarAndSun] = run->advancedUpgrades[AdvancedBuff::FastCards] = true;
  run->ultimateUpgrades[UltimateBuff::Star_faster] = run->debuff[Debuff::DoubleHealth] = true;
  // Round 0 leaves the choice window closed, for the views that open a menu of their own over the
  // break.
  if (round > 0) Driver::TheBoard().ShowChoice(round);
}

void Fight(Driver& driver) {
  driver.EnterLevel(LevelType::Advanture, 9);
  driver.Begin();
}

// The order here is the order on the sheets. Unfiltered, "help" to "survival" fill the first page
// and "explore" opens the second.
const View kViews[] = {
    {"help", [](Driver& driver) { driver.Restart(); }},
    {"title", [](Driver&) {}},
    {"travel-title",
     [](Driver&) {
       GameAPP::TravelMenu = true;
       UIMgr::EnterMainMenu();
     }},
    {"options", Open<UIMgr::EnterOptionMenu>},
    {"credits", Open<UIMgr::EnterHelpMenu>},
    {"adventure", Open<UIMgr::EnterAdvantureMenu>},
    {"challenges", Open<UIMgr::EnterChallengeMenu>},
    {"as-zombie", Open<UIMgr::EnterIZEMenu>},
    {"survival", Open<UIMgr::EnterSurvivalEMenu>},
    {"explore", Open<UIMgr::EnterExploreMenu>},
    {"travel-adventure", Open<UIMgr::EnterTravelAdv>},
    {"travel-runs", Open<UIMgr::EnterTravelGame>},
    {"travel-challenges", Open<UIMgr::EnterTravelChallenge>},
    {"achievements", Open<UIMgr::EnterAchievement>},
    {"custom-plant", Open<UIMgr::EnterCustomMenu>},
    {"garden", Open<UIMgr::EnterGarden>},
    {"cars", Open<UIMgr::EnterCar>},
    {"almanac", Open<[] { UIMgr::EnterAlmanac(true, false); }>},
    {"almanac-plants", Open<UIMgr::LookPlant>},
    {"almanac-fusions", Open<UIMgr::LookPlant2>},
    {"almanac-zombies", Open<UIMgr::LookZombie>},
    {"chooser",
     [](Driver& driver) {
       driver.EnterLevel(LevelType::Challenge, static_cast<int>(ChallengeLevel::Travel1));
       // With the 1.5 seconds that every view gets, the picture is taken 7.5 seconds after the
       // level is entered.
       driver.RunFor(6);
     }},
    {"battle", Fight},
    {"pause",
     [](Driver& driver) {
       Fight(driver);
       driver.PressKey(Key::Escape);
     }},
    {"travel-start",
     [](Driver& driver) {
       driver.EnterLevel(LevelType::Survival, kTravelRun);
       driver.RunFor(2);
     }},
    {"travel-choice", [](Driver& driver) { TravelBreak(driver, 1); }},
    {"travel-shop", [](Driver& driver) { TravelBreak(driver, 3); }},
    {"travel-packages",
     [](Driver& driver) {
       TravelBreak(driver, 0);
       Place("UI/InGameMenu/Travel/TravelMenu2", {.parent = GameAPP::canvasUp});
     }},
    {"travel-buffs",
     [](Driver& driver) {
       TravelBreak(driver, 0);
       // The button pressed below belongs to the menu that Escape brings up, so that menu gets a
       // second to appear first.
       driver.PressKey(Key::Escape);
       driver.RunFor(1);
       driver.Press("查看词条");
     }},
    {"lost",
     [](Driver& driver) {
       Fight(driver);
       UIMgr::EnterLoseMenu();
     }},
};

// Writes a shrunken shot into cell `place`, 0 to 8, row by row. For a 1280x720 shot the cells are
// 640x360 and the sheet is 1920x1080; place 5 is row 1, column 2, so it starts at pixel (1280,
// 360).
void Paste(const Screenshot& shot, int place, Screenshot& sheet) {
  const int width = shot.width / kShrink, height = shot.height / kShrink;
  sheet.width = width * kAcross;
  sheet.height = height * kAcross;
  // The pictures pasted before stay only if the size does not change, so all shots on one sheet
  // must be equally large.
  sheet.pixels.resize(sheet.width * sheet.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Takes one pixel of each 2x2 block without averaging. The last column or row of an odd size
      // is dropped.
      sheet.pixels[(place / kAcross * height + y) * sheet.width + place % kAcross * width + x] =
          shot.At(x * kShrink, y * kShrink);
    }
  }
}

int SheetScreens(const Arguments& arguments) {
  const std::filesystem::path folder = arguments.Word(0);
  std::filesystem::create_directories(folder);
  const auto save = [&](const Screenshot& picture, const std::string& name) {
    Require(picture.SavePng(folder / (name + ".png")), "cannot write into " + folder.string());
  };

  int width = 0, height = 0;
  // Words go by position, so a size needs a filter before it; an empty one lets all views through.
  if (arguments.words.InRange(2)) {
    const std::string& size = arguments.Word(2);
    // "800x600" is cut at index 3 into 800 and 600. A second x ends up in the height, which
    // `ParseInt` refuses.
    const auto cross = size.find('x');
    Require(cross != std::string::npos, "a size is WIDTHxHEIGHT");
    width = ParseInt(size.substr(0, cross));
    height = ParseInt(size.substr(cross + 1));
    Require(width > 0 && height > 0, "the size must be above 0");
  }

  Screenshot sheet;
  int count = 0;
  for (const auto& [name, reach] : kViews) {
    // Views have no numbers, so -1 stands in: a term such as "3" or "0-5" matches none of them.
    if (!Passes(arguments.Filter(1), -1, name)) continue;
    Driver driver(arguments.dataFolder);
    // Set before the title is reached, so that the title and the screens after it are built at
    // this size.
    if (width > 0) Screen::SetSize(width, height);
    driver.ToTitle();
    reach(driver);
    driver.RunFor(1.5);
    const Screenshot shot = CaptureScreen();
    save(shot, std::string(name));

    // The eleventh picture has count 10, which gives place 1 on page 2.
    const int place = count % (kAcross * kAcross), page = count / (kAcross * kAcross) + 1;
    if (place == 0) sheet = {};
    Paste(shot, place, sheet);
    // The sheet is written again after each picture. So a last page that is not full is saved too,
    // and a view that fails later leaves the earlier ones on disk.
    save(sheet, fmt::format("screens-{}", page));
    Log::Info("screens-{}.png, picture {}: {}", page, place + 1, name);
    ++count;
  }
  // Without this a misspelt filter would end in success with no picture made.
  Require(count > 0, "nothing passes the filter");
  return 0;
}
DRIVE_VERB("sheet screens", "DIR [FILTER] [WIDTHxHEIGHT]", SheetScreens);

}  // namespace
