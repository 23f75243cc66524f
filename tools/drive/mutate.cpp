// `mutate`: damaged copies of each file that the game reads from the player's data folder, then the screen or level
// that reads it, run for a while. A copy must neither fault nor hang the game, and one that does not parse must be kept
// as NAME.bad.

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/level_ids.h"
#include "app/save_info.h"
#include "app/ui_mgr.h"
#include "board/board.h"
#include "drive/verbs.h"
#include "engine/core/json_record.h"
#include "side/cars.h"
#include "side/custom_plant_manager.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kEachTrial = 20;            // mutations run one after another in one process
constexpr int kSecondsEachMutation = 60;  // before it counts as a hang

/// One sort of file: the name that it goes under, a sound example, and what in the game reads and uses it.
struct Sort {
  std::string_view name;
  // Takes the mutation's own stream because the garden has several files to choose from; the other
  // sorts ignore it.
  std::string (*file)(RandomStream&);
  // Must be valid JSON: Mutate parses it with exceptions on, before any damage is done.
  std::string_view example;
  // Gets the file name for the garden's sake, which has to turn to the page that was damaged.
  void (*use)(Driver&, const std::string& file);
};

// Gives the lambdas in kSorts the return type std::string. Returning the bare literal would make
// it const char*, and the lambda would no longer convert to the pointer type of Sort::file.
std::string Named(std::string name) { return name; }

template <void (*Enter)()>
void OpenScreen(Driver& driver) {
  driver.ToTitle();
  // Clears what the title put on this canvas before Enter opens its own screen.
  GameAPP::mainMenuCanvas->DestroyChildren();
  Enter();
  driver.RunFor(1);
}

void Fight(Driver& driver, LevelType type, int number, double seconds = 2) {
  driver.EnterLevel(type, number);
  driver.Begin();
  driver.RunFor(seconds);
}

constexpr std::string_view kPlayer = R"({"isSaved":true,"advLevelCompleted":[true,true,true,false],
"clgLevelCompleted":[true,false,true],"gameLevelCompleted":[false,true],"difficulty":3,"gameMusicVolume":0.4,
"gameSoundVolume":0.8,"gameSpeed":1.5,"unlockMixPlant":[],"survivalLevelCompleted":[true,true],"cameraSize":5,
"canvasMatch":1,"shootingWithoutGlove":false,"levelTutor":true,"tutorLevelCompleted":[1,2,3],"travelLevelCompleted":[1],
"wheatColor":false,"achievements":[0,1,2],"advLevel":9,"advZhouMu":1,"randomPlantInZhouMu":[0,1,2,3],
"disablePreSelectInAdv":false,"distablexplodeFlash":false,"theMoneyCount":1200})";

void UsePlayer(Driver& driver, const std::string&) {
  OpenScreen<UIMgr::EnterOptionMenu>(driver);
  Fight(driver, LevelType::Advanture, 9);
  driver.Restart();  // saves on the way out and reads it back
  driver.RunFor(0.5);
}

constexpr std::string_view kSurvival = R"({"plants":[
{"thePlantColumn":1,"thePlantRow":2,"thePlantType":0,"thePlantHealth":300,"theLilyType":-1,"thePlantStage":0,"theAttributeCount":0},
{"thePlantColumn":0,"thePlantRow":0,"thePlantType":1,"thePlantHealth":300,"theLilyType":-1,"thePlantStage":0,"theAttributeCount":0},
{"thePlantColumn":3,"thePlantRow":4,"thePlantType":3,"thePlantHealth":4000,"theLilyType":-1,"thePlantStage":1,"theAttributeCount":2}],
"boardData":{"isBoardSaved":true,"theBoardSun":750,"theBoardUsedSun":300,"theBoardMoney":20,"theBoardPoints":3.5,
"theCurrentSurvivalRound":3,"theEndlessSurvivalMaxRound":4,"startTime":1700000000,
"plantStatistics":[{"thePlantType":0,"useTimes":3},{"thePlantType":1,"useTimes":1}]},
"unlockPlant":[true,false],"advancedUpgrades":[false,true,false],"ultimateUpgrades":[true],"debuffs":[false,true],
"advancedUnlockRound":[2,3],"unlocked":[]})";

// Names both the file to damage and the level to enter, so that the two cannot drift apart.
// kTravelRun does the same for the travel run, which shares the survival example.
constexpr int kSurvivalLevel = static_cast<int>(SurvivalLevel::DayEndless);
constexpr int kTravelRun = static_cast<int>(SurvivalLevel::Travel);

std::string SurvivalFile(RandomStream&) { return fmt::format("level{}.json", kSurvivalLevel); }
std::string TravelFile(RandomStream&) { return fmt::format("level{}.json", kTravelRun); }

void UseSurvival(Driver& driver, const std::string&) {
  OpenScreen<UIMgr::EnterSurvivalEMenu>(driver);
  Fight(driver, LevelType::Survival, kSurvivalLevel);
}

void UseTravel(Driver& driver, const std::string&) {
  OpenScreen<UIMgr::EnterTravelGame>(driver);
  Fight(driver, LevelType::Survival, kTravelRun);
}

constexpr std::string_view kGarden = R"({"plantData":[
{"thePlantRow":0,"thePlantColumn":0,"thePlantType":0,"growStage":2,"waterLevel":1,"love":0,"nextTime":0,"needTool":1,"page":0},
{"thePlantRow":1,"thePlantColumn":3,"thePlantType":2,"growStage":3,"waterLevel":0,"love":2,"nextTime":1700000000,"needTool":3,"page":0},
{"thePlantRow":3,"thePlantColumn":7,"thePlantType":6,"growStage":0,"waterLevel":2,"love":1,"nextTime":0,"needTool":4,"page":0}],
"plantData2":[]})";

std::string GardenFile(RandomStream& random) {
  const int page = random.Int(0, 2);
  // Page 0 has no number in its name: 0 gives GardenData.json, 1 gives GardenData1.json and 2
  // gives GardenData2.json.
  return page == 0 ? "GardenData.json" : fmt::format("GardenData{}.json", page);
}

void UseGarden(Driver& driver, const std::string& file) {
  OpenScreen<UIMgr::EnterGarden>(driver);
  // The file never changes in the loop, so this is both turns or none: either numbered file gets
  // the same walk of two pages, and GardenData.json stays on the page that opens first.
  for (int page = 0; page < 2 && file != "GardenData.json"; ++page) {
    driver.Press("NextGarden");
    driver.RunFor(0.5);
  }
  driver.Press("LastGarden");  // leaving a page saves it
  driver.RunFor(0.5);
  if (file == "GardenData.json") Fight(driver, LevelType::Advanture, 9, 1);  // a garden plant may join the cards
}

constexpr std::string_view kCustomLevel = R"({"isSaved":true,"blockType":[0,0,1,1,2,3,0,0,1,0,2,2],
"disabledPlantType":[2,5],"appearedZombieType":[0,2,3],"theMaxWave":20,"startSun":500,"isScaredyDream":false,
"isSeedRain":true,"isIndestructible":false,"isColumn":false,"enableTravelPlant":true,"enableTravelBuff":true,
"isSuperRandom":false,"zombieHealth":2,"sceneType":8,"isConvey":false,"advBuffs":[1,3],"ultiBuffs":[0],"debuffs":[2]})";

void UseCustomLevel(Driver& driver, const std::string&) {
  Fight(driver, LevelType::Challenge, static_cast<int>(ChallengeLevel::CustomMap));
  Fight(driver, LevelType::Challenge, static_cast<int>(ChallengeLevel::CustomMapEditor), 1);
}

constexpr std::string_view kCustomPlant = R"({"customPlants":[
{"thePlantType":800,"theAttackDamage":40,"theAttackInterval":1.2,"theSun":125,"theCD":7.5,"theHealth":300},
{"thePlantType":801,"theAttackDamage":20,"theAttackInterval":1.5,"theSun":100,"theCD":30,"theHealth":600}]})";

void PressIfThere(Driver& driver, std::string_view label) {
  // Damaged data may leave a screen without the button, and that is not a failure in itself. Time
  // runs on either way, so the screen gets its half second even when nothing is clicked.
  if (const auto control = driver.FindControl(label)) driver.Click(control->point);
  driver.RunFor(0.5);
}

void UseCustomPlant(Driver& driver, const std::string&) {
  OpenScreen<UIMgr::EnterCustomMenu>(driver);
  (void)CustomPlantManager::GetPlantData(PlantType::CustomPeashooter);
  // The labels read "save plants" and "back". Saving comes first, while the screen is still open.
  PressIfThere(driver, "保存植物");
  PressIfThere(driver, "返回");
}

constexpr std::string_view kCustomIZ = R"({"plants":[
{"thePlantColumn":1,"thePlantRow":2,"thePlantType":0,"thePlantHealth":300,"theLilyType":-1,"thePlantStage":0,"theAttributeCount":0},
{"thePlantColumn":2,"thePlantRow":0,"thePlantType":1,"thePlantHealth":300,"theLilyType":-1,"thePlantStage":0,"theAttributeCount":0}],
"theSun":150,"zombietTypes":[0,2,3],"dropSunPerPlant":25})";

void UseCustomIZ(Driver& driver, const std::string&) {
  driver.ToTitle();
  (void)SaveInfo::GetCustomIZData();
  OpenScreen<UIMgr::EnterIZEMenu>(driver);
  driver.EnterLevel(LevelType::IZ, 27);  // the player's own
  driver.RunFor(2);
}

constexpr std::string_view kCars = R"({"cars":[{"type":0,"level":1,"positionData":[{"type":0,"x":0.5,"y":0.2},
{"type":1,"x":-0.8,"y":-0.6},{"type":1,"x":0.8,"y":-0.6}]},{"type":2,"level":2,"positionData":[]}],
"weapons":[{"type":0,"level":1}],"wheels":[{"type":0,"level":1},{"type":1,"level":3}],"money":500})";

void UseCars(Driver& driver, const std::string&) {
  OpenScreen<UIMgr::EnterCar>(driver);
  // The labels read "load" and "save", so what was read from the damaged file is written out again
  // before the duel.
  PressIfThere(driver, "读取");
  PressIfThere(driver, "保存");
  // With no manager the duel is skipped, but the three seconds still run.
  if (CarManager::Instance) CarManager::Instance->StartDuel();
  driver.RunFor(3);
}

// A row's index goes into StreamSeed, so moving a row or putting one in the middle changes the
// damage that every later seed and mutation number stands for. New rows belong at the end. A name
// must not start with a digit or hold a colon, or the filter in Mutate would misread it.
const Sort kSorts[] = {
    {"player", [](RandomStream&) { return Named("playerData.json"); }, kPlayer, UsePlayer},
    {"survival", SurvivalFile, kSurvival, UseSurvival},
    {"travel", TravelFile, kSurvival, UseTravel},
    {"garden", GardenFile, kGarden, UseGarden},
    {"custom-level", [](RandomStream&) { return Named("CustomBlock.json"); }, kCustomLevel, UseCustomLevel},
    {"custom-plant", [](RandomStream&) { return Named("CustomPlantData.json"); }, kCustomPlant, UseCustomPlant},
    {"custom-iz", [](RandomStream&) { return Named("CustomIZ.json"); }, kCustomIZ, UseCustomIZ},
    {"cars", [](RandomStream&) { return Named("CarData.json"); }, kCars, UseCars},
};

// The mutations.

/// Stands for a value that JSON cannot hold, and is swapped for its text once the tree is written.
constexpr std::string_view kMark = "\"@@mark@@\"";

void Collect(Json& json, List<Json*>& found, bool (*wanted)(const Json&)) {
  // Parents come before their children, in the order of the document, so the same text and the
  // same draw pick the same node. The pointers lead into the tree itself and hold only until it is
  // changed. The recursion is as deep as the tree, which MutateOnce bounds before it parses.
  if (wanted(json)) found.push_back(&json);
  if (json.is_structured()) {
    for (auto& child : json) Collect(child, found, wanted);
  }
}

Json* Pick(Json& root, RandomStream& random, bool (*wanted)(const Json&)) {
  List<Json*> found;
  Collect(root, found, wanted);
  // An empty list has no last index to draw up to. Null tells the caller that this change does not
  // fit the text.
  if (found.empty()) return nullptr;
  return found[random.Int(0, static_cast<int>(found.size()) - 1)];
}

std::string Bytes(RandomStream& random, int least, int most) {
  // The length is drawn first, then each byte. A `least` of 0 may give an empty string.
  std::string bytes(random.Int(least, most), '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Int(0, 255));
  return bytes;
}

std::string Nested(RandomStream& random) {
  // Draws the exponent first, so that shallow and very deep nests both turn up; one even draw up
  // to 131072 would seldom give a shallow one. An exponent of 3 allows depths of 2 to 8, and a
  // depth of 2 gives [[1]] or {"a":{"a":0}}.
  const int depth = random.Int(2, 1 << random.Int(2, 17));
  if (random.Int(0, 1) == 0) return std::string(depth, '[') + "1" + std::string(depth, ']');
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "0" + std::string(depth, '}');
}

std::string OtherValue(RandomStream& random) {
  const std::string kValues[] = {"null",
                                 "true",
                                 "false",
                                 "0",
                                 "-1",
                                 "1.5",
                                 "\"\"",
                                 "\"文字\"",
                                 "[]",
                                 "{}",
                                 "[1,2,3]",
                                 "{\"x\":1}",
                                 "[null]",
                                 "[[]]",
                                 "[\"a\"]",
                                 "2147483648",
                                 "1e999",
                                 "-1e999",
                                 "18446744073709551615",
                                 "-9223372036854775808",
                                 "1e-400",
                                 "0.0000001"};
  // There are 22 fixed values, so the roll runs from 0 to 24: 0 to 21 take a value from the list,
  // 22 a deep nest, 23 a string of up to 200000 letters, and 24 raw bytes between quotes. Those
  // bytes may hold a quote or broken UTF-8, so the result need not parse.
  const int roll = random.Int(0, std::ssize(kValues) + 2);
  if (roll < std::ssize(kValues)) return kValues[roll];
  if (roll == std::ssize(kValues)) return Nested(random);
  if (roll == std::ssize(kValues) + 1) return "\"" + std::string(random.Int(1, 200000), 'x') + "\"";
  return "\"" + Bytes(random, 1, 16) + "\"";
}

std::string HugeNumber(RandomStream& random) {
  // Kept as text, since a Json number could not carry them all unchanged: 1e999 is beyond a
  // double, and the 29 nines are beyond any 64-bit integer.
  const std::string kNumbers[] = {"2147483647",
                                  "2147483648",
                                  "-2147483648",
                                  "-2147483649",
                                  "9223372036854775807",
                                  "9223372036854775808",
                                  "18446744073709551615",
                                  "-9223372036854775809",
                                  "1e308",
                                  "-1e308",
                                  "3.4e38",
                                  "3.5e38",
                                  "-3.5e38",
                                  "1e999",
                                  "-1e999",
                                  "1e-320",
                                  "4294967296",
                                  "99999999999999999999999999999",
                                  "65536",
                                  "1000000"};
  return kNumbers[random.Int(0, std::ssize(kNumbers) - 1)];
}

/// Writes the tree, putting `swap` where the marked value stood.
std::string Written(const Json& root, const std::string& swap) {
  std::string text = root.dump();
  // The quotes are part of what is replaced, so the swap lands as bare JSON rather than as a
  // string: {"a":"@@mark@@"} with 1e999 becomes {"a":1e999}. The callers strip the quotes from
  // kMark because dump adds them again.
  if (const auto at = text.find(kMark); at != text.npos) text.replace(at, kMark.size(), swap);
  return text;
}

/// One change to a text, of a sort chosen at random.
std::string MutateOnce(const std::string& text, RandomStream& random) {
  // A deep tree would take the harness's own stack when written again.
  const bool shallow = std::ranges::count(text, '[') + std::ranges::count(text, '{') < 2000;
  // Counting every opening bracket, even those inside strings, can only overstate the depth, so a
  // tree that is parsed here is less than 2000 deep. The third argument makes a failed parse
  // return a discarded value instead of throwing.
  Json root = shallow ? Json::parse(text, nullptr, false) : Json();
  // False for text that is too deep or no longer parses, such as one cut short by an earlier
  // change or holding 1e999. The changes that work on bare text still apply then; those that need
  // the tree fall through to the junk at the end.
  const bool tree = shallow && !root.is_discarded();
  const auto any = [](const Json&) { return true; };
  const auto number = [](const Json& json) { return json.is_number(); };
  // The empty ones are left out because the growing list below may copy element 0.
  const auto container = [](const Json& json) { return json.is_array() && !json.empty(); };
  // An empty object has no key to take away, and its size less one would be a negative bound for
  // the draw.
  const auto object = [](const Json& json) { return json.is_object() && !json.empty(); };
  // Replacing the root would throw the whole document away, so a pick that hits it is drawn again,
  // up to four times. A root with no children gives null after the last try, and so does a tree
  // with nothing wanted in it.
  const auto notRoot = [&](bool (*wanted)(const Json&)) -> Json* {
    for (int tries = 0; tries < 4; ++tries) {
      Json* found = Pick(root, random, wanted);
      if (found != &root) return found;
    }
    return nullptr;
  };
  const int size = static_cast<int>(text.size());
  // Twelve cases, equally likely. A case that returns is done; one that finds nothing to work on
  // breaks out and gets junk at the end instead, so no draw is wasted on an unchanged text.
  switch (random.Int(0, 11)) {
    case 0:  // cut
      // The length kept is at most size - 1, so at least one byte goes. The max keeps the bound at
      // 0 for a text that is already empty.
      return text.substr(0, random.Int(0, std::max(size - 1, 0)));
    case 1: {  // retyped
      std::string typed = text;
      constexpr std::string_view kTyped = "{}[]\":,0123456789-+.eEtrufalsn \\x";
      // One to six characters are typed over, never inserted, so the length stays. Two may land on
      // the same spot, or repeat what was there.
      for (int i = random.Int(1, 6); i-- > 0 && !typed.empty();) {
        typed[random.Int(0, static_cast<int>(typed.size()) - 1)] = kTyped[random.Int(0, std::ssize(kTyped) - 1)];
      }
      return typed;
    }
    case 2:  // huge numbers
      if (Json* found = tree ? Pick(root, random, number) : nullptr) {
        *found = Json(std::string(kMark.substr(1, kMark.size() - 2)));
        return Written(root, HugeNumber(random));
      }
      break;
    case 3:  // negative numbers
      // Half the time the number gives way to a random one from -1 to -1000000. Otherwise its own
      // size is kept and pushed below zero: 300 becomes -301.0, and 0 becomes -1.0 rather than a
      // zero that is not negative.
      if (Json* found = tree ? Pick(root, random, number) : nullptr) {
        *found = random.Int(0, 1) == 0 ? Json(-random.Int(1, 1000000)) : Json(-std::abs(found->get<double>()) - 1);
        return root.dump();
      }
      break;
    case 4:  // deeply nested
      if (Json* found = tree ? notRoot(any) : nullptr) {
        *found = Json(std::string(kMark.substr(1, kMark.size() - 2)));
        return Written(root, Nested(random));
      }
      break;
    case 5:  // wrong types
      if (Json* found = tree ? notRoot(any) : nullptr) {
        *found = Json(std::string(kMark.substr(1, kMark.size() - 2)));
        return Written(root, OtherValue(random));
      }
      break;
    case 6: {  // duplicated keys
      // Works on the text, since a parsed object holds each key once and could not express a
      // duplicate. A key is found by the quote and colon that end it, then by searching back for
      // the quote that opens it.
      List<size_t> keys;
      for (size_t at = text.find("\":"); at != text.npos; at = text.find("\":", at + 1)) {
        const size_t open = text.rfind('"', at - 1);
        if (open != text.npos) keys.push_back(open);
      }
      if (keys.empty()) break;
      const size_t open = keys[random.Int(0, static_cast<int>(keys.size()) - 1)];
      const std::string key = text.substr(open, text.find("\":", open) + 2 - open);
      // The copy goes in front of the original with a value of its own: {"a":1} may become
      // {"a":null,"a":1}.
      return text.substr(0, open) + key + OtherValue(random) + "," + text.substr(open);
    }
    case 7: {  // binary junk
      // The upper bound is size itself, so the junk may also go after the last byte. The place is
      // drawn even when the whole text is replaced; moving this draw would change what existing
      // seeds produce.
      const int at = random.Int(0, size);
      if (random.Int(0, 2) == 0) return Bytes(random, 0, 4096);
      return text.substr(0, at) + Bytes(random, 1, 64) + text.substr(at);
    }
    case 8: {  // empty, or next to it
      // The single zero byte is built by count, because a literal "\0" would convert to an empty
      // string. The later entries wrap or repeat the current text, so they carry earlier changes
      // along.
      const std::string kEmpty[] = {"",
                                    " ",
                                    "\n",
                                    std::string(1, '\0'),
                                    "{}",
                                    "[]",
                                    "null",
                                    "0",
                                    "\"\"",
                                    "{\"\":0}",
                                    "\xEF\xBB\xBF" + text,
                                    text + "garbage",
                                    text + text,
                                    "{" + text};
      return kEmpty[random.Int(0, std::ssize(kEmpty) - 1)];
    }
    case 9:  // a list that goes on and on
      if (Json* found = tree ? Pick(root, random, container) : nullptr) {
        const Json item = random.Int(0, 1) == 0 ? (*found)[0] : Json(random.Int(-5, 5000));
        // The exponent is drawn first, as in Nested: the upper bound lies between 128 and 32768,
        // and at least 50 copies are added.
        for (int i = random.Int(50, 1 << random.Int(7, 15)); i-- > 0;) found->push_back(item);
        return root.dump();
      }
      break;
    case 10:  // a key or an item gone
      if (Json* found = tree ? Pick(root, random, object) : nullptr) {
        // Iterators of an object can be stepped but not indexed, hence std::next; the entry is
        // then erased by its key.
        found->erase(std::next(found->begin(), random.Int(0, static_cast<int>(found->size()) - 1)).key());
        return root.dump();
      }
      break;
    default:  // a number changed a little
      if (Json* found = tree ? Pick(root, random, number) : nullptr) {
        // A step of 0 is possible: the value stays, though the text is still written anew from the
        // tree.
        const int step = random.Int(-3, 3);
        // An earlier change may have left the number at the end of its range, or made it a fraction.
        if (int64_t sum = 0; found->is_number_float()) {
          *found = found->get<double>() + step;
        } else if (__builtin_add_overflow(found->get<int64_t>(), step, &sum)) {
          *found = step < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        } else {
          *found = sum;
        }
        return root.dump();
      }
      break;
  }
  // Nothing fitted: junk at the end.
  return text + Bytes(random, 1, 8);
}

std::string Mutate(std::string_view example, RandomStream& random) {
  // Parsing and dumping strips the line breaks of the raw literals, so that damage falls on data
  // and not on layout.
  std::string text = Json::parse(example).dump();
  // Each change works on the result of the one before. After a cut, for example, the text seldom
  // parses, and a second change is then mostly one of the bare-text cases.
  for (int changes = random.Int(1, 3); changes-- > 0;) text = MutateOnce(text, random);
  return text;
}

uint64_t StreamSeed(int seed, int sort, int mutation) {
  // Gives each mutation a stream of its own, so number 17 does the same damage whether it runs
  // alone or in a batch. The multiplier is odd, so within one seed and sort no two mutation
  // numbers share a value.
  return (static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 32) ^ (static_cast<uint64_t>(sort) << 24) ^
         static_cast<uint64_t>(mutation) * 0x9E3779B97F4A7C15ull;
}

/// The text, as a JSON string, and cut short if it is long.
std::string Shown(const std::string& text) {
  constexpr size_t kLongest = 4000;
  // The cut may split a UTF-8 character, and mutated bytes may not be UTF-8 at all; `replace` puts
  // a substitute there where the default would throw. The output is plain ASCII on one line. Since
  // substitutes lose the real bytes, the replay command is the way to get the exact file back.
  const std::string shown = Json(text.substr(0, kLongest)).dump(-1, ' ', true, Json::error_handler_t::replace);
  return text.size() > kLongest ? fmt::format("{} ... ({} bytes in all)", shown, text.size()) : shown;
}

// What a crash or a hang prints: written before each mutation, since a signal handler cannot format.
std::string gReport;

extern "C" void OnDeath(int signal) {
  // Calls write directly because stdio and formatting may take locks or allocate, which a signal
  // handler must not do. The variable only takes up the result.
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, gReport.data(), gReport.size());
  // Puts the default action back and raises the signal again, so the process still dies of it and
  // whoever waits for the process sees the true cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Whether the bytes are still in the file, or in one set aside beside it.
bool Kept(const std::string& folder, const std::string& file, const std::string& text) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Accepts the file under its own name or any name that begins with it and .bad, such as
    // CarData.json.bad, with or without something after it.
    if (name != file && !name.starts_with(file + ".bad")) continue;
    // Binary mode and a comparison of whole contents: a copy that was shortened, or parsed and
    // written again, does not count as kept.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes == text) return true;
  }
  return false;
}

void RunMutation(int seed, int sortIndex, int mutation) {
  const Sort& sort = kSorts[sortIndex];
  RandomStream random(StreamSeed(seed, sortIndex, mutation));
  // The name is drawn from the stream before the text. The garden uses up one draw here, so
  // swapping these two lines would change every garden mutation.
  const std::string file = sort.file(random);
  const std::string text = Mutate(sort.example, random);
  // Mutate runs the numbers below COUNT, so the replay asks for one more than its own: with seed
  // 5, garden mutation 17 is replayed by `mutate 5 18 garden:17`.
  const std::string replay = fmt::format("quillmere-drive mutate {} {} {}:{}", seed, mutation + 1, sort.name, mutation);
  gReport =
      fmt::format("\n# {} mutation {} ({}), replayed by `{}`:\n{}\n", sort.name, mutation, file, replay, Shown(text));
  // Set after gReport is filled, since OnDeath prints that text when the alarm goes off. Each call
  // replaces the alarm before it, so every mutation starts with its full time.
  alarm(kSecondsEachMutation);

  Driver driver;
  const std::string folder = Files::DataFolder();
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(std::filesystem::path(folder) / file, std::ios::binary);
    out << text;
  }
  // Judged on the text in memory, because the game may have written the file anew by the time
  // `use` returns.
  const bool readable = detail::ParseJsonObject(text).has_value();
  try {
    sort.use(driver, file);
    // Quits before the faults are collected, so that one raised while closing down counts as well.
    driver.Quit();
    Require(TakeFaults().empty(), "the game faulted");
    // A text that parses may be overwritten freely. Only an unreadable one must still be found
    // byte for byte in the folder.
    Require(readable || Kept(folder, file, text), file + " could not be read and was not kept as " + file + ".bad");
  } catch (const std::exception&) {
    // Covers failures that arrive as exceptions; OnDeath prints the same report for the signals it
    // handles. A mutation that passes prints nothing here.
    fmt::print("{}", gReport);
    throw;
  }
}

int Mutate(const Arguments& arguments) {
  const int seed = arguments.Int(0), count = arguments.Int(1);
  const std::string filter = arguments.Filter(2);
  std::vector<Trial> trials;
  for (int sortIndex = 0; sortIndex < std::ssize(kSorts); ++sortIndex) {
    // A filter is sorts ("garden,cars"), mutations ("17,100-120") or both ("garden:17").
    const std::string name(kSorts[sortIndex].name);
    // A colon decides first, then a leading digit. So "garden:17" gives the sorts "garden" and the
    // numbers "17", "17,100-120" gives numbers alone, and "garden,cars" gives sorts alone. With no
    // filter both parts stay empty.
    const auto colon = filter.find(':');
    const bool numbered =
        colon == filter.npos && !filter.empty() && std::isdigit(static_cast<unsigned char>(filter[0]));
    const std::string sorts = colon != filter.npos ? filter.substr(0, colon) : numbered ? "" : filter;
    const std::string numbers = colon != filter.npos ? filter.substr(colon + 1) : numbered ? filter : "";
    if (!Passes(sorts, -1, name)) continue;
    List<int> chosen;
    for (int mutation = 0; mutation < count; ++mutation) {
      // COUNT still limits a filter: number 17 is reached only if COUNT is at least 18.
      if (Passes(numbers, mutation, "")) chosen.push_back(mutation);
    }
    for (int first = 0; first < std::ssize(chosen); first += kEachTrial) {
      // The last batch takes what is left, so 45 chosen mutations make batches of 20, 20 and 5.
      const List<int> batch(chosen.begin() + first, chosen.begin() + std::min<int>(first + kEachTrial, chosen.size()));
      // The label gives the ends of a batch, not a full range: with 17 and 100 to 120 chosen, the
      // first is "17-118" and the second "119-120". The lambda copies what it uses, since it runs
      // after these loops are over. It ignores the driver it is given, because RunMutation makes a
      // fresh one for each mutation.
      trials.push_back({fmt::format("{} {}-{}", name, batch.front(), batch.back()), [=](Driver&) {
                          // Installed inside the trial, before the first mutation sets its alarm;
                          // an alarm with no handler would end the process without the report.
                          std::signal(SIGSEGV, OnDeath);
                          std::signal(SIGABRT, OnDeath);
                          std::signal(SIGALRM, OnDeath);
                          std::signal(SIGFPE, OnDeath);
                          for (const int mutation : batch) RunMutation(seed, sortIndex, mutation);
                        }});
    }
  }
  // Twice the time that a full batch could take, 2400 in all, so that the alarm of a single
  // mutation goes off first and names the one that hung.
  return RunTrials(trials, kSecondsEachMutation * kEachTrial * 2);
}

}  // namespace

DRIVE_VERB("mutate", "SEED COUNT [FILTER]", Mutate);
