// `play` and `sweep levels`: a simple player who uses only the pointer.

#include "app/game_app.h"
#include "app/level_ids.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "drive/verbs.h"
#include "input/card_ui.h"
#include "input/in_game_ui_mgr.h"
#include "levels/prize_mgr.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

/// Plants sunflowers at the back, and answers the most pressed row with the best shooter that it holds.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  static bool HasWon() { return GameAPP::board && GameAPP::board->GetInTree<PrizeMgr>(); }

  void Play(double seconds) {
    for (double time = 0; time < seconds && GameAPP::InGame() && !HasWon(); time += kThought) {
      Move();
      driver_.RunFor(kThought);
    }
  }

 private:
  static constexpr double kThought = 0.5;

  static Ref<CardUI> CardOf(PlantType kind) {
    if (!InGameUIMgr::Instance) return {};
    for (const auto card : InGameUIMgr::Instance->cardOnBank) {
      if (card && card->thePlantType == kind) return card;
    }
    return {};
  }

  static int Firepower(int row) {
    return Driver::Plants()
        .Where([row](Ref<Plant> p) { return p->thePlantRow == row && p->thePlantAttackInterval > 0; })
        .Count();
  }

  static int Pressure(int row) {
    int health = 0;
    for (const auto zombie : Driver::Zombies()) {
      if (zombie->theZombieRow != row || zombie->IsDying()) continue;
      health = SaturatingAdd(health, static_cast<int>(zombie->theHealth) + zombie->theFirstArmorHealth);
    }
    return health - 250 * Firepower(row);
  }

  void Move() {
    const Board& board = Driver::TheBoard();
    int worst = 0;
    for (int row = 1; row < board.rowNum; ++row) {
      if (Pressure(row) > Pressure(worst)) worst = row;
    }
    if (Pressure(worst) > 100) return Defend(worst);
    for (int row = 0; row < board.rowNum; ++row) {
      if (!board.IsWaterRow(row) && Sow(PlantType::SunFlower, row, 0, 1)) return;
    }
    Defend(worst);
  }

  void Defend(int row) {
    using enum PlantType;
    for (const PlantType kind : {Cabbagepult, Peashooter}) {
      if (Sow(kind, row, 2, 7)) return;
    }
  }

  /// On the first free cell between those columns, or else the lily pad or pot that it needs there.
  bool Sow(PlantType kind, int row, int first, int last) {
    const Board& board = Driver::TheBoard();
    for (int column = first; column <= last && column < board.columnNum; ++column) {
      const auto there = Lawnf::Get1x1Plants(column, row);
      if (there.FirstWhere([](Ref<Plant> plant) { return !plant->SharesCell(); })) continue;
      if (there.empty() && CardOf(kind) && board.IsWater(column, row)) kind = PlantType::LilyPad;
      if (there.empty() && CardOf(kind) && board.boxType[column][row] == BoxType::Roof) kind = PlantType::Pot;
      const auto card = CardOf(kind);
      if (!card || !card->isAvailable) return false;
      driver_.ClickOn(card->node);
      driver_.ClickCell(column, row);
      driver_.Click(Driver::ScreenPointOfCell(column, row), MouseButton::Right);
      return true;
    }
    return false;
  }

  Driver& driver_;
};

void EnterAndBegin(Driver& driver, LevelType type, int number) {
  driver.ToTitle();
  GameAPP::disablelevelTutor = true;
  const int won = type == LevelType::Advanture ? number : GameAPP::advLevelCompleted.size();
  for (int level = 1; level < won; ++level) GameAPP::advLevelCompleted[level] = true;
  driver.EnterLevel(type, number);
  driver.Begin();
}

void Visit(Driver& driver, LevelType type, int number) {
  EnterAndBegin(driver, type, number);
  Player(driver).Play(120);
  if (Player::HasWon()) return;
  if (GameAPP::InGame()) driver.PressKey(Key::Escape);
  driver.RunFor(4);
  driver.Press("主菜单");
  driver.RunFor(1);
  if (GameAPP::board) driver.Press("确定");
  driver.RunFor(1);
  Require(!GameAPP::board, "it cannot be left");
}

int SweepLevels(const Arguments& arguments) {
  using enum LevelType;
  constexpr std::pair<LevelType, int> kLastLevels[] = {{Advanture, 45}, {Challenge, 122}, {IZ, 30},
                                                       {Survival, 21},  {Explore, 12},    {TravelAdvanture, 13}};
  std::vector<Trial> trials;
  for (const auto& [type, last] : kLastLevels) {
    for (int number = 1; number <= last; ++number) {
      if (type == Challenge && ChallengeLevel{number} == ChallengeLevel::BallChainGame) continue;  // it has no lawn
      if (!Passes(arguments.Filter(0), number, EnumName(type))) continue;
      trials.push_back({fmt::format("{} {}", EnumName(type), number),
                        [type = type, number](Driver& driver) { Visit(driver, type, number); }});
    }
  }
  return RunTrials(trials);
}

int Play(const Arguments& arguments) {
  const auto type = static_cast<LevelType>(arguments.Int(0));
  std::vector<Trial> trials;
  for (int number = 1; number < 256; ++number) {
    if (!Passes(arguments.Word(1), number, "")) continue;
    trials.push_back({fmt::format("{} {}", EnumName(type), number), [=](Driver& driver) {
                        EnterAndBegin(driver, type, number);
                        Player(driver).Play(3600);
                        const Board& board = Driver::TheBoard();
                        Require(Player::HasWon(),
                                fmt::format("not won: wave {} of {}", board.theWave, board.theMaxWave));
                      }});
  }
  return RunTrials(trials);
}

}  // namespace

DRIVE_VERB("sweep levels", "[FILTER]", SweepLevels);
DRIVE_VERB("play", "TYPE N[-M]", Play);
