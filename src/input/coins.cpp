// Sun and coins, which collect themselves.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "input/in_game_ui_mgr.h"
#include "input/money.h"

namespace {

int SunPrice(ItemType kind, bool rich) {
  switch (kind) {
    case ItemType::BigSun: return rich ? 75 : 50;
    case ItemType::SmallSun: return rich ? 25 : 15;
    case ItemType::LittleSun: return rich ? 15 : 5;
    // Kinds not named above count as ordinary sun: 25, or 50 when rich.
    default: return rich ? 50 : 25;
  }
}

int MoneyPrice(ItemType kind) {
  switch (kind) {
    case ItemType::SilverCoin:
    case ItemType::SmallGoldCoin: return 100;
    case ItemType::GoldCoin: return 300;
    case ItemType::DiamondCoin: return 1000;
    default: return 25;
  }
}

}  // namespace

void Coin::Launch() {
  // ReadyToFly measures the landing against this point, so it has to be taken before the first
  // move.
  startPosition = node->Position();
  velocity = {Random::Float(-1.5f, 1.5f), verticalSpeed};
}

bool Coin::ReadyToFly() {
  if (isLand || theMoveType == CoinMove::FlyAtOnce) return true;
  velocity.y -= gravity * Clock::Delta();
  node->Move(velocity * Clock::Delta());
  // It lands once it is more than half a unit below its start. This frame still answers false, and
  // the flight begins on the next one.
  isLand = node->Position().y < startPosition.y - 0.5f;
  return false;
}

// True on the frame in which the coin is destroyed, which is when the callers pay out. Within 2
// units of the counter it slows down and shrinks by 5 a second, so from a scale of 1 it is gone
// after about 0.14 seconds.
bool Coin::FlyTo(Vec2 counter) {
  const float seconds = Clock::Delta();
  const bool near = Distance(node->Position(), counter) <= 2;
  if (near) moveSpeed -= 20 * seconds;
  node->SetPosition(MoveTowards(node->Position(), counter, moveSpeed * seconds));
  if (!near) return false;
  node->SetScale(node->Scale() - Vec2{5, 5} * seconds);
  if (node->Scale().x >= 0.3f) return false;
  Destroy(node);
  return true;
}

void CoinSun::FirstFrame() {
  if (const auto hud = InGameUIMgr::Instance; hud && hud->sunPos) target = hud->sunPos->Position();
  Launch();
  // The buff is read once, here, so gaining it later does not change a sun that is already out.
  sunPrice = SunPrice(theCoinType, Lawnf::TravelAdvanced(AdvancedBuff::RicherSun));
}

void CoinSun::Frame() {
  if (ReadyToFly() && FlyTo(target)) Board::Instance->GetSun(sunPrice, 1, save);
}

void CoinMoney::FirstFrame() {
  Money::EnableMoneyBank();
  // With no bank to show, it has nowhere to go: it falls where it is and is gone once down.
  if (!Money::Instance) return;
  target = Money::Instance->moneyPos;
  Launch();
  moneyPrice = MoneyPrice(theCoinType);
}

void CoinMoney::Frame() {
  if (!ReadyToFly()) return;
  if (!target) return Die();
  if (!FlyTo(target->Position())) return;
  const auto board = Board::Instance;
  if (board->theMoney > Money::kMostMoney && Lawnf::TravelAdvanced(AdvancedBuff::CoinsToSun)) {
    board->GetSun(moneyPrice / 2);
  }
  // The sum saturates before the cap is applied, so a huge amount cannot overflow past it.
  board->theMoney = std::min(SaturatingAdd(board->theMoney, moneyPrice), Money::kMostMoney);
}

COMPONENT(CoinSun, Component);
COMPONENT(CoinMoney, Component);
