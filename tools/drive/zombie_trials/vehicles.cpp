// How the dancers, the dash and box zombies and the ice vehicles are tried.

#include "drive/zombie_trials.h"
#include "zombies/special/dancers.h"

namespace {

using enum ZombieType;
using enum ZombieStatus;

/// The dancer and its four backups are on the lawn.
bool CallsTroupe(const Meeting&) { return Driver::Zombies().Count() >= 1 + ZombieVantrel::kPlaces; }
bool Summons(const Meeting& m) { return m.zombie && m.zombie->anim->IsIn("summon"); }
bool Slides(const Meeting& m) {
  const auto dancer = m.zombie ? m.zombie->node->Get<ZombieVantrel>() : nullptr;
  return dancer && !dancer->isMoonWalkFinish;
}
bool Dashes(const Meeting& m) { return m.zombie && m.zombie->anim->IsIn("quickMove"); }
bool Pops(const Meeting& m) { return m.zombie && m.zombie->anim->IsIn("pop"); }
bool LaysIce(const Meeting& m) { return m.zombie && Board::Instance->iceRoadX[m.zombie->theZombieRow] < 10; }

/// Thirty box zombies at once would overrun an empty lawn and end the trial.
void OpenHouse(Meeting&) {
  for (const auto line : Board::Instance->node->GetAllInTree<Collider>()) {
    if (line->node->name == "HouseLine") line->SetEnabled(false);
  }
}

const ZombieHabits kHabits = {
    {.kinds = {VantrelZombie}, .midway = Summons, .acts = CallsTroupe},
    {.kinds = {QuickVantrelZombie}, .midway = Slides, .acts = CallsTroupe},
    {.kinds = {QingZombie}, .midway = Dashes},
    // A short fuse may spring the box before it reaches the plant.
    {.kinds = {JackboxZombie}, .midway = IsIn<Jackbox_surprise>, .acts = IsGone},
    {.kinds = {SuperJackboxZombie},
     .midway = IsIn<Jackbox_surprise>,
     .acts =
         [](const Meeting& m) {
           return IsIn<Default>(m) && m.zombie->theUniqueItemType == UniqueItemType::Nothing && HurtsPrey(m);
         }},
    {.kinds = {UltimateJackboxZombie},
     .provoke = OpenHouse,
     .midway = Pops,
     .acts = [](const Meeting& m) { return Driver::Zombies().Count() > 1 || HurtsPrey(m); },
     .charmable = false,
     .freezable = false},
    {.kinds = {DriverZombie}, .midway = LaysIce, .freezable = false},
    {.kinds = {SuperDriver, VantrelDriver}, .midway = AtOnce, .freezable = false},
    {.kinds = {UltimateVantrelDriver}, .midway = AtOnce, .charmable = false, .freezable = false},
};

}  // namespace
