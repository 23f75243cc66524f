/*
 * Writes real files into a temporary folder and checks that saves withstand a full disk, a killed
 * writer, damage and strange values. FilesTest gives each test a data folder that does not exist
 * yet and gathers the log as text; its destructor undoes both settings, since they outlast the
 * fixture. Save and Item go through LoadRecord and SaveRecord, or through FromJson and ToJson
 * where no file is needed.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/json_record.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Files::Status;

enum class Kind { Pea = 1000 };

struct Item {
  Kind kind{};
  float speed = 1;

  bool operator==(const Item&) const = default;
};
JSON_RECORD(Item, kind, speed);

struct Save {
  std::string name;
  // Not zero, so that a field left at its default can be told from one read as zero.
  int level = 2;
  int64_t coins = 0;
  List<bool> done;
  Table<int, 2> rounds;
  std::set<Kind> kinds;
  List<Item> items;
  std::optional<List<int>> drawn;

  bool operator==(const Save&) const = default;
};
// The order here is the order of the keys in the written text, which a test compares in full.
JSON_RECORD(Save, name, level, coins, done, rounds, kinds, items, drawn);

class FilesTest : public testing::Test {
 protected:
  FilesTest() {
    EXPECT_TRUE(mkdtemp(root.data()));
    Files::SetDataFolder(root + "/not/yet/made");
    Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
  }
  ~FilesTest() override {
    // The sink captures this, so it must be removed before the fixture is gone.
    Log::SetSink({});
    Files::SetDataFolder("");
    fs::remove_all(root);
  }

  /// Makes writes stop after a few bytes, with that handling of the signal that the system then sends.
  static bool WriteToFullDisk(sighandler_t onSignal) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 8 bytes; the hard one is kept so that the process may raise the
    // limit again below.
    const rlimit tight{8, before.rlim_max};
    // If the signal is ignored, the write fails with an error; a handler that kills ends the
    // process in the middle of it.
    std::signal(SIGXFSZ, onSignal);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::Write("save", std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    return written;
  }

  std::string root = testing::TempDir() + "quillmere-XXXXXX", log;
};

TEST_F(FilesTest, TheDataFolderIsUnderTheUsersDataHome) {
  Files::SetDataFolder("");
  // Runs in the child process of EXPECT_EXIT, so the changed environment does not reach other
  // tests. An empty XDG_DATA_HOME must count as unset and fall back to HOME.
  const auto check = [] {
    setenv("XDG_DATA_HOME", "/data", 1);
    const bool chosen = Files::PathOf("a") == "/data/Orvelle/Quillmere/a";
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/me", 1);
    _exit(chosen && Files::DataFolder() == "/me/.local/share/Orvelle/Quillmere" ? 0 : 1);
  };
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
  ASSERT_TRUE(Files::Write("save", "old"));
  EXPECT_FALSE(WriteToFullDisk(SIG_IGN));
  EXPECT_THAT(log, testing::HasSubstr("could not write"));
  EXPECT_EQ(Files::Read("save").text, "old");
  // A single entry means that no half-written file stays beside the old save.
  EXPECT_EQ(std::distance(fs::directory_iterator(Files::DataFolder()), {}), 1);
}

TEST_F(FilesTest, AWriterKilledHalfWayLeavesTheOldFile) {
  ASSERT_TRUE(Files::Write("save", "old"));
  EXPECT_EXIT(WriteToFullDisk([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Files::Read("save").text, "old");
  // Whatever the killed process left behind must not get in the way of the next write.
  EXPECT_TRUE(Files::Write("save", "new"));
  EXPECT_EQ(Files::Read("save").text, "new");
}

TEST_F(FilesTest, AFileThatCannotBeReadIsNeitherMissingNorReplaced) {
  Save save;
  EXPECT_EQ(LoadRecord("save", save), Status::Missing);
  fs::create_directories(Files::DataFolder());
  // The link's target does not exist, so the name is there but opening it fails, unlike a name
  // that is missing.
  fs::create_symlink("unplugged/save", Files::PathOf("save"));
  EXPECT_EQ(LoadRecord("save", save), Status::Unreadable);
  EXPECT_TRUE(SaveRecord("save", save));
  EXPECT_TRUE(fs::is_symlink(Files::PathOf("save.bad")));
}

/// A list as deep as that, holding a 1.
std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST_F(FilesTest, EachDamagedFileIsSetAsideUnderItsOwnName) {
  const std::pair<const char*, std::string> cases[] = {{"save.bad", R"({"level":7,)"},
                                                       {"save.bad2", ""},
                                                       {"save.bad3", "[1]"},
                                                       {"save.bad4", std::string(200000, '[')},
                                                       {"save.bad5", R"({"level":4,"name":)" + Nested(1 << 22) + "}"}};
  for (const auto& [aside, text] : cases) {
    ASSERT_TRUE(Files::Write("save", text));
    Save save;
    EXPECT_EQ(LoadRecord("save", save), Status::Damaged);
    // The last text gives level 4 ahead of 4194304 nested lists, so nothing may reach the record
    // until the whole text has proved sound.
    EXPECT_EQ(save, Save{});
    EXPECT_FALSE(Files::Exists("save"));
  }
  // Checked after all the cases, so a file overwritten by a later one would show. EXPECT_TRUE
  // keeps megabytes of brackets out of a failure's message.
  for (const auto& [aside, text] : cases) EXPECT_TRUE(Files::Read(aside).text == text) << aside;
}

TEST_F(FilesTest, ARecordIsWrittenInItsOrderAndReadBack) {
  // INT64_MAX has more digits than a double can hold, so coins must not pass through one.
  const Save save{"豌豆", 3, INT64_MAX, {true, false}, {{4, 5}}, {Kind::Pea}, {{Kind::Pea, 0.3f}}, List<int>{9}};
  ASSERT_TRUE(SaveRecord("save", save));
  EXPECT_EQ(Files::Read("save").text,
            R"({"name":"豌豆","level":3,"coins":9223372036854775807,"done":[true,false],"rounds":[4,5],)"
            R"("kinds":[1000],"items":[{"kind":1000,"speed":0.3}],"drawn":[9]})");
  EXPECT_EQ(LoadRecord<Save>("save"), save);
  EXPECT_EQ(ToJson(Item{}, JsonLayout::Indented), "{\n    \"kind\": 0,\n    \"speed\": 1.0\n}");
  EXPECT_THAT(ToJson(Save{.name = "\xff"}), testing::EndsWith(R"("drawn":[]})"));
}

TEST_F(FilesTest, StrangeValuesCostOnlyTheirOwnField) {
  // Numbers out of range stop at the nearest limit. In done a wrong element keeps its place as
  // false, while items and kinds drop theirs, and rounds ignores what exceeds its two places.
  const std::pair<std::string, Save> cases[] = {
      {R"({"other":1})", {}},
      {R"({"level":"x","name":5,"done":{},"drawn":null,"coins":8})", {.coins = 8}},
      {R"({"level":1e300,"coins":18446744073709551615})", {.level = INT_MAX, .coins = INT64_MAX}},
      {R"({"level":-99999999999,"coins":-1e30})", {.level = INT_MIN, .coins = INT64_MIN}},
      {R"({"done":[3,true],"rounds":[1,2,3],"kinds":["x"]})", {.done = {false, true}, .rounds = {{1, 2}}}},
      {R"({"items":[7,{"kind":1000,"speed":2},null,[]]})", {.items = {{Kind::Pea, 2}}}},
  };
  for (const auto& [text, expected] : cases) {
    Save save;
    EXPECT_TRUE(FromJson(text, save));
    EXPECT_EQ(ToJson(save), ToJson(expected));
    // ToJson writes an absent list as [], so the texts above cannot tell it from an empty one.
    EXPECT_FALSE(save.drawn);
  }
}

TEST_F(FilesTest, NestingIsReadToItsLimitAndNoFurther) {
  // The record itself is one level; brackets in a text are none, nor is an escaped quote its end.
  const std::string brackets(kMostJsonDepth * 2, '[');
  Save save;
  EXPECT_TRUE(
      FromJson(R"({"level":4,"other":)" + Nested(kMostJsonDepth - 1) + R"(,"name":")" + brackets + R"(\"{"})", save));
  EXPECT_EQ(save.level, 4);
  EXPECT_EQ(save.name, brackets + "\"{");
  // With the record's own level this is one too many. The 5 stands ahead of the deep part and
  // still must not reach the record.
  EXPECT_FALSE(FromJson(R"({"level":5,"other":)" + Nested(kMostJsonDepth) + "}", save));
  EXPECT_EQ(save.level, 4);
}

}  // namespace
}  // namespace engine
