// What the presents of the single-plant challenge hold.

#include "modes/single_buff_manager.h"

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_item.h"
#include "board/create_zombie.h"
#include "input/in_game_text.h"
#include "plants/core/create_plant.h"

namespace {

constexpr int kSunsInPresent = 4;
constexpr float kTextSeconds = 5;
constexpr float kHelpersX = -6;

void PlaceInColumn0(int row, PlantType kind) { CreatePlant::SetPlant(0, row, kind, {.isFreeSet = true}); }

}  // namespace

// AddNewBuff and CheckBuff are static and reach the list through this pointer. Until it is set,
// timed buffs are not recorded and CheckBuff is false.
void SingleBuffManager::Created() { Instance = this; }

void SingleBuffManager::Frame() {
  // Going backwards lets RemoveAt drop an entry without the loop skipping the one that moves into
  // its place.
  for (int i = singleBuffs.size() - 1; i >= 0; --i) {
    if ((singleBuffs[i].timer -= Clock::Delta()) < 0) singleBuffs.RemoveAt(i);
  }
}

void SingleBuffManager::AddNewBuff(BuffType type, Vec2 postion, int row) {
  const Ref<Board> board = Board::Instance;
  if (!board) return;
  // A second present of the same kind adds its own entry instead of renewing the first. With one
  // taken at 0 and one at 10 seconds, CheckBuff stays true until about 25.
  const auto timed = [](BuffType buff) {
    if (Instance) Instance->singleBuffs.push_back({buff, kBuffSeconds});
  };
  std::string_view text;
  switch (type) {
    case BuffType::Damage:
      timed(type);
      // The 15 seconds in this text and in the StealHealth one are typed by hand and must follow
      // kBuffSeconds.
      text = "僵尸受到伤害x2，持续15秒！";
      break;
    case BuffType::IceShroom:
      // This plant goes to row 0 whichever row the present was in; only the WallNut case uses the
      // row.
      PlaceInColumn0(0, PlantType::IceShroom);
      text = "寒冰菇支援！";
      break;
    case BuffType::Jalapeno:
      for (int each = 0; each < board->rowNum; ++each) PlaceInColumn0(each, PlantType::Jalapeno);
      text = "火爆辣椒支援！";
      break;
    case BuffType::StealHealth:
      timed(type);
      text = "获得10%生命偷取，持续15秒！";
      break;
    case BuffType::ZombieSupport:
      for (int each = 0; each < board->rowNum; ++each) {
        CreateZombie::SetZombieWithMindControl(each, ZombieType::IronPeaDoorZombie, kHelpersX);
      }
      text = "僵尸军团前来助阵！";
      break;
    case BuffType::SunSupport:
      for (int sun = 0; sun < kSunsInPresent; ++sun) CreateItem::SetCoin(postion, ItemType::NormalSun);
      text = "意外之喜！";
      break;
    case BuffType::WallNut:
      PlaceInColumn0(row, PlantType::BigWallNut);
      text = "坚果保龄球！";
      break;
    case BuffType::BigStar:
      if (const Template star = GameAPP::itemPrefab[ItemType::BigStar]) star.Copy({board->node});
      text = "大荒星陨！";
      break;
  }
  if (!text.empty()) InGameText::Show(text, kTextSeconds);
}

COMPONENT(SingleBuffManager, Component);
