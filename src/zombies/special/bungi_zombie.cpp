// The bungee zombie: it marks a cell, drops onto it on a rope and is pulled up again with the plant that it grabs.

#include "zombies/special/bungi_zombie.h"

#include "plants/defence/pot.h"
#include "plants/defence/umbrellas.h"
#include "zombies/core/zombie_kit.h"
#include "zombies/special/zombie_boss.h"

namespace {

constexpr float kWaitBeforeDrop = 2.5f, kWaitBeforeBringing = 1.5f, kHangTime = 3;
constexpr float kRobotDropHeight = 10;
constexpr float kRowRise = 1.5f;  // a lower row starts lower
constexpr float kMarkerPace = 1.5f, kStealPace = 0.9f, kBringPace = 1.2f, kRisePace = 1.3f;
constexpr float kStealGrowth = 1.8f, kBringGrowth = 2.4f, kRiseShrink = 2.6f, kSmallestShadow = 0.1f;
constexpr float kHangAbove = 0.5f, kUmbrellaReach = 2;
constexpr int kFirstDropColumn = 3;
constexpr int kBehindAll = -10000, kCarriedOrder = 26;

// One debuff has two effects here: about half of the new bungees bring a zombie, and each takes a
// tenth of the damage.
bool Weakened() { return Lawnf::TravelDebuff(Debuff::Bungi_ultimate); }

}  // namespace

void BungiZombie::Created() {
  Zombie::Created();
  theStatus = ZombieStatus::Bungi_wating;
  attributeCountDown = kWaitBeforeDrop;
  if (s) s->SetEnabled(GameAPP::theGameStatus == GameStatus::InGame);
  if (Weakened() && Random::Int(0, 1) == 1) SetZombie();
}

// Must run before the first frame, because FirstFrame reads the flag to choose GetZombiePlace. Set
// later, it would bring its zombie to a cell picked for theft, with no preview hanging from it.
void BungiZombie::SetZombie() {
  setZombie = true;
  theSetZombieType = Lawnf::GetRandomBungiType(false);
}

void BungiZombie::FirstFrame() {
  Zombie::FirstFrame();
  if (GameAPP::theGameStatus == GameStatus::InInterlude) {
    if (bungeeTarget) bungeeTarget->SetActive(false);
    return;
  }
  if (bungeeTarget) bungeeTarget->SetActive(true);
  // The rope runs up out of sight; a figure shows only its end.
  if (const auto far = BungeeCord ? BungeeCord->Find("far") : nullptr) far->SetActive(true);
  // Tested before setZombie, so the robot's bungee keeps the column it was given. It skips the
  // wait and goes straight to Bungi_down, so it needs no marker.
  if (boss) {
    Scream();
    ChangeStatus(ZombieStatus::Bungi_down);
    if (bungeeTarget) bungeeTarget->SetActive(false);
    // Looser than Stealable: a flying plant or an occupied lily can decide the row here. AnimCatch
    // then applies the stricter test to that cell and may find nothing.
    const auto inColumn = board->plantArray.Where([this](Ref<Plant> plant) {
      return plant->thePlantColumn == targetColumn && !plant->dying && !plant->IsDoomed();
    });
    const auto plant = Random::Pick(inColumn);
    theZombieRow = plant ? plant->thePlantRow : Random::Int(0, board->rowNum - 1);
    const float x = Mouse::GetBoxXFromColumn(targetColumn);
    target = {x, Mouse::GetLandY(x, theZombieRow)};
    // Has to precede MoveToTarget, which hangs the bungee from startY. It also lowers the height
    // at which the bungee is removed on its way up.
    startY = kRobotDropHeight;
    return MoveToTarget();
  }
  if (setZombie) {
    After(1, [this] { Scream(); });
    return GetZombiePlace();
  }
  After(2, [this] { Scream(); });
  SetTarget();
}

void BungiZombie::Scream() { GameAPP::PlaySound(Random::Between(Sound::BungeeScream, Sound::BungeeScream3)); }

bool BungiZombie::Stealable(Ref<Plant> plant) {
  if (!plant || plant->dying || plant->IsDoomed()) return false;
  if (plant->plantTag.flyingPlant || plant->plantTag.doubleBoxPlant) return false;
  if (const auto pot = plant.As<Pot>(); pot && pot->carry) return false;
  // A lily is taken only when nothing but lilies stands in its cell; with a sunflower on it, the
  // lily is refused.
  if (!plant->isLily) return true;
  return Lawnf::Get1x1Plants(plant->thePlantColumn, plant->thePlantRow)
      .Where([](Ref<Plant> other) { return !other->isLily; })
      .empty();
}

void BungiZombie::SetTarget() {
  if (board->isIZ) {
    const float x = Mouse::GetBoxXFromColumn(targetColumn);
    target = {x, Mouse::GetLandY(x, theZombieRow)};
    return MoveToTarget();
  }
  RefList<Plant> candidates = board->plantArray.Where(Stealable);
  // Both kinds count together, so one sunflower and one twin flower make 2 and both stay in the
  // draw. If a lone sunflower is the only candidate, the list ends up empty and the bungee leaves.
  const auto isProducer = [](Ref<Plant> plant) {
    return OneOf(plant->thePlantType, PlantType::SunFlower, PlantType::TwinFlower);
  };
  // A lone sunflower is spared.
  if (candidates.Where(isProducer).Count() == 1)
    candidates = candidates.Where([&](Ref<Plant> p) { return !isProducer(p); });
  const auto chosen = Random::Pick(candidates);
  if (!chosen) return Die();
  target = chosen->Ground();
  targetColumn = chosen->thePlantColumn;
  theZombieRow = chosen->thePlantRow;
  MoveToTarget();
}

void BungiZombie::GetZombiePlace() {
  anim->Play("setzombie");
  attributeCountDown = kWaitBeforeBringing;
  if (bungeeTarget) bungeeTarget->SetActive(false);
  // Only dry cells, and none of the three nearest the house; a lawn with none sends it away.
  List<Cell> cells;
  for (int column = kFirstDropColumn; column < board->columnNum; ++column) {
    for (int row = 0; row < board->rowNum; ++row) {
      if (!board->IsWater(column, row)) cells.push_back({column, row});
    }
  }
  if (cells.empty()) return Die();
  const Cell cell = Random::Pick(cells);
  targetColumn = cell.column;
  theZombieRow = cell.row;
  target = {Mouse::GetBoxXFromColumn(targetColumn), Mouse::GetBoxYFromRow(theZombieRow)};
  // Comes before the preview is made, since the preview is placed at Ground(), which must already
  // be the spot up on the rope.
  MoveToTarget();
  preZombie = CreateZombie::CreateZombiePreview(theSetZombieType, Colors::White, node, Ground());
}

void BungiZombie::MoveToTarget() {
  if (sortingGroup) {
    sortingGroup->sortingLayer = RowLayer(Row::PumpkinBack, theZombieRow);
    sortingGroup->sortingOrder = kBehindAll;
  }
  for (const auto hand : hands) hand->sortingLayer = RowLayer(Row::Zombie, theZombieRow);
  // In row 2, with the usual startY of 14, it starts at 14 - 1.5 * 2 = 11.
  AdjustPosition({target.x, startY - kRowRise * theZombieRow});
  if (!bungeeTarget) return;
  bungeeTarget->SetPosition({target.x, bungeeTarget->Position().y});
  const auto group = bungeeTarget->GetOrAdd<SortingGroup>();
  group->sortAtRoot = true;
  group->sortingLayer = RowLayer(Row::Particle, theZombieRow);
}

void BungiZombie::Frame() {
  Zombie::Frame();
  if (!GameAPP::InGame() || IsDying()) return;
  if (!setZombie) TargetUpdate();
  if (s) s->node->SetPosition(target);
}

void BungiZombie::TargetUpdate() {
  if (!bungeeTarget) return;
  if (targetLand) return bungeeTarget->SetPosition(target);
  const float y = bungeeTarget->Position().y - kMarkerPace * moveSpeed * Clock::Delta();
  // A step that would reach or pass the target goes on to the lines below instead. They snap the
  // marker to the cell and set targetLand, so the landing sound plays once.
  if (y > target.y) return bungeeTarget->SetPosition({target.x, y});
  bungeeTarget->SetPosition(target);
  GameAPP::PlaySound(Sound::GrassStep);
  targetLand = true;
}

void BungiZombie::Descend(float speed, float shadowGrowth) {
  const float seconds = Clock::Delta();
  node->Move({0, -speed * moveSpeed * seconds});
  if (s) s->node->SetScale(s->node->Scale() + Vec2{shadowGrowth, shadowGrowth} * seconds);
}

void BungiZombie::PositionUpdate() {
  // A freeze holds it on its rope.
  if (freezeSpeed == 0) return;
  using enum ZombieStatus;
  // A bringer goes down to the ground itself, while a thief stops 0.5 above it. Umbrellas are
  // looked for from 2 units above the target until then, so a thief that already hangs is no
  // longer checked.
  if (theStatus == Bungi_down && setZombie) {
    Descend(kBringPace, kBringGrowth);
    if (Ground().y < target.y) {
      AnimPutZombie();
    } else if (Ground().y < target.y + kUmbrellaReach) {
      FindUmbrella();
    }
  } else if (theStatus == Bungi_down) {
    Descend(kStealPace, kStealGrowth);
    if (Ground().y < target.y + kHangAbove) {
      ChangeStatus(Default);
      attributeCountDown = kHangTime;
      anim->Play("idle");
    } else if (Ground().y < target.y + kUmbrellaReach) {
      FindUmbrella();
    }
  } else if (theStatus == Bungi_up) {
    Descend(-kRisePace, -kRiseShrink);
    // startY has no row offset, so a bungee that began at 8 in row 4 still rises past 14 before it
    // is removed.
    if (Ground().y > startY) return Die();
  }
  if (s) {
    const Vec2 scale = s->node->Scale();
    // The floor keeps the shrinking shadow from reaching zero and growing again mirrored.
    s->node->SetScale({std::max(scale.x, kSmallestShadow), std::max(scale.y, kSmallestShadow)});
  }
}

// A bringer acts on this only while it waits, as PositionUpdate handles its landing. A thief uses
// it twice: to start down, and after hanging, to begin the steal.
void BungiZombie::AttributeEvent() {
  using enum ZombieStatus;
  if (setZombie) {
    if (theStatus == Bungi_wating) ChangeStatus(Bungi_down);
  } else if (theStatus == Default) {
    anim->SetTrigger("steal");
  } else if (theStatus == Bungi_wating) {
    ChangeStatus(Bungi_down);
  }
}

void BungiZombie::FindUmbrella() {
  // An umbrella whose animation stands still gives no cover. Only the first match answers, even if
  // several cover the cell.
  const auto umbrella = Lawnf::Get3x3Plants(targetColumn, theZombieRow).FirstWhere([](Ref<Plant> plant) {
    return plant.As<Umbrellaleaf>() && !plant->dying && plant->anim && plant->anim->speed != 0;
  });
  if (umbrella) umbrella.As<Umbrellaleaf>()->BlockBungi(this);
}

// preZombie is left alone here, so a bringer takes its hanging zombie back up and no real one is
// made.
void BungiZombie::Blocked() {
  if (IsDying()) return;
  Rise();
}

void BungiZombie::Rise() {
  ChangeStatus(ZombieStatus::Bungi_up);
  anim->Play("rise");
}

// PositionUpdate calls this on landing. The preview's handle is emptied as the preview is
// destroyed, and a real zombie takes its place.
void BungiZombie::AnimPutZombie() {
  Destroy(std::exchange(preZombie, {}));
  const auto brought = CreateZombie::SetZombie(theZombieRow, theSetZombieType, target.x);
  if (brought && board->boardTag.isTravel) board->SetHealthInTravel(brought);
  Rise();
}

void BungiZombie::AnimCatch() {
  // Only a hanging bungee can grab, so an event that comes after Rise does nothing.
  if (IsDying() || theStatus != ZombieStatus::Default) return;
  if (!isMindControlled) {
    // Tested again, because the cell may have changed during the descent and some paths never
    // checked it. A charmed bungee skips this and leaves with nothing.
    const auto loot = Random::Pick(Lawnf::Get1x1Plants(targetColumn, theZombieRow).Where(Stealable));
    if (loot) {
      loot->Die(DieReason::BySteal);
      loot->node->SetParent(node);
      const auto group = loot->node->GetOrAdd<SortingGroup>();
      if (sortingGroup) group->sortingLayer = sortingGroup->sortingLayer;
      group->sortingOrder = kCarriedOrder;
      GameAPP::PlaySound(Sound::Floop);
    }
  }
  Destroy(bungeeTarget);
  if (col) col->SetEnabled(false);
  Rise();
}

int BungiZombie::GetDamage(int theDamage, bool fix) {
  // A hit of 1800 becomes 180, and whole-number division turns one below 10 into 0.
  return Zombie::GetDamage(Weakened() ? theDamage / 10 : theDamage, fix);
}

void BungiZombie::Die(ZombieDeath reason) {
  Zombie::Die(reason == ZombieDeath::Mown ? ZombieDeath::Mown : ZombieDeath::Removed);
}

void BungiZombie::PrepareFigure() {
  Zombie::PrepareFigure();
  if (isPreview) return;  // a preview keeps every part of its template
  if (bungeeTarget) bungeeTarget->SetActive(false);
  if (s) s->node->SetActive(false);
}

COMPONENT(BungiZombie, Zombie, FIELD(BungeeCord), FIELD(bungeeTarget), FIELD(hands), FIELD(s), FIELD(moveSpeed),
          EVENT(AnimCatch), EVENT(Scream));
