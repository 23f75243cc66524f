// The digger.

#include "zombies/special/miner_zombie.h"

#include "board/magnet_system.h"
#include "engine/audio/audio.h"
#include "zombies/core/zombie_kit.h"

namespace {

// The tunnel ends once the zombie is left of this line. At x = 0 it has already risen under the
// balanced rule, but otherwise digs on until it is below -5.
constexpr float kSurfaceX = -5, kBalancedSurfaceX = 0.5f;

/// These stop its tunnel where they stand.
bool StopsTunnel(Ref<Plant> plant) {
  using enum PlantType;
  if (OneOf(plant->thePlantType, UltimatePotatoNut, PickaxePumpkin, IFVPumpkin)) return true;
  // An ultimate pumpkin counts only through its magnet links: with none it lets the digger pass,
  // with one pickaxe pumpkin among them it blocks.
  if (!OneOf(plant->thePlantType, UltimatePumpkin, CherryUltimatePumpkin)) return false;
  return static_cast<bool>(MagnetSystem::GetPlants(plant).FirstWhere(
      [](Ref<Plant> linked) { return OneOf(linked->thePlantType, IFVPumpkin, PickaxePumpkin); }));
}

}  // namespace

void MinerZombie::FirstFrame() {
  Zombie::FirstFrame();
  audioSource = node->Get<AudioSource>();
  if (GameAPP::InGame()) {
    ChangeStatus(ZombieStatus::Miner_digging);
    anim->Play("mine");
    // The sound starts only here, and `audioSourcePlaying` marks this digger as the one heard, so
    // later diggers stay silent while it is set.
    if (AvaliableToPlay() && !isMindControlled && audioSource) {
      audioSource->volume = GameAPP::gameSoundVolume;
      audioSource->Play();
      audioSourcePlaying = true;
    }
  }
  SetMaskLayer();
}

void MinerZombie::Frame() {
  Zombie::Frame();
  if (GameAPP::InGame() && theStatus == ZombieStatus::Miner_digging) DigCheck();
  if (!audioSource) return;
  audioSource->volume = GameAPP::gameSoundVolume;
  if (GameAPP::theGameStatus == GameStatus::Pause && audioSourcePlaying) StopDigging();
}

// Both ways out leave `Miner_digging`, so `Frame` does not call this again and the trigger fires
// once. With the pickaxe gone it surfaces where it is and is not turned round, unlike in `Rise`.
void MinerZombie::DigCheck() {
  const float line = Lawnf::EveBalaced() ? kBalancedSurfaceX : kSurfaceX;
  if (Ground().x < line) {
    Rise();
  } else if (!HasPickaxe()) {
    ChangeStatus(ZombieStatus::Miner_rising);
    anim->SetTrigger("surprise");
  } else {
    return;
  }
  StopDigging();
}

void MinerZombie::Rise() {
  ChangeStatus(ZombieStatus::Miner_rising);
  anim->SetTrigger("rise");
  GameAPP::PlaySound(Sound::WakeUp, 0.5f);
  DropPickaxe();
  theUniqueItemType = UniqueItemType::Nothing;
  Face(Towards::Right);
}

void MinerZombie::ChangeStatus() { ChangeStatus(ZombieStatus::Default); }

void MinerZombie::ChangeArmSpirte(Ref<Node> arm) { SetPicture(arm, SpriteId::MinerArmStump); }

void MinerZombie::ContactStay(Ref<Collider> other) {
  // Only a zombie that has finished coming up meets plants in the usual way. While rising it
  // ignores them, and while digging it reacts just to the tunnel stoppers of its own row.
  if (theStatus == ZombieStatus::Default) return Zombie::ContactStay(other);
  if (theStatus != ZombieStatus::Miner_digging) return;
  const auto plant = other->Get<Plant>();
  if (plant && plant->thePlantRow == theZombieRow && StopsTunnel(plant)) Surprised();
}

void MinerZombie::SetFreeze(float time) {
  // Underground the call is dropped, not put off, so the zombie does not come up frozen.
  if (theStatus != ZombieStatus::Miner_digging) Zombie::SetFreeze(time);
}

void MinerZombie::SetCold(float time) {
  if (theStatus != ZombieStatus::Miner_digging) Zombie::SetCold(time);
}

bool MinerZombie::AvaliableToPlay() const {
  if (!HasPickaxe()) return false;
  return !board->zombieArray.FirstWhere([this](Ref<Zombie> zombie) {
    const auto digger = zombie.As<MinerZombie>();
    return digger && digger != this && digger->audioSourcePlaying;
  });
}

bool MinerZombie::HasPickaxe() const {
  return !theUniqueItems.empty() && theUniqueItems[0] && !theUniqueItems[0]->IsDoomed();
}

// Its clips put the pickaxe away.
void MinerZombie::DropPickaxe() {
  // The slot is emptied but stays in the list, which is why `HasPickaxe` tests the entry as well
  // as the size.
  if (!theUniqueItems.empty()) theUniqueItems[0] = nullptr;
}

void MinerZombie::Surprised() {
  ChangeStatus(ZombieStatus::Miner_rising);
  DropPickaxe();
  anim->SetTrigger("surprise");
  StopDigging();
}

void MinerZombie::StopDigging() {
  if (audioSource) audioSource->Pause();
  audioSourcePlaying = false;
}

COMPONENT(MinerZombie, Zombie, EVENT(ChangeStatus));
