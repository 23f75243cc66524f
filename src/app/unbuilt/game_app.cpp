// Stand-ins that give way to the real definitions. Delete this file once GameAPP is built.

#include "app/game_app.h"

// clang-format off
[[gnu::weak]] void GameAPP::Created() { NotBuilt("GameAPP::Created"); }
// The linker prefers an ordinary definition to a weak one and reports no duplicate, so real
// methods can arrive one at a time while the rest still link.
[[gnu::weak]] void GameAPP::FirstFrame() { NotBuilt("GameAPP::FirstFrame"); }
[[gnu::weak]] void GameAPP::Frame() { NotBuilt("GameAPP::Frame"); }
[[gnu::weak]] void GameAPP::ClearItemInCanvas() { NotBuilt("GameAPP::ClearItemInCanvas"); }
[[gnu::weak]] void GameAPP::LoadResources() { NotBuilt("GameAPP::LoadResources"); }
// The signatures here must match the class. Changing a parameter type in the declaration means
// changing it here too, or this file no longer compiles.
[[gnu::weak]] void GameAPP::PlaySound(Sound theSoundID, float theVolume, float pitch) { NotBuilt("GameAPP::PlaySound"); }
[[gnu::weak]] void GameAPP::PlaySoundNotPause(Sound theSoundID, float theVolume) { NotBuilt("GameAPP::PlaySoundNotPause"); }
// `UIMgr` calls this with one argument, so the default for `stop` comes from the declaration and
// must not be repeated here.
[[gnu::weak]] void GameAPP::ChangeMusic(MusicType id, bool stop) { NotBuilt("GameAPP::ChangeMusic"); }
[[gnu::weak]] void GameAPP::LoadSound() { NotBuilt("GameAPP::LoadSound"); }
[[gnu::weak]] void GameAPP::LoadPlant() { NotBuilt("GameAPP::LoadPlant"); }
[[gnu::weak]] void GameAPP::LoadPrePlant() { NotBuilt("GameAPP::LoadPrePlant"); }
[[gnu::weak]] void GameAPP::LoadZombie() { NotBuilt("GameAPP::LoadZombie"); }
[[gnu::weak]] void GameAPP::LoadBullet() { NotBuilt("GameAPP::LoadBullet"); }
[[gnu::weak]] void GameAPP::LoadParticle() { NotBuilt("GameAPP::LoadParticle"); }
[[gnu::weak]] void GameAPP::LoadItem() { NotBuilt("GameAPP::LoadItem"); }
[[gnu::weak]] void GameAPP::LoadSprite() { NotBuilt("GameAPP::LoadSprite"); }
[[gnu::weak]] void GameAPP::LoadMusic() { NotBuilt("GameAPP::LoadMusic"); }
[[gnu::weak]] void GameAPP::LoadGridItem() { NotBuilt("GameAPP::LoadGridItem"); }
[[gnu::weak]] void GameAPP::MusicUpdate() { NotBuilt("GameAPP::MusicUpdate"); }
[[gnu::weak]] void GameAPP::DayMusicUpdate() { NotBuilt("GameAPP::DayMusicUpdate"); }
[[gnu::weak]] void GameAPP::NightMusicUpdate() { NotBuilt("GameAPP::NightMusicUpdate"); }
