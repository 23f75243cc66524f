/*
 * Gives armoured zombies their reactions as helmets, doors, ladders and papers wear out and fall.
 * The hooks named Broken change the armour's look, and those named Fall throw it off and start
 * what follows, such as a smaller doll or an angry reader. Ladder carriers and readers also keep a
 * status that decides how they treat contact or damage. Several steps run from animation: code
 * sets a trigger, and a clip event or state hook later finishes the action, so triggers and events
 * must stay in step.
 */
#include "zombies/core/armored_zombies.h"

#include "engine/animation/state_hook.h"
#include "input/grid_item.h"
#include "zombies/core/zombie_kit.h"

COMPONENT(ConeZombie, ArmorZombie);
COMPONENT(BucketZombie, ArmorZombie);

/// A plain walker whose stump is a picture of its own.
class AdvZombie : public Zombie {
 public:
  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }
};
COMPONENT(AdvZombie, Zombie);

/// Runs, under a heavy helmet.
class ZombieFootball : public ArmorZombie {
 public:
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::FootballHelmet2, SpriteId::FootballHelmet3); }
  void FirstArmorFall() override { ThrowOff("LoseCone"); }
  // Left empty on purpose of the override: the arm's picture stays as it is.
  void ChangeArmSpirte(Ref<Node> arm) override {}
};
COMPONENT(ZombieFootball, ArmorZombie);

/// The snow beast in its festival cap.
class NewYearSnowZombie : public ConeZombie {
 public:
  void FirstArmorBroken() override {
    // The stage follows from remaining against full health and is shown by ShowStage, where the
    // other helmets here hand two sprites to WearFirstArmor.
    ShowStage(theFirstArmor, WearStage(theFirstArmorHealth, theFirstArmorMaxHealth, Thirds::AtMost));
  }
  void ChangeArmSpirte(Ref<Node> arm) override { ShowStage(arm, 1); }
};
COMPONENT(NewYearSnowZombie, ConeZombie);

/// That walker in a float. Outside a battle it stands on dry land.
template <class Walker>
class Afloat : public Walker {
 public:
  void FirstFrame() override {
    Walker::FirstFrame();
    if (!OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Pause)) return;
    // The walker's own set-up has run by now, so these swimming settings are applied on top of it.
    // The base depends on the template argument, hence the this-> on inherited names.
    this->anim->Play("swim");
    this->anim->SetBool("inWater", true);
    this->inWater = true;
    this->SetMaskLayer();
  }
};
class ZombieDuck : public Afloat<Zombie> {};
class ConeZombieDuck : public Afloat<ConeZombie> {};
class BucketZombieDuck : public Afloat<BucketZombie> {};
// The registered base is the walker itself, as the Afloat template is not registered.
COMPONENT(ZombieDuck, Zombie);
COMPONENT(ConeZombieDuck, ConeZombie);
COMPONENT(BucketZombieDuck, BucketZombie);

/// When its shell breaks, the next smaller doll steps out.
class DollZombie : public ConeZombie {
 public:
  void FirstArmorBroken() override { WearFirstArmor(Shell().worn, Shell().spent); }
  void FirstArmorFall() override {
    // The inner doll must come out before Die, because SummonZombie does nothing for a zombie that
    // is already dying.
    SummonZombie();
    ConeZombie::FirstArmorFall();
    Die(ZombieDeath::Removed);
  }

 private:
  struct DollShell {
    SpriteId worn, spent;
    ZombieType inside;
  };

  // One table drives both the cracks and the contents. A diamond doll releases a gold one, that a
  // silver one, and the silver doll, handled by the default case, a ConeZombie, which ends the
  // chain.
  DollShell Shell() const {
    using enum SpriteId;
    switch (theZombieType) {
      case ZombieType::DollDiamond: return {DiamondDoll2, DiamondDoll3, ZombieType::DollGold};
      case ZombieType::DollGold: return {GoldDoll2, GoldDoll3, ZombieType::DollSilver};
      default: return {SilverDoll2, SilverDoll3, ZombieType::ConeZombie};
    }
  }

  void SummonZombie() {
    if (IsDying()) return;
    const Ref<Zombie> inner = Summon(Shell().inside, theZombieRow, Ground().x);
    // A doll with a target row hands it on, so the inner zombie goes to the same row; -1 means
    // there is none.
    if (theTargetRow != -1) MoveSpawnedZombieToTargetRow(inner, theTargetRow);
    Emit(Particle::RandomCloud, {0, 1});
  }
};
COMPONENT(DollZombie, ConeZombie);

void DoorZombie::Created() {
  Zombie::Created();
  // The hands are looked up beneath the door, so theSecondArmor must already be set when
  // Zombie::Created returns.
  GetHand();
}

void DoorZombie::GetHand() {
  hand1 = theSecondArmor->Find("Zombie_outerarm_screendoor");
  hand2 = theSecondArmor->Find("Zombie_innerarm_screendoor_hand");
  hand3 = theSecondArmor->Find("Zombie_innerarm_screendoor");
}

void DoorZombie::DestoryHand() {
  for (const Ref<Node> hand : {hand1, hand2, hand3}) Destroy(hand);
}

void DoorZombie::SecondArmorFall() {
  ThrowOff("LoseDoor", false);
  // The field is emptied as the door is destroyed, so later code finds no armour node there.
  Destroy(std::exchange(theSecondArmor, {}));
  DestoryHand();
  anim->SetTrigger("loseDoor");
  anim->SetBool("isLoseDoor", true);
}
COMPONENT(DoorZombie, ArmorZombie);

/// Has a pail as well as a door, and spits iron peas over it.
class SuperDoorZombie : public DoorZombie {
 public:
  void Created() override {
    DoorZombie::Created();
    // The countdown starts at 0.5 and each event sets it to 1.5, so the first shot comes sooner
    // than the later ones.
    attributeCountDown = 0.5f;
  }
  void AttributeEvent() override {
    attributeCountDown = 1.5f;
    anim->SetTrigger("shoot");
  }
  void FirstArmorBroken() override { WearFirstArmor(SpriteId::Bucket2, SpriteId::Bucket3); }
  void FirstArmorFall() override { ThrowOff("LoseBucket"); }
  // AttributeEvent only starts the clip; this clip event fires the pea. CanShoot is asked here
  // because things may have changed since the trigger. Forward places the pea 0.4 ahead on the
  // side the zombie faces.
  void AnimShoot() {
    if (CanShoot()) Fire({shoot->Position() + Vec2{0.4f * Forward(), 0}, BulletType::IronPea, 80});
  }
};
COMPONENT(SuperDoorZombie, DoorZombie, EVENT(AnimShoot));

void LadderZombie::Created() {
  DoorZombie::Created();
  theStatus = ZombieStatus::WithLadder;
}

// Lays a ladder only against a nut plant in its own row that is not a big nut and has no ladder
// yet. In every other case the door zombie's contact applies. While the target is valid that
// contact is skipped, and the trigger is set again on each call.
void LadderZombie::ContactStay(Ref<Collider> other) {
  const bool ready = theStatus == ZombieStatus::WithLadder && !isMindControlled && !beforeDying;
  const Ref<Plant> plant = ready ? other->Get<Plant>() : nullptr;
  if (!plant || plant->thePlantRow != theZombieRow || !plant->plantTag.nutPlant ||
      TypeMgr::BigNut(plant->thePlantType) || plant->GetLadder()) {
    return DoorZombie::ContactStay(other);
  }
  anim->SetTrigger("ladder");
  ladderTarget = plant;
}

void LadderZombie::AnimSetLadder() {
  // The contact has gone on asking for the clip while it played.
  anim->ResetTrigger("ladder");
  // The plant may have vanished or gained a ladder during the clip. The zombie then keeps its
  // ladder and its status, so it can try another plant.
  if (!ladderTarget || ladderTarget->GetLadder()) return anim->SetTrigger("back");

  GridItem::SetGridItem(ladderTarget->thePlantColumn, ladderTarget->thePlantRow, GridItemType::Ladder);
  PartWithLadder("ladderOver");
  if (Mouse::Instance && Mouse::Instance->thePlantOnGlove == ladderTarget) Mouse::Instance->ClearItemOnMouse(true);
}

void LadderZombie::SecondArmorBroken() {
  ShowStage(theSecondArmor, WearStage(theSecondArmorHealth, theSecondArmorMaxHealth));
}

void LadderZombie::SecondArmorFall() {
  ThrowOff("loseLadder", false);
  LoseLadder();
}

void LadderZombie::LoseLadder() { PartWithLadder("loseLadder"); }

// Shared by laying the ladder and losing it to damage; only the trigger differs. Leaving
// WithLadder stops ContactStay from starting another ladder.
void LadderZombie::PartWithLadder(Name trigger) {
  anim->SetTrigger(trigger);
  ChangeStatus(ZombieStatus::Default);
  Destroy(theSecondArmor);
  ClearSecondArmor();
  UpdateHealthText();
}
COMPONENT(LadderZombie, DoorZombie, EVENT(AnimSetLadder));

void PaperZombie::FirstFrame() {
  Zombie::FirstFrame();
  ChangeStatus(ZombieStatus::Paper_lookPaper);
}

// Handles the paper, sound and animation for whichever zombie is passed in. It leaves the status
// alone, so the caller must change it, as SecondArmorFall does.
void PaperZombie::TearPaper(Zombie& reader) {
  Destroy(reader.theSecondArmor);
  reader.ThrowOff("LosePaper", false);
  GameAPP::PlaySound(Sound::NewspaperRip);
  reader.anim->SetTrigger("losePaper");
}

void PaperZombie::SecondArmorFall() {
  TearPaper(*this);
  ChangeStatus(ZombieStatus::Paper_losePaper);
}

void PaperZombie::AngrySound() {
  GameAPP::PlayOneOf(Sound::NewspaperRarrgh, Sound::NewspaperRarrgh2);
  Angry();
}
COMPONENT(PaperZombie, ArmorZombie, EVENT(AngrySound), EVENT(Angry));

/// A reader is angry once its shock is over.
class Paper_beAngry : public StateHook {
 public:
  void Exit(Animator& animator) override {
    // Looks for any Zombie, not just a PaperZombie, so other readers can use the same animation
    // state.
    if (const auto reader = animator.node->Get<Zombie>()) reader->ChangeStatus(ZombieStatus::Paper_angry);
  }
};
STATE_HOOK(Paper_beAngry);

void HardenedReader::FirstFrame() {
  PaperZombie::FirstFrame();
  theAttackDamage = 400;
}

// While it reads, every hit counts as Normal, whatever its type.
void HardenedReader::TakeDamage(DmgType theDamageType, int theDamage, bool fix) {
  Zombie::TakeDamage(theStatus == ZombieStatus::Paper_lookPaper ? DmgType::Normal : theDamageType, theDamage, fix);
}

// The body can be hurt only when angry, so damage that reaches it while it reads or loses its
// paper is dropped.
void HardenedReader::BodyTakeDamage(int theDamage) {
  if (theStatus == ZombieStatus::Paper_angry) Zombie::BodyTakeDamage(theDamage);
}

// Before anger, charring becomes an ordinary hit. While reading, a charring of 1800 goes in as
// Explode and TakeDamage turns it into 1800 Normal.
void HardenedReader::Charred(int damage, bool fix) {
  if (theStatus == ZombieStatus::Paper_angry) return Zombie::Charred(damage, fix);
  TakeDamage(DmgType::Explode, damage, fix);
}

// Freezing is refused only between losing the paper and anger; a reading or angry zombie can be
// frozen.
void HardenedReader::SetFreeze(float time) {
  if (theStatus != ZombieStatus::Paper_losePaper) Zombie::SetFreeze(time);
}

// The second argument is ignored, and Zombie::Buttered receives only the time.
void HardenedReader::Buttered(float time, bool) {
  if (theStatus != ZombieStatus::Paper_losePaper) Zombie::Buttered(time);
}
COMPONENT(HardenedReader, PaperZombie);

/// The scholar behind a thick book.
class ElitePaperZombie : public HardenedReader {
 public:
  void SecondArmorBroken() override { WearSecondArmor(SpriteId::Book2, SpriteId::Book3); }
};
COMPONENT(ElitePaperZombie, HardenedReader);
