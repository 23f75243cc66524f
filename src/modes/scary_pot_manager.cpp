// The vase breaker: the vases of each level, and the buttons of the vase duel.

#include "modes/scary_pot_manager.h"

#include <numeric>

#include "app/buttons.h"
#include "app/game_app.h"
#include "board/board.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "input/grid_item.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

namespace {

using P = PlantType;
using Z = ZombieType;

// Spells a pool out as a flat list, each kind repeated count times, so a later draw of one element
// is weighted by those counts. The pairs {Peashooter, 5}, {SnowPeaShooter, 5} and {Squash, 5} give
// 15 elements, still grouped by kind; Shuffled breaks the groups up.
template <class Kind>
std::vector<Kind> Times(std::initializer_list<std::pair<Kind, int>> counts) {
  std::vector<Kind> kinds;
  // This insert overload takes a position, a number of copies and a value, so a count of zero adds
  // nothing.
  for (const auto& [kind, count] : counts) kinds.insert(kinds.end(), count, kind);
  return kinds;
}

// The plant and zombie pools of a level are sized together to fill the rectangle that
// ScaryPotManager::SetPots hands out. The first level has 15 plants and 10 zombies for 5 by 5
// cells; the second and third have 20 of each for 8 by 5. When a count changes here, change
// another to match: a surplus is dropped and a shortfall leaves bare cells.
std::vector<P> GetPlantPool(ChallengeLevel level) {
  switch (level) {
    case ChallengeLevel::ScaryPot: return Times<P>({{P::Peashooter, 5}, {P::SnowPeaShooter, 5}, {P::Squash, 5}});
    case ChallengeLevel::ScaryPot2:
      return Times<P>({{P::CherrySplit, 2},
                       {P::JalaTorch, 1},
                       {P::SquashSpike, 1},
                       {P::IronPuff, 1},
                       {P::IceScaredyShroom, 1},
                       {P::CornUmbrella, 1},
                       {P::CornCabbage, 1},
                       {P::IceFumeShroom, 1},
                       {P::Magnetshroom, 1},
                       {P::IceHypno, 1},
                       {P::CherryPumpkin, 1},
                       {P::FireSniper, 1},
                       {P::SnowSplit, 2},
                       {P::TallIceNut, 2},
                       {P::TallFireNut, 1},
                       {P::IceSpikeRock, 1},
                       {P::SuperGatling, 1}});
    // The counts again add up to 20, half of the 40 cells, though several kinds differ from the
    // second level's.
    case ChallengeLevel::ScaryPot3:
      return Times<P>({{P::JackboxPumpkin, 2},
                       {P::JackboxStar, 2},
                       {P::IronStar, 1},
                       {P::ObsidianJalapeno, 1},
                       {P::Squash, 2},
                       {P::WinterMelon, 2},
                       {P::FireMelon, 1},
                       {P::CherrySplit, 2},
                       {P::GarlicUmbrella, 1},
                       {P::SnowSplit, 1},
                       {P::Twinshulk, 2},
                       {P::Hamburger, 1},
                       {P::Cactus, 1},
                       {P::Melonpult, 1}});
    // A level without vases of its own gets an empty pool, which makes the placing loops end at
    // once.
    default: return {};
  }
}

// The zombies' half of the balance described at GetPlantPool. Zombies are placed after the plants,
// so if the two pools together outgrew the rectangle, it is zombies that would be missing.
std::vector<Z> GetZombiePool(ChallengeLevel level) {
  switch (level) {
    case ChallengeLevel::ScaryPot: return Times<Z>({{Z::NormalZombie, 6}, {Z::BucketZombie, 3}, {Z::JackboxZombie, 1}});
    case ChallengeLevel::ScaryPot2:
      return Times<Z>({{Z::TallNutFootballZombie, 1},
                       {Z::Gargantuar, 1},
                       {Z::BucketZombie, 2},
                       {Z::VantrelZombie, 1},
                       {Z::ElitePaperZombie, 2},
                       {Z::CherryPaperZombie, 1},
                       {Z::NormalZombie, 2},
                       {Z::SuperPogoZombie, 1},
                       {Z::PogoZombie, 1},
                       {Z::MinerZombie, 2},
                       {Z::JackboxZombie, 1},
                       {Z::SuperJackboxZombie, 1},
                       {Z::DollDiamond, 1},
                       {Z::DoorZombie, 1},
                       {Z::IronPeaDoorZombie, 1},
                       {Z::TallIceNutZombie, 1}});
    // Ten of these 20 are jack-in-the-box kinds, five of each, so a quarter of the level's 40
    // vases hold a plain one and another quarter a super one.
    case ChallengeLevel::ScaryPot3:
      return Times<Z>({{Z::JackboxZombie, 5},
                       {Z::SuperJackboxZombie, 5},
                       {Z::TallNutFootballZombie, 2},
                       {Z::TallIceNutZombie, 2},
                       {Z::MinerZombie, 2},
                       {Z::VantrelZombie, 1},
                       {Z::DriverZombie, 1},
                       {Z::CherryCatapultZombie, 1},
                       {Z::CatapultZombie, 1}});
    default: return {};
  }
}

/// The pool in a random order.
template <class Kind>
std::vector<Kind> Shuffled(std::vector<Kind> pool) {
  // Draws without replacement: each pass moves one random element from the pool to the queue, so
  // the counts per kind survive and only the order changes. The pool is taken by value, which
  // leaves the caller's list alone. Erasing from the middle makes this quadratic, which is of no
  // weight at 20 elements.
  std::vector<Kind> queue;
  while (!pool.empty()) {
    // The loop condition keeps the size at one or more here, so there is an element for the drawn
    // index to name.
    const int at = Random::Below(static_cast<int>(pool.size()));
    queue.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return queue;
}

// The order matters for plants because the first ones in the queue go into the green vases;
// shuffling is what makes the contents of those vases differ from game to game.
std::vector<P> GetPlantTypes(ChallengeLevel level) { return Shuffled(GetPlantPool(level)); }
std::vector<Z> GetZombieTypes(ChallengeLevel level) { return Shuffled(GetZombiePool(level)); }

// Spreads the two queues over a rectangle whose left edge is startColumn and whose top is row 0.
// Each kind takes one random free cell, plants first. The first greenCount plants get the
// ScaryPot_plant vase; the remaining plants share the ordinary vase with the zombies, so its look
// does not tell what is inside.
void SetPots(const std::vector<P>& plants, const std::vector<Z>& zombies, int startColumn, int columns, int rows,
             int greenCount) {
  const Ref<Board> board = Board::Instance;
  // Cells are numbered row by row from 0 to columns * rows - 1, and this list holds the numbers
  // not yet used.
  std::vector<int> free(static_cast<size_t>(columns * rows));
  std::iota(free.begin(), free.end(), 0);
  // Must be called only while free has an element, which both loops below check first. The cell is
  // struck from the list before anything is placed, so no two vases can land on the same one.
  const auto takeCell = [&](GridItemType type) {
    const int at = Random::Below(static_cast<int>(free.size()));
    const int cell = free[at];
    free.erase(free.begin() + at);
    // Turns the cell number back into a place. With startColumn 2 and 8 columns, cell 13 is column
    // 2 + 13 % 8 = 7 and row 13 / 8 = 1.
    const int column = startColumn + cell % columns, row = cell / columns;
    // On a board smaller than the rectangle the cell may not exist. The null result then makes the
    // caller skip this kind: the cell is used up and the kind is not tried elsewhere.
    return board->HasCell(column, row) ? GridItem::SetGridItem(column, row, type) : nullptr;
  };
  for (size_t next = 0; next < plants.size() && !free.empty(); ++next) {
    // The counter drops once per plant whatever type is chosen. Starting at 2 it is compared as 2,
    // 1, 0, -1 and so on, so plants 0 and 1 get green vases and the rest do not. A green vase lost
    // to a cell that does not exist is not made up for by a later plant.
    if (const auto vase = takeCell(greenCount-- > 0 ? GridItemType::ScaryPot_plant : GridItemType::ScaryPot)) {
      vase->thePlantType = plants[next];
    }
  }
  // Uses whatever cells the plants left. Only theZombieType is written here and only thePlantType
  // above, so one vase is never given both.
  for (size_t next = 0; next < zombies.size() && !free.empty(); ++next) {
    if (const auto vase = takeCell(GridItemType::ScaryPot)) vase->theZombieType = zombies[next];
  }
}

// The duel has no fixed pool: every cell from column 3 to the right edge gets a vase with its own
// independent draw, so kinds may repeat or not turn up at all. Columns 0 to 2 stay free.
void SetPVPPots() {
  const Ref<Board> board = Board::Instance;
  for (int column = 3; column < board->columnNum; ++column) {
    for (int row = 0; row < board->rowNum; ++row) {
      ZombieType kind = ScaryPotManager::GetRandomZombieType();
      // One second draw makes kinds numbered 200 and up rarer without banning them, since the
      // second result stands whatever it is. If three in ten draws gave such a kind, about nine in
      // a hundred vases would hold one, 0.3 times 0.3. The test goes by the numeric value of the
      // enum, so renumbering ZombieType would shift these odds.
      if (static_cast<int>(kind) >= 200) kind = ScaryPotManager::GetRandomZombieType();
      GridItem::SetGridItem(column, row, GridItemType::ScaryPot)->theZombieType = kind;
    }
  }
}

}  // namespace

void ScaryPotManager::SetPots(LevelType theBoardType, ChallengeLevel theBoardLevel) {
  // Without a board there is nowhere to put vases, and the helpers below use Board::Instance
  // without checking it again.
  if (!Board::Instance) return;
  // Both the type and the level must match for the duel; everything else goes through the fixed
  // pools.
  if (theBoardType == LevelType::Challenge && theBoardLevel == ChallengeLevel::PVPScaryPot) return SetPVPPots();
  // The wide levels use columns 2 to 9 and the others columns 4 to 8, five rows each, with two
  // green vases. The call needs its leading :: because inside this class the plain name SetPots
  // means the member with two parameters.
  const bool wide = OneOf(theBoardLevel, ChallengeLevel::ScaryPot2, ChallengeLevel::ScaryPot3);
  ::SetPots(GetPlantTypes(theBoardLevel), GetZombieTypes(theBoardLevel), wide ? 2 : 4, wide ? 8 : 5, 5, 2);
}

// Picks from the list with equal weight, so a kind entered twice would come up twice as often. The
// rarity of some kinds at the start of the duel comes from SetPVPPots and not from here, so a
// direct caller gets the plain odds.
ZombieType ScaryPotManager::GetRandomZombieType() {
  static constexpr Z kDuelZombies[] = {Z::UltimateJackboxZombie,
                                       Z::NormalZombie,
                                       Z::DrownpultZombie,
                                       Z::SuperDancePolZombie,
                                       Z::UltimateFootballDrown,
                                       Z::UltimateMachineNutZombie,
                                       Z::UltimateFootballZombie,
                                       Z::UltimateVantrelDriver,
                                       Z::UltimatePaperZombie,
                                       Z::ConeZombie,
                                       Z::PolevaulterZombie,
                                       Z::BucketZombie,
                                       Z::PaperZombie,
                                       Z::DancePolZombie,
                                       Z::DancePolZombie2,
                                       Z::DoorZombie,
                                       Z::FootballZombie,
                                       Z::VantrelZombie,
                                       Z::ZombieDuck,
                                       Z::ConeZombieDuck,
                                       Z::BucketZombieDuck,
                                       Z::SubmarineZombie,
                                       Z::ElitePaperZombie,
                                       Z::DriverZombie,
                                       Z::SnorkleZombie,
                                       Z::SuperDriver,
                                       Z::Dolphinrider,
                                       Z::DrownZombie,
                                       Z::DollDiamond,
                                       Z::DollGold,
                                       Z::DollSilver,
                                       Z::BalloonZombie,
                                       Z::SnowDolphinrider,
                                       Z::MinerZombie,
                                       Z::IronBallonZombie,
                                       Z::SuperJackboxZombie,
                                       Z::CatapultZombie,
                                       Z::PogoZombie,
                                       Z::LadderZombie,
                                       Z::SuperPogoZombie,
                                       Z::Gargantuar,
                                       Z::RedGargantuar,
                                       Z::ImpZombie,
                                       Z::IronGargantuar,
                                       Z::IronRedGargantuar,
                                       Z::MachineNutZombie,
                                       Z::SuperGargantuar,
                                       Z::PeaShooterZombie,
                                       Z::CherryShooterZombie,
                                       Z::SuperCherryShooterZombie,
                                       Z::WallNutZombie,
                                       Z::CherryPaperZombie,
                                       Z::RandomZombie,
                                       Z::BucketNutZombie,
                                       Z::CherryNutZombie,
                                       Z::IronPeaZombie,
                                       Z::TallNutFootballZombie,
                                       Z::RandomPlusZombie,
                                       Z::TallIceNutZombie,
                                       Z::CherryCatapultZombie,
                                       Z::SuperSubmarine,
                                       Z::VantrelDriver,
                                       Z::CherryPaperZ95,
                                       Z::BlackFootball,
                                       Z::SuperBombThrower,
                                       Z::QuickVantrelZombie,
                                       Z::QingZombie,
                                       Z::JackboxJumpZombie,
                                       Z::SuperMachineNutZombie,
                                       Z::ObsidianImpZombie,
                                       Z::DolphinGatlingZombie,
                                       Z::DiamondRandomZombie,
                                       Z::DolphinPeaZombie,
                                       Z::IronPeaDoorZombie,
                                       Z::SquashZombie,
                                       Z::JalaSquashZombie,
                                       Z::JalapenoZombie,
                                       Z::GatlingFootballZombie,
                                       Z::BungiZombie,
                                       Z::SnowZombie,
                                       Z::NewYearZombie,
                                       Z::JackboxZombie,
                                       Z::UltimateKirovZombie,
                                       Z::FootballDrown,
                                       Z::SnowGunZombie,
                                       Z::IronBallonZombie2};
  // Stops the build when an entry is added or dropped without this number being changed too. The
  // draw itself takes its bound from the array, so with 86 entries the index runs from 0 to 85.
  static_assert(std::size(kDuelZombies) == 86);
  return kDuelZombies[Random::Below(std::size(kDuelZombies))];
}

/// A button of the vase duel that stands on the lawn, each but the first with a key.
class PVPPotBtn : public NormalBtn {
 public:
  // Chooses the action in Act: 0 swaps two texts, 1 kills the zombies, 2 removes the plants, 3 and
  // 4 flip a board switch. Other values do nothing.
  int id = 0;
  Ref<Node> text1, text2;

  void Frame() override {
    static constexpr Key kKeys[] = {Key::Y, Key::U, Key::I, Key::O};
    if (id >= 1 && id <= 4 && Input::KeyDown(kKeys[id - 1])) Act();
  }

  // A click runs the base button's handling first and then the same Act as the key, so both ways
  // in have the same effect.
  void PointerClick() override {
    NormalBtn::PointerClick();
    Act();
  }

 private:
  void Act() {
    const Ref<Board> board = Board::Instance;
    if (!board) return;
    switch (id) {
      case 0: {
        // The old state is read before either node changes, and text2 is given that old state. If
        // text1 was showing, it hides and text2 appears; the next press reverses this, so just one
        // shows whatever text2 was before. A missing text1 counts as hidden.
        const bool first = text1 && text1->IsActiveSelf();
        if (text1) text1->SetActive(!first);
        if (text2) text2->SetActive(first);
        return;
      }
      case 1: {
        const auto zombies = board->zombieArray;
        // Runs from the last slot to the first over a list taken before the first death. Empty
        // slots and zombies already doomed are passed over, so none is made to die a second time.
        for (int slot = zombies.size() - 1; slot >= 0; --slot) {
          if (zombies[slot] && !zombies[slot]->IsDoomed()) zombies[slot]->Die(ZombieDeath::Mown);
        }
        return;
      }
      case 2: {
        const auto plants = board->plantArray;
        // The same walk as for the zombies, with the plants leaving as if dug up by the shovel.
        for (int slot = plants.size() - 1; slot >= 0; --slot) {
          if (plants[slot] && !plants[slot]->IsDoomed()) plants[slot]->Die(DieReason::ByShovel);
        }
        return;
      }
      case 3:
        // The switch is flipped first and the label is then chosen from its new value, so the text
        // states what now holds rather than what a press would do.
        board->rightPutPot = !board->rightPutPot;
        return Label(board->rightPutPot ? "已开启右键放罐（I）" : "未开启右键放罐（I）");
      case 4:
        board->randomCard = !board->randomCard;
        return Label(board->randomCard ? "已开启随机卡槽（O）" : "未开启随机卡槽（O）");
      default: return;
    }
  }

  // Writes the same text to the first two children at most, and to fewer when the button has
  // fewer. Children without a Text are skipped, so an icon among them does no harm.
  void Label(std::string_view text) {
    for (int child = 0; child < std::min(2, node->ChildCount()); ++child) {
      if (const auto label = node->Child(child)->Get<Text>()) label->SetText(text);
    }
  }
};
COMPONENT(PVPPotBtn, NormalBtn, FIELD(id), FIELD(text1), FIELD(text2));
