// The challenges on which a card is a rule rather than a plant.

#include "app/game_app.h"
#include "input/mouse.h"

bool Mouse::ClickCard(Ref<CardUI> card) {
  using enum ChallengeLevel;
  if (GameAPP::theBoardType != LevelType::Challenge) return false;
  if (OneOf(static_cast<ChallengeLevel>(GameAPP::theBoardLevel), Shooting, FlagShooting, Shooting2, FlagShooting2,
            Shooting3, FlagShooting3, ShootingAll, Single, MatchThree, Shooting4, BilliardBall2, BilliardBall3,
            Shooting5)) {
    NotBuilt("Mouse::ClickCard");
  }
  return false;
}
