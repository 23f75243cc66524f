// The plants that call zombies up, and a few small kinds without a family.

#include "input/in_game_text.h"
#include "plants/core/plant_kit.h"
#include "plants/defence/hypno_emperor.h"

namespace {

using enum ZombieType;

// Brings zombies onto the lawn from plants, either as charmed allies on a timer or as enemies
// worth a reward, and holds a few small plants beside them. An emperor's countdown only starts the
// "summon" clip here; the zombie appears when that clip raises the `Summon` event, so the trigger
// and the event must both exist in the animation. `Retainer`, `SummonInterval` and `Consort` are
// the points where the queen changes what the emperor does. The gold doom works once and alone,
// guarded by a flag on the board that all of its kind share.
void BeginSummons(Ref<Plant> plant) {
  plant->anim->SetTrigger("summon");
  GameAPP::PlaySound(Sound::MagnetShroom);
}

}  // namespace

void HyponoEmperor::FirstMeet() { AchievementManager::UnlockAchievement(Achievement::HypnoEmperor); }

void HyponoEmperor::FirstFrame() {
  Plant::FirstFrame();
  // Shortens only the first wait; later ones come from `SummonInterval`.
  if (Lawnf::TravelAdvanced(AdvancedBuff::HypnoEmperor_faster)) summonZombieTime = 10;
}

void HyponoEmperor::Frame() {
  Plant::Frame();
  if (GameAPP::InGame()) SummonUpdate();
  // Checked outside the `InGame` test, so a plant whose `restHealth` has run out dies even while
  // play is halted.
  if (restHealth <= 0) Die();
}

void HyponoEmperor::SummonUpdate() {
  if (!CountDown(summonZombieTime)) return;
  BeginSummons(this);
  summonZombieTime = SummonInterval();
}

float HyponoEmperor::SummonInterval() const {
  // The condition groups as (buff or shooting), so either one alone gives 10.
  return Lawnf::TravelAdvanced(AdvancedBuff::HypnoEmperor_faster) || board->boardTag.isShooting ? 10 : 30;
}

void HyponoEmperor::Summon() {
  // Asked again here because play may have stopped between the start of the clip and its event.
  if (!GameAPP::InGame()) return;
  const ZombieType kind = Lawnf::EveBalaced() ? RandomZombie : Retainer();
  const auto zombie = CreateZombie::SetZombieWithMindControl(thePlantRow, kind, Ground().x, true);
  // A reader comes already angry.
  if (zombie && OneOf(kind, CherryPaperZombie, CherryPaperZ95)) {
    // The hit equals this zombie's full second armour, so it fits both kinds whatever their armour
    // is.
    zombie->TakeDamage(DmgType::Normal, zombie->theSecondArmorMaxHealth);
  }
}

ZombieType HyponoEmperor::Retainer() const {
  const bool stronger = Lawnf::TravelAdvanced(AdvancedBuff::HypnoEmperor_stronger);
  // Water is decided first, so the land kinds below are not picked for a water row.
  if (board->IsWaterRow(thePlantRow)) return stronger ? SuperSubmarine : SubmarineZombie;
  return stronger ? Random::Pick({SuperKirov, BlackFootball, VantrelDriver, CherryPaperZ95})
                  : Random::Pick({ElitePaperZombie, TallNutFootballZombie, SuperDriver, CherryPaperZombie});
}

void HyponoEmperor::DieEvent(DieReason reason) {
  for (const auto plant : Lawnf::Get3x3Plants(thePlantColumn, thePlantRow)) {
    // A dying plant makes each consort in the 3x3 cells around it start a summons at once. The
    // consort's own countdown is not touched, so its regular summons still follows.
    if (plant->thePlantType == Consort()) BeginSummons(plant);
  }
}
COMPONENT(HyponoEmperor, Plant, EVENT(Summon));

/// Calls only gunners.
class HypnoQueen : public HyponoEmperor {
 protected:
  // Shooting levels give 2.5; otherwise the parent's 10 or 30 applies.
  float SummonInterval() const override { return board->boardTag.isShooting ? 2.5f : HyponoEmperor::SummonInterval(); }
  ZombieType Retainer() const override {
    // Unlike the emperor, the queen also counts as stronger on shooting levels without the buff.
    const bool stronger = Lawnf::TravelAdvanced(AdvancedBuff::HypnoEmperor_stronger) || board->boardTag.isShooting;
    if (board->IsWaterRow(thePlantRow)) return stronger ? DolphinGatlingZombie : SubmarineZombie;
    return stronger ? CherryPaperZ95 : CherryPaperZombie;
  }
  PlantType Consort() const override { return PlantType::HypnoEmperor; }
};
COMPONENT(HypnoQueen, HyponoEmperor);

/// Once a round, calls out a leader and its escort as enemies, for the rich reward that they carry.
class GoldHypnoDoom : public Plant {
 public:
  void Created() override {
    Plant::Created();
    attributeCountdown = 1.5f;
  }
  void AttributeEvent() override {
    // The exchange sets the flag and tests its old value in one step. A second plant in the same
    // round shows the message and returns before `Die`, so it is not used up.
    if (std::exchange(board->goldHypnoAward, true)) return InGameText::Show("每轮只能使用一次", 5);
    Die();
    // A scene with a leader of its own gets two leaders, the gargantuar and the local one; other
    // scenes get a single random leader.
    if (const auto leader = LocalLeader()) {
      SummonZombie(UltimateGargantuar);
      SummonZombie(*leader);
    } else {
      SummonZombie(
          Random::Pick({UltimateFootballDrown, UltimateFootballZombie, UltimateGargantuar, UltimateVantrelDriver,
                        UltimateKirovZombie, UltimateMachineNutZombie, UltimatePaperZombie}));
    }
  }

 private:
  std::optional<ZombieType> LocalLeader() const {
    using enum SceneType;
    switch (board->sceneType) {
      case Day:
      case Day_6: return UltimatePaperZombie;
      case Night:
      case Night_6: return UltimateFootballZombie;
      case Pool: return UltimateVantrelDriver;
      case NightPool: return UltimateKirovZombie;
      case Roof:
      case Travel_roof: return UltimateFootballDrown;
      case NightRoof:
      case Travel_roof_night: return UltimateMachineNutZombie;
      case Travel_roof_dusk: return UltimateJackboxZombie;
      default: return {};
    }
  }

  static ZombieType EscortOf(ZombieType leader) {
    switch (leader) {
      case UltimateFootballDrown: return FootballDrown;
      case UltimateMachineNutZombie: return SuperMachineNutZombie;
      case UltimateFootballZombie: return BlackFootball;
      case UltimateKirovZombie: return SuperKirov;
      case UltimateVantrelDriver: return VantrelDriver;
      case UltimateJackboxZombie: return JackboxJumpZombie;
      // Also the escort of `UltimatePaperZombie`, which has no case of its own.
      default: return CherryPaperZ95;
    }
  }

  void SummonZombie(ZombieType bossType) {
    Emit(Particle::RandomCloud, {0, 0.5f});
    Reward(CreateZombie::SetZombie(thePlantRow, bossType, Ground().x), AwardLevel::Leader);
    // The gargantuar comes alone. Other leaders bring one follower in each row, so on five rows a
    // day scene yields 1 + 1 + 5 = 7 zombies.
    if (bossType == UltimateGargantuar) return;
    for (int row = 0; row < board->rowNum; ++row) {
      Reward(CreateZombie::SetZombie(row, EscortOf(bossType)), AwardLevel::Follower);
    }
  }

  void Reward(Ref<Zombie> zombie, AwardLevel level) const {
    // Spawning can yield nothing, and then there is nobody to reward.
    if (!zombie) return;
    zombie->awardLevel = level;
    board->SetHealthInTravel(zombie);
  }
};
COMPONENT(GoldHypnoDoom, Plant);

/// Ripens into a random plant, which goes on changing.
class Wheat : public Plant {
 public:
  void FirstFrame() override {
    Plant::FirstFrame();
    isFromWheat = true;
    // Replaces the default ripening time only in these two modes.
    if (board->boardGame == BoardGame::WheatProtection || board->boardTag.isSuperRandom) wheatTime = 30;
  }
};
COMPONENT(Wheat, Plant);

/// Freezes the first zombie that touches it.
class SmallIceShroom : public Plant {
 public:
  void ContactStay(Ref<Collider> other) override {
    if (dying) return;  // others touch it in the same step
    const auto zombie = other->Get<Zombie>();
    if (!zombie || zombie->theZombieRow != thePlantRow || zombie->beforeDying || zombie->isMindControlled) return;
    // A zombie that is still frozen does not use up the shroom, which waits for another.
    if (zombie->theFreezeCountDown != 0 || !SearchUniqueZombie(zombie)) return;
    zombie->SetFreeze(4);
    GameAPP::PlaySound(Sound::Frozen);
    Emit(Particle::SnowPeaSplat);
    Die();
  }
};
COMPONENT(SmallIceShroom, Plant);

/// Hovers over a cell; the snow pea under it asks whether it is there.
class IceBean : public Plant {};
COMPONENT(IceBean, Plant);

/// What it does, it does in `Zombie::EatEffect`.
class IceHypno : public Plant {};
COMPONENT(IceHypno, Plant);

/// Marks a piece of ice.
class Ice : public Component {};
COMPONENT(Ice, Component);
