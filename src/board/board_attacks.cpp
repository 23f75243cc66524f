// Attacks that many kinds share, what torches do to bullets, light, and the meteorites' schedules.

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/screen_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "input/grid_item.h"
#include "input/mouse.h"
#include "plants/attack/bomb_cherry.h"
#include "plants/attack/fire_line.h"
#include "plants/attack/solar.h"
#include "plants/core/plant.h"
#include "plants/defence/super_nuts.h"
#include "projectiles/bullet.h"
#include "zombies/core/zombie.h"
#include "zombies/special/obstacle.h"

namespace {

// Carries out the blasts, freezes and fire lines that strike many at once, lights bullets at
// torches, and runs the light level and the meteorites' timers. The free functions decide what
// happens to each zombie or plant, while the Board methods add cloud, sound and shake around them.
// Most torch methods go through Ignite, which acts only when the new flame outranks the bullet's
// fireLevel. MeteoriteUpdate is called from Board::LevelUpdate; when a timer runs out the plants
// play their animation, and for the star meteorites a delayed call drops the body kSummonDelay
// later.
constexpr float kDoomRadius = 5;
constexpr float kIceDoomFreeze = 5, kIceDoomWavePause = 10;
constexpr float kFreeze = 4, kFreezeChill = 15;
constexpr int kFreezeDamage = 20;
constexpr int kFireLineOrder = 30000;
constexpr float kSummonDelay = 0.5f;
constexpr int kPlantsForSolarStar = 10;

void TurnStatus(Ref<Plant> machineNut, NutArmour armour) {
  if (const auto nut = machineNut->node->Get<MachineNut>()) nut->TurnStatus(armour);
}

/// None for an empty slot of a registry.
Ref<Node> CopyOnto(const Board& board, Template source, std::optional<Vec2> at = {}) {
  return source ? source.Copy({board.node, at}) : nullptr;
}

/// A list of their own, since hurting one can add or remove others.
RefList<Zombie> Enemies(const Board& board) {
  return board.zombieArray.Where([](Ref<Zombie> zombie) { return !zombie->isMindControlled; });
}

// Taken by value, because BurnEnemies passes the board's own zombieArray, whose slots must keep
// their order.
RefList<Zombie> Reversed(RefList<Zombie> zombies) {
  std::ranges::reverse(zombies.Slots());
  return zombies;
}

bool IsLadder(Ref<GridItem> item) { return item->theItemType == GridItemType::Ladder; }

bool IsObsidianNut(Ref<Plant> plant) {
  return OneOf(plant->thePlantType, PlantType::UltimateTallNut, PlantType::UltimatePotatoNut);
}

// Reaches every uncharmed zombie on the board, with no radius or row, and takes down the ladders
// everywhere. PlainDoom is the one that depends on a centre.
void IceDoom(Board& board, const DoomOptions& options) {
  if (options.effect == DoomEffect::PauseWaves) board.iceDoomFreezeTime = kIceDoomWavePause;
  for (const auto zombie : Reversed(Enemies(board))) {
    int damage = options.damage;
    // Adds 30% of the body's and first armour's full health: 1000 and 500 give 450 more. The sum
    // is made in 64 bits so that neither the addition nor the tripling can overflow.
    if (options.effect == DoomEffect::HealthShare)
      damage = SaturatingAdd(damage, ToInt((int64_t{zombie->theMaxHealth} + zombie->theFirstArmorMaxHealth) * 3 / 10));
    zombie->SetFreeze(kIceDoomFreeze);
    zombie->Charred(damage);
  }
  for (const auto ladder : board.griditemArray.Where(IsLadder)) ladder->Die();
}

void CharmByDoom(const Board& board, Ref<Zombie> zombie) {
  zombie->SetMindControl();
  zombie->isDoom = true;
  zombie->doomWithPit = false;
  zombie->SetColor(ZombieColor::Doom);
  // With this buff each charmed zombie also brings a charmed machine, 2 units to its left, of a
  // kind that suits a water or a land row.
  if (!Lawnf::TravelAdvanced(AdvancedBuff::SuperHypnoDoom_army)) return;
  const int row = zombie->theZombieRow;
  CreateZombie::SetZombieWithMindControl(
      row, board.IsWaterRow(row) ? ZombieType::KirovZombie : ZombieType::DriverZombie, zombie->Ground().x - 2);
}

void PlainDoom(const Board& board, Vec2 centre, const DoomOptions& options) {
  // The circle crosses rows, so neighbours within 5 units are hit too. Ladders need their own
  // layer in the mask, or the query would miss them.
  for (const auto hit : Physics::OverlapCircle(centre, kDoomRadius, LayerMaskMgr::enemies | LayerMaskMgr::ladders)) {
    if (const auto item = hit->Get<GridItem>(); item && IsLadder(item)) item->Die();
    const auto zombie = hit->Get<Zombie>();
    if (!zombie || zombie->isMindControlled) continue;
    // Under Charm the damage in the options goes unused.
    options.effect == DoomEffect::Charm ? CharmByDoom(board, zombie) : zombie->Charred(options.damage);
  }
}

void BurnEnemies(Board& board, int row, const FireLineOptions& options) {
  using enum ZombieType;
  for (const auto zombie : Reversed(board.zombieArray)) {
    const ZombieType kind = zombie->theZombieType;
    const bool inTheWay = zombie->theZombieRow == row && !zombie->isMindControlled;
    // The two bosses burn whichever row the fire is in; others must stand in that row and be
    // uncharmed.
    if (!inTheWay && !OneOf(kind, ZombieBoss, ZombieBoss2)) continue;
    // These drivers are removed outright, whatever the damage.
    if (OneOf(kind, DriverZombie, SuperDriver, VantrelDriver)) {
      zombie->Die(ZombieDeath::Removed);
    } else {
      zombie->Warm();
      zombie->Charred(options.damage, options.fix);
    }
  }
  for (const auto ladder : board.griditemArray.Where(IsLadder)) {
    if (ladder->theItemRow == row) ladder->Die();
  }
  for (const auto ball : board.zombieBalls) {
    if (ball->theBallRow == row && ball->obstacleType == ObstacleType::IceBall) ball->Die();
  }
}

void KindleSquashZombies(const Board& board, int row) {
  for (const auto zombie : Enemies(board)) {
    // One that is already dying is passed over, or it would return as a fresh successor.
    if (zombie->theZombieRow != row || zombie->beforeDying || zombie->theZombieType != ZombieType::SquashZombie)
      continue;
    // The successor comes first, so that the lawn is never taken for cleared.
    CreateZombie::SetZombie(row, ZombieType::JalaSquashZombie, zombie->Ground().x);
    zombie->Die(ZombieDeath::Removed);
  }
}

void BurnPlant(Ref<Plant> plant, bool fromZombie) {
  // The order of the branches matters: an obsidian nut stops here and so escapes a zombie's fire
  // even without the buff that heals it. Only the last branch harms, and only for a zombie's fire;
  // the player's own fire never hurts a plant here.
  if (IsObsidianNut(plant)) {
    if (Lawnf::TravelUltimate(UltimateBuff::TallNut_temper)) plant->Recover(plant->thePlantMaxHealth);
  } else if (plant->thePlantType == PlantType::TallFireNut) {
    plant->Recover(3000);
  } else if (plant->thePlantType == PlantType::MachineNut) {
    TurnStatus(plant, NutArmour::Fire);
  } else if (fromZombie && plant->thePlantType != PlantType::SuperThreePeater) {
    plant->TakeDamage(GameAPP::最大伤害);
  }
}

void ChillPlant(Ref<Plant> plant) {
  if (plant->thePlantType == PlantType::MachineNut) TurnStatus(plant, NutArmour::Ice);
  if (plant->thePlantType == PlantType::TallIceNut) plant->Recover(1000);
  if (IsObsidianNut(plant) && Lawnf::TravelUltimate(UltimateBuff::TallNut_temper)) plant->Recover(10000);
}

/// Returns how many plants of the kind there are.
int TriggerAll(PlantType kind, Name trigger) {
  int count = 0;
  for (auto plant = Lawnf::FirstOfKind(kind); plant; plant = plant->next, ++count) plant->anim->SetTrigger(trigger);
  return count;
}

float PassiveMeteoriteInterval(int superStars) {
  constexpr Table<float, 5> kByThrees{{50, 40, 35, 30, 25}};
  // Every three stars shorten the wait by one step: 1 to 3 give 50 seconds, 4 to 6 give 40, and 13
  // or more give 25. With none, -1 / 3 truncates to 0 and the wait is 50.
  return kByThrees[std::clamp((superStars - 1) / 3, 0, kByThrees.size() - 1)];
}

}  // namespace

void Board::SetDoom(int theColumn, int theRow, const DoomOptions& options) {
  Vec2 centre{Mouse::GetBoxXFromColumn(theColumn) - 0.3f, 0};
  // The height is looked up at the shifted x, so the centre sits on the ground below it even where
  // the lawn slopes.
  centre.y = Mouse::GetLandY(centre.x, theRow) + 0.5f;
  if (options.position) centre = *options.position + Vec2{-0.3f, 0.3f};

  Ref<Node> cloud;
  // Turning the flash off only leaves the cloud out; the damage, shake, sound and pit below still
  // come.
  if (!GameAPP::distablexplodeFlash)
    cloud = CopyOnto(*this, GameAPP::particlePrefab[options.iceDoom ? Particle::IceDoom : Particle::Doom], centre);
  // PauseWaves and HealthShare have an effect only in the ice branch, and Charm only in the plain
  // one.
  options.iceDoom ? IceDoom(*this, options) : PlainDoom(*this, centre, options);
  ScreenShake::TriggerShake();
  GameAPP::PlaySound(Sound::DoomShroom);
  // The pit goes to the given cell even when options.position has moved the blast elsewhere.
  if (options.setPit && !Lawnf::TravelAdvanced(AdvancedBuff::NoCraters) && !boardTag.pvpScaryPot)
    SetPit(theColumn, theRow);
  // With this buff the blasts come so often that their flash would hide the lawn.
  if (cloud && Lawnf::TravelAdvanced(AdvancedBuff::TrueDoom)) Destroy(cloud->Find("sprit"));
}

void Board::SetPit(int theColumn, int theRow) {
  if (!HasCell(theColumn, theRow)) return;
  // Water gets no crater, yet the plants on it die all the same.
  if (!IsWater(theColumn, theRow))
    GridItem::SetGridItem(theColumn, theRow, boardTag.isNight ? GridItemType::CraterNight : GridItemType::CraterDay);
  for (const auto plant : Lawnf::GetAllPlants()) {
    if (plant->thePlantColumn == theColumn && plant->thePlantRow == theRow) plant->Die();
  }
}

void Board::CreateCherryExplode(Vec2 v, int theRow, BombType bombType) {
  const bool small = bombType == BombType::Shot;
  if (const auto cloud =
          CopyOnto(*this, GameAPP::particlePrefab[small ? Particle::BombCloudSmall : Particle::BombCloud], v)) {
    // No zombie is hurt in this method itself: the cloud's BombCherry is told the kind and row. If
    // the prefab slot is empty, only the shake and sound remain.
    const auto blast = cloud->GetOrAdd<BombCherry>();
    blast->bombType = bombType;
    blast->bombRow = theRow;
  }
  if (!small) ScreenShake::TriggerShake();
  GameAPP::PlaySound(Sound::CherryBomb, small ? 0.2f : 0.5f);
}

void Board::CreateFreeze(Vec2 pos) {
  using enum ZombieStatus;
  // The targets are settled before any ball dies or plant is chilled, so a zombie that either
  // might bring in is not frozen by the same blast.
  const RefList<Zombie> targets = Enemies(*this).Where([](Ref<Zombie> zombie) { return !zombie->IsDying(); });
  for (const auto ball : zombieBalls) {
    if (ball->obstacleType == ObstacleType::FireBall) ball->Die();
  }
  for (const auto plant : plantArray) ChillPlant(plant);
  for (const auto zombie : targets) {
    // Zombies in the air, underground or on a bungee are only chilled and take no damage, as a
    // freeze would stop them halfway through their move.
    if (OneOf(zombie->theStatus, Flying, Miner_digging, Polo_bigJump, Bungi_wating, Bungi_down, Bungi_up)) {
      zombie->SetCold(kFreezeChill);
    } else {
      zombie->SetFreeze(kFreeze);
      zombie->TakeDamage(DmgType::NormalAll, kFreezeDamage);
    }
  }
  GameAPP::PlaySound(Sound::Frozen);
  CopyOnto(*this, Template::Find("Particle/Prefabs/IceShroomExplode"), pos);
}

void Board::CreateFireLine(int theFireRow, const FireLineOptions& options) {
  if (!HasRow(theFireRow)) return;
  GameAPP::PlaySound(Sound::Jalapeno);
  if (options.shake) ScreenShake::TriggerShake();
  CreateFireAnim(theFireRow);
  // Fire from a zombie burns no zombies: it only turns the squash zombies of the row into their
  // burning kind.
  options.fromZombie ? KindleSquashZombies(*this, theFireRow) : BurnEnemies(*this, theFireRow, options);
  for (int column = 0; column < columnNum; ++column) {
    for (const auto plant : Lawnf::Get1x1Plants(column, theFireRow)) BurnPlant(plant, options.fromZombie);
  }
  // Melts the row's ice at once. Any fade time left can stand, as IceRoadUpdate leaves the edge
  // alone until it runs out and then writes this same value.
  iceRoadX[theFireRow] = kNoIceRoad;
}

void Board::CreateFireAnim(int row) {
  // A reference into the table, so the assignment further down fills the row's slot. A line still
  // present is restarted rather than stacked with a second one.
  Ref<FireLine>& line = fireLineArray[row];
  if (line) return line->InitFireLine();
  const Vec2 start{-6, Mouse::GetBoxYFromRow(row) - (rowNum == 5 ? 0.4f : 0.1f)};
  const auto fire = Place("Particle/Anim/FineLine/FireLine", {node, start});
  const auto group = fire->GetOrAdd<SortingGroup>();
  group->sortingLayer = RowLayer(Row::Particle, row);
  group->sortingOrder = kFireLineOrder;
  line = fire->Get<FireLine>();
  line->theFireRow = row;
}

// What one torch gives a bullet: the rank it rises to, the prefab laid over it and the damage
// added. The bonus is added to the current damage and does not replace it.
struct Board::Flame {
  FireLevel level;
  BulletType look;
  int bonus;
  bool small = false;
  bool turns = true;  // it trails behind a shot that flies left
};

bool Board::Ignite(Ref<Bullet> bullet, Ref<Plant> torch, const Flame& flame) {
  // An equal flame is refused too, so a row of yellow torches lights a pea once. Bonuses of
  // successive ranks add up: a pea of 20 becomes 40 at a yellow torch and 80 at an orange one.
  if (bullet->fireLevel >= flame.level) return false;
  GameAPP::PlaySound(Sound::FirePea);
  bullet->isHot = true;
  bullet->fireLevel = flame.level;
  bullet->theBulletDamage = SaturatingAdd(bullet->theBulletDamage, flame.bonus);
  bullet->torchWood = torch;
  const Template look = GameAPP::bulletPrefab[flame.look];
  // Without a prefab the bullet is still lit and stronger, so this counts as a change; it merely
  // keeps its own sprite.
  if (!look) return true;
  KillSprite(bullet);
  // The flame of the lower rank goes first, or both would show on the bullet.
  Destroy(bullet->fireParticle);
  const auto fire = bullet->fireParticle = look.Copy({.at = bullet->Position()});
  fire->SetParent(bullet->node);  // keeping its own size, whatever the bullet's scale
  if (flame.small) fire->SetScale(fire->Scale() * 0.75f);
  if (flame.turns && bullet->specialBulletType == SpecialBulletType::Split_left &&
      bullet->theMovingWay == MoveWay::Left)
    fire->SetMirrored(true);
  return true;
}

void Board::KillSprite(Ref<Bullet> bullet) {
  // The bullet's own picture is hidden under the flame, and its renderer stays on record in
  // killedSpirte.
  bullet->killedSpirte = bullet->node->Get<SpriteRenderer>();
  if (bullet->killedSpirte) bullet->killedSpirte->SetEnabled(false);
}

// Heat turns the bullet into a plain pea instead of lighting it. A new bullet takes over place,
// row, course, damage and special type, and the old one dies even if none could be made.
void Board::FireSnowPea(Ref<Bullet> bullet, Ref<Plant> torch) {
  if (const auto pea =
          CreateBullet::SetBullet(bullet->Position(), bullet->theBulletRow, BulletType::Pea, bullet->theMovingWay)) {
    pea->theBulletDamage = bullet->theBulletDamage;
    pea->specialBulletType = bullet->specialBulletType;
    pea->torchWood = torch;
  }
  bullet->Die();
}

bool Board::YellowFirePea(Ref<Bullet> bullet, Ref<Plant> torch, bool fromThreeTorch) {
  const bool lit =
      Ignite(bullet, torch, {FireLevel::Yellow, BulletType::FirePea_yellow, fromThreeTorch ? 10 : 20, fromThreeTorch});
  // The mark stays with the bullet, so later torches treat it as a split shot: orange then adds 25
  // instead of 40, red 40 instead of 60, and the flame is drawn at three quarters size.
  if (lit && fromThreeTorch) bullet->isFromThreeTorch = true;
  return lit;
}

void Board::OrangeFirePea(Ref<Bullet> bullet, Ref<Plant> torch) {
  const bool split = bullet->isFromThreeTorch;
  Ignite(bullet, torch, {FireLevel::Orange, BulletType::FirePea_orange, split ? 25 : 40, split});
}

bool Board::RedFirePea(Ref<Bullet> bullet, Ref<Plant> torch) {
  const bool split = bullet->isFromThreeTorch;
  return Ignite(bullet, torch, {FireLevel::Red, BulletType::FirePea_red, split ? 40 : 60, split});
}

bool Board::FirePuffPea(Ref<Bullet> bullet, Ref<Plant> torch) {
  return Ignite(bullet, torch,
                {.level = FireLevel::Yellow, .look = BulletType::FirePuffPeaOverlay, .bonus = 20, .turns = false});
}

bool Board::FireCherry(Ref<Bullet> bullet, Ref<Plant> torch) {
  return Ignite(bullet, torch, {FireLevel::Yellow, BulletType::FireCherryOverlay, 60});
}

// The level is added, not assigned, and may be negative, which is how DecreaseLightLevel undoes a
// step. Overlapping calls of TempAddLightLevel therefore each take back just their own.
void Board::SetMaxLightLevel(int level) {
  for (auto& column : boxInfos) {
    for (BoxInfo& box : column) box.currentLightLevel += level;
  }
}

void Board::TempAddLightLevel(float time) {
  SetMaxLightLevel(1);
  After(time, [this] { DecreaseLightLevel(); });
  if (ScreenShine::Instance) ScreenShine::Instance->StartEmit();
}

void Board::DecreaseLightLevel() {
  SetMaxLightLevel(-1);
  if (ScreenShine::Instance) ScreenShine::Instance->EndEmit();
}

void Board::MeteoriteUpdate() {
  const float step = Clock::Delta() * (Lawnf::TravelAdvanced(AdvancedBuff::FastMeteors) ? 2 : 1);
  // True only on the frame in which the timer crosses zero. One already at zero stays silent until
  // something refills it, so each handler has to do that itself.
  const auto runsOut = [step](float& timer) { return timer > 0 && (timer -= step) <= 0; };
  if (runsOut(bigStarPassiveCountDown)) PassiveCreateMeteorite();
  // The result is not needed: this timer is only the cooldown that ActiveCreateMeteorite tests.
  runsOut(bigStarActiveCountDown);
  // The solar timer does not use the doubled step, so FastMeteors leaves it alone. One orb exists
  // at a time; if it is still there, its damage is set anew instead.
  if (CountDown(solarCountDown)) {
    solarCountDown = solarMaxTime;
    if (const auto orb = Solar::Current()) {
      orb->SetDamage();
    } else {
      CreateSolar();
    }
  }
  if (runsOut(ultimateStarCountDown)) PassiveUltimateMeteorite();
}

void Board::PassiveCreateMeteorite() {
  const int stars = TriggerAll(PlantType::SuperStar, "summon");
  // Refilled before the test for no stars. Returning first would leave the timer at or below zero,
  // where runsOut never fires again, and stars planted later would bring nothing.
  bigStarPassiveCountDown = bigStarPassiveMaxTime = PassiveMeteoriteInterval(stars);
  if (stars == 0) return;
  After(kSummonDelay, [this] { CreatePassiveMateorite(); });
  GameAPP::PlaySound(Sound::MagnetShroom);
}

void Board::ActiveCreateMeteorite() {
  // A call during the cooldown does nothing. Unlike the passive kind, this one does not depend on
  // how many stars TriggerAll finds.
  if (bigStarActiveCountDown > 0) return;
  bigStarActiveCountDown = bigStarActiveMaxTime;
  TriggerAll(PlantType::SuperStar, "summon");
  After(kSummonDelay, [this] { CreateActiveMateorite(); });
  GameAPP::PlaySound(Sound::MagnetShroom);
}

void Board::PassiveUltimateMeteorite() {
  // As with the passive kind, the refill must precede the early return, or the timer would stop
  // for good.
  ultimateStarCountDown = ultimateStarMaxTime;
  if (TriggerAll(PlantType::UltimateStar, "summon") == 0) return;
  After(kSummonDelay, [this] { CreateUltimateMateorite(); });
  GameAPP::PlaySound(Sound::MagnetShroom);
}

void Board::CreatePassiveMateorite() { CopyOnto(*this, GameAPP::itemPrefab[ItemType::BigStar]); }
void Board::CreateActiveMateorite() { CopyOnto(*this, GameAPP::itemPrefab[ItemType::BigSuperStar]); }

void Board::CreateUltimateMateorite() {
  // Counted when the body drops, half a second after the trigger, so losses in between matter.
  // Blovers count as stars: 7 stars and 3 blovers, with 10 solar cabbages and the buff, bring the
  // solar star.
  const int stars = Lawnf::GetPlantCount(PlantType::UltimateStar) + Lawnf::GetPlantCount(PlantType::UltimateBlover);
  const bool solar = Lawnf::TravelAdvanced(AdvancedBuff::StarAndSun) && stars >= kPlantsForSolarStar &&
                     Lawnf::GetPlantCount(PlantType::SolarCabbage) >= kPlantsForSolarStar;
  CopyOnto(*this, GameAPP::itemPrefab[solar ? ItemType::SolarStar : ItemType::BigUltimateStar]);
}

void Board::CreateSolar() {
  // With no cabbage nothing appears; MeteoriteUpdate has already refilled the timer, so the next
  // try comes after solarMaxTime.
  if (TriggerAll(PlantType::SolarCabbage, "super") == 0) return;
  // The orb starts far beyond the board's upper left corner, whose edges are x = -10 and y = 6.5.
  if (const auto orb = CopyOnto(*this, GameAPP::itemPrefab[ItemType::Solar], Vec2{-25, 35}))
    orb->GetOrAdd<Solar>()->SetDamage();
  GameAPP::PlaySound(Sound::Portal);
}
