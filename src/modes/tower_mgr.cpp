/*
 * Holds the path mazes of the tower-defence levels and decides where their zombies come in. SetBox
 * paints a maze onto the board, GetZombieRow picks an entry row by wave or round, and GetZombieX
 * and SetZombiePosition put the zombie at the right spot for that row. The mazes and the row
 * numbers depend on each other: ground rows are ones where the drawn path has an entrance, so an
 * edit to a maze must be carried over to them. Random choices are drawn anew on each call.
 */
#include "modes/tower_mgr.h"

#include "app/level_ids.h"
#include "board/create_zombie.h"
#include "zombies/core/zombie_kit.h"

namespace {

/// Row by row from the top; '#' is the path.
using Maze = std::vector<std::string_view>;

// clang-format off
const Maze kTower1 = {
    "..#####...",
    "###...####",
    "..#.......",
    "..#...###.",
    "..#####.##",
};
// The path meets the right edge in rows 0 and 4, the two rows GetZombieRow gives for this maze.
const Maze kTower2 = {
    ".#####.###",
    "##...#.#..",
    "...###.##.",
    "...#.#..#.",
    "####.#####",
};
// Entrances on the right are rows 1, 5, 6 and 10, which is what Tower3Row chooses from.
const Maze kTower3 = {
    "..............#####.....",
    ".....#####....#...#...##",
    ".#####...#....#...#...#.",
    ".#.......######...#####.",
    ".#............#.........",
    "##............##########",
    "##............##########",
    ".#............#.........",
    ".#.......######...#####.",
    ".#####...#....#...#...#.",
    ".....#####....#...#...##",
    "..............#####.....",
};
// This maze is not symmetrical: its right-hand entrances are rows 0, 5, 9 and 11, opened step by
// step as the waves go on.
const Maze kTower4 = {
    ".........#####.....#####",
    ".........#.........#....",
    "..########.....#####....",
    "##.......#.....#...#....",
    ".#.......#.....#...#....",
    ".#.......#.....#...#####",
    ".###.....#########....#.",
    "...#................###.",
    "...##################...",
    "...#.................###",
    "...#.........###........",
    "...###########.#########",
};
// Rows 1 and 10 run in from the right edge. Rows 0 and 11 have a single path cell, column 15, so
// zombies of those rows cannot start at the usual edge and get a position of their own.
const Maze kTower5 = {
    "...............#........",
    "####.........###..######",
    "...#.........#....#.....",
    "...#.........#....#.....",
    "...########..#....#.....",
    "..........#########.....",
    "..........#########.....",
    "...########..#....#.....",
    "...#.........#....#.....",
    "...#.........#....#.....",
    "####.........###..######",
    "...............#........",
};
// Rows 3 and 8 reach the right edge, while rows 0 and 11 end at column 12, which is why they too
// need a position of their own.
const Maze kTower6 = {
    "..###########...........",
    "###................#....",
    "..#########........#....",
    ".....#....#.......######",
    ".....#....#########.....",
    "...###..................",
    "...###..................",
    ".....#....#########.....",
    ".....#....#.......######",
    "..#########........#....",
    "###................#....",
    "..###########...........",
};
// clang-format on

bool IsChallenge() { return GameAPP::theBoardType == LevelType::Challenge; }

// A level number means different things in different board types, so the type is tested before the
// number is read as a SurvivalLevel.
bool IsEndless(int level) {
  return GameAPP::theBoardType == LevelType::Survival && SurvivalLevel{level} == SurvivalLevel::EndlessTower;
}

Maze MazeOf(int level) {
  using enum ChallengeLevel;
  // Boards that are no tower level get an empty maze, and SetBox then changes nothing.
  if (!IsChallenge()) return IsEndless(level) ? kTower3 : Maze{};
  switch (ChallengeLevel{level}) {
    case TowerDefense: return kTower1;
    case TowerDefense2: return kTower2;
    case TowerDefense3:
    case RandomTower: return kTower3;
    case TowerDefense4: return kTower4;
    case TowerDefense5: return kTower5;
    case TowerDefense6: return kTower6;
    default: return {};
  }
}

int MiddleRow() { return Random::Int(5, 6); }

// Once the sides are open, about two zombies in three take row 1 or 10 and the rest come down the
// middle.
int Tower3Row(bool sidesOpen) { return sidesOpen && !Random::OneIn(3) ? Random::Pick({1, 10}) : MiddleRow(); }

/// Flyers come down the middle; the outermost rows open late.
int MirroredRow(int row, int wave, bool flies) {
  if (flies) return MiddleRow();
  // In a maze of 12 rows, row r is mirrored by 11 - r: 1 pairs with 10, and 3 with 8. From wave 50
  // on, rows 0 and 11 join with the same weight as the other two.
  return wave < 50 ? Random::Pick({row, 11 - row}) : Random::Pick({0, row, 11 - row, 11});
}

}  // namespace

void TowerMgr::SetBox(int level) {
  const Maze maze = MazeOf(level);
  for (int row = 0; row < std::ssize(maze); ++row) {
    for (int column = 0; column < std::ssize(maze[row]); ++column) {
      // The text is read row first but boxType is indexed column first. Only path cells are
      // written; the others keep the type they had.
      if (maze[row][column] == '#') Board::Instance->boxType[column][row] = BoxType::Dirt;
    }
  }
}

int TowerMgr::GetZombieRow(int level, int wave, int theCurrentSurvivalRound, ZombieType theZombieType) {
  using enum ChallengeLevel;
  // The endless tower opens its side rows by round, from the second on, where the challenge with
  // the same maze does so at wave 20.
  if (!IsChallenge()) return IsEndless(level) ? Tower3Row(theCurrentSurvivalRound > 1) : 0;
  const bool flies = TypeMgr::IsAirZombie(theZombieType);
  switch (ChallengeLevel{level}) {
    case TowerDefense: return wave < 20 ? 4 : Random::Pick({4, 1});
    case TowerDefense2: return wave < 20 ? 0 : Random::Pick({0, 4});
    case TowerDefense3:
    case RandomTower: return Tower3Row(wave >= 20);
    case TowerDefense4:
      // Flyers take row 2 at every wave, so the staged opening below applies to walkers only.
      if (flies) return 2;
      return wave < 30 ? 11 : wave < 70 ? Random::Pick({0, 5, 11}) : Random::Pick({0, 5, 9, 11});
    case TowerDefense5: return MirroredRow(1, wave, flies);
    case TowerDefense6: return MirroredRow(3, wave, flies);
    default: return 0;
  }
}

void TowerMgr::SetZombiePosition(int level, Ref<Zombie> zombie, int theWave) {
  if (!IsChallenge()) return;
  const int row = zombie->theZombieRow;
  const float y = zombie->Ground().y;
  // Only x changes here; the zombie keeps the height of its row.
  if (ChallengeLevel{level} == ChallengeLevel::TowerDefense6 && OneOf(row, 0, 11)) zombie->AdjustPosition({11.5f, y});
  if (ChallengeLevel{level} != ChallengeLevel::TowerDefense5) return;

  // The 16 matches kFarEntrance in GetZombieX; change both together.
  if (row == 0) zombie->AdjustPosition({16, 4});
  if (row == 11) zombie->AdjustPosition({16, -18});
  const bool canFlank = LeftZombie(zombie->theZombieType);
  // From wave 71, about half of the zombies in rows 1 and 10 start on the left and walk right,
  // along the stretch of path that touches column 0. The two kinds LeftZombie names stay on the
  // right.
  if (OneOf(row, 1, 10) && theWave > 70 && canFlank && Random::OneIn(2)) {
    zombie->Face(Towards::Right);
    zombie->AdjustPosition({-8, y});
  }
}

float TowerMgr::GetZombieX(int level, int row) {
  constexpr float kFarEntrance = 16;
  const bool far = IsChallenge() && ChallengeLevel{level} == ChallengeLevel::TowerDefense5 && OneOf(row, 0, 11);
  return far ? kFarEntrance : CreateZombie::kSpawnEdge;
}

// The level is not looked at, so the caller decides where this applies. Wave 70 still gives the
// old kind; 71 is the first to change it.
ZombieType TowerMgr::GetZombieType(int wave, ZombieType theZombieType) {
  constexpr int kBlackFootballWave = 70;
  return theZombieType == ZombieType::TallNutFootballZombie && wave > kBlackFootballWave ? ZombieType::BlackFootball
                                                                                         : theZombieType;
}

bool TowerMgr::LeftZombie(ZombieType theZombieType) {
  return !OneOf(theZombieType, ZombieType::DrownZombie, ZombieType::FootballDrown);
}
