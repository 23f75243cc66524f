/*
 * Plays the battle's effects, the menus' sounds and the music with its drum layer. A battle effect
 * must pass `MaySound`, then gets a node of its own, whose `SoundCtrl` times it and gives its
 * place in `sounding` back when it ends. `ChangeMusic` picks the tune and, through `CueDrums`, the
 * drum clip and the board's drum style; `MusicUpdate` reads that style to choose how tune and
 * drums are mixed as enemies come and go. The roof's prelude runs on its own source and calls
 * `ChangeMusic` again when it is over.
 */
#include "app/sound.h"

#include "app/game_app.h"
#include "app/start.h"
#include "board/board.h"

namespace {

constexpr float kShortestGap = 0.1f;  // between two copies of one effect
constexpr int kMostCopies = 5, kMostDancerCopies = 2;
constexpr float kBigChompVolume = 0.4f;
constexpr float kSplatStart = 0.05f, kMainMenuStart = 1;  // seconds into their clips
constexpr int kCrowd = 10;                                // enemies that bring in the drums
constexpr int kResyncSeconds = 10;

/// Kept for each effect, so that turning down the thousands of requests of a siege needs no search.
struct Sounding {
  // Raised by `GameAPP::PlaySound` and lowered by `SoundCtrl::Die`; the two must stay in step, or
  // the effect falls silent for good once the count sticks at its limit.
  int copies = 0;
  Ref<SoundCtrl> youngest;
};
Table<Sounding, GameAPP::audioPrefab.size()> sounding;

// Effects that vanish with their scene do not pass through `Die`, so their counts have to be
// cleared here.
void ResetAudio() {
  sounding.Fill({});
  GameAPP::sound.clear();
  GameAPP::currentMusicVolume = GameAPP::currentDrumVolume = 1;
}
RESET_ON_START(ResetAudio);

// Two tests: a copy asked for 0.05 s after the last one is refused, and so is a sixth copy at any
// time (a third for `Dancer`). Once the youngest copy has ended, only the count matters.
bool MaySound(Sound id) {
  const auto& [copies, youngest] = sounding[id];
  if (youngest && youngest->existTime < kShortestGap) return false;
  return copies < (id == Sound::Dancer ? kMostDancerCopies : kMostCopies);
}

float VariedPitch(Sound id) {
  using enum Sound;
  static RandomStream stream;  // its own, so that what is heard cannot change play
  if (OneOf(id, Splat, Splat2, Splat3)) return stream.Float(1, 1.7f);
  if (OneOf(id, Throw, Throw2, Points, Coin)) return stream.Float(1, 1.8f);
  if (OneOf(id, LimbsPop, ChompSoft, PlasticHit2, ShieldHit, ShieldHit2)) return stream.Float(1, 1.5f);
  if (OneOf(id, PlasticHit, Puff, CattailHit)) return stream.Float(1, 1.4f);
  if (OneOf(id, BowlingImpact, BowlingImpact2)) return stream.Float(0.9f, 1.1f);
  if (OneOf(id, MelonImpact, MelonImpact2)) return stream.Float(0.8f, 1.2f);
  return 1;
}

void PlayFrom(Ref<AudioSource> source, float seconds) {
  source->Stop();
  source->SetPosition(seconds);
  source->Play();
}

void CueDrums(MusicType id) {
  const bool night = id == MusicType::Night;
  // Tunes without drums leave the drum clip and the board's style as they were.
  if (!night && !OneOf(id, MusicType::Day, MusicType::Pool, MusicType::Fog, MusicType::Roof)) return;
  // Relies on the order of `MusicType`: a tune's drum clip is the entry right after it.
  GameAPP::musicDrum->clip = GameAPP::musicPrefab[static_cast<int>(id) + 1];
  GameAPP::musicDrum->volume = 0;
  // Day drums run along silently from the start, so that they are in step when they are faded in.
  // Night drums wait for the crowd, in `NightMusicUpdate`.
  if (!night) PlayFrom(GameAPP::musicDrum, 0);
  if (Board::Instance) Board::Instance->musicType = night ? DrumStyle::Night : DrumStyle::Day;
}

// Takes the scaled clock, so fades stand still while the game is paused. At -0.5 a second, full
// volume is gone after two seconds of game time.
void Fade(float& volume, float perSecond) { volume = Clamp01(volume + perSecond * Clock::Delta()); }

}  // namespace

void GameAPP::PlaySound(Sound theSoundID, float theVolume, float pitch) {
  if (!MaySound(theSoundID)) return;
  if (theSoundID == Sound::BigChomp) theVolume = kBigChompVolume;

  static const Name kPlayer = "SoundPlayer";
  const Ref<Node> player = Node::Create(kPlayer);
  const Ref<AudioSource> source = player->Add<AudioSource>();
  source->clip = audioPrefab[theSoundID];
  source->volume = theVolume * gameSoundVolume;
  // A pitch of exactly 1 asks for the effect's own variation; any other value is used as given.
  source->pitch = pitch != 1 ? pitch : VariedPitch(theSoundID);
  PlayFrom(source, OneOf(theSoundID, Sound::Splat, Sound::Splat2, Sound::Splat3) ? kSplatStart : 0);

  const Ref<SoundCtrl> ctrl = player->Add<SoundCtrl>();
  ctrl->theSoundID = theSoundID;
  ctrl->audioSource = source;
  sound.Add(ctrl);
  sounding[theSoundID] = {sounding[theSoundID].copies + 1, ctrl};
}

void SoundCtrl::Frame() {
  existTime += Clock::UnscaledDelta();
  if (existTime >= audioSource->clip.Length()) Die();
}

void SoundCtrl::Die() {
  // The count drops only if the effect was still listed, so a second call, or one after the list
  // was cleared, does not lower it again.
  if (GameAPP::sound.Remove(this)) --sounding[theSoundID].copies;
  Destroy(node);
}

COMPONENT(SoundCtrl, Component);

void GameAPP::PlaySoundNotPause(Sound theSoundID, float theVolume) {
  // A menu may want a sound before the clips have been loaded.
  if (!audioPrefab[theSoundID]) LoadSound();
  AudioManager::Instance()->PlaySound(audioPrefab[theSoundID], theVolume, 1);
}

Ref<AudioManager> AudioManager::Instance() {
  // The reference empties with its scene, so the next scene gets a new manager.
  if (!instance) instance = Node::Create("AudioManager")->Add<AudioManager>();
  return instance;
}

void AudioManager::PlaySound(AudioClip clip, float volume, float pitch) {
  // Each sound has its own source on the shared node, so overlapping sounds do not cut each other
  // off, and `PlayOnce` removes just the source.
  const Ref<AudioSource> source = node->Add<AudioSource>();
  source->clip = clip;
  source->volume = volume * GameAPP::gameSoundVolume;
  source->pitch = pitch;
  Start(PlayOnce(source));
}

// Not timed by the game's clock, which would cut the sound short at a higher game speed.
Sequence AudioManager::PlayOnce(Ref<AudioSource> source) {
  source->Play();
  co_await WaitUnscaled(source->clip.Length());
  Destroy(source);
}

COMPONENT(AudioManager, Component);

void GameAPP::ChangeMusic(MusicType id, bool stop) {
  if (stop) {
    music->Stop();
    musicDrum->Stop();
    prelude->Stop();
  }
  // The prelude has its own source. Tune and drums are left alone until it hands over to `Roof`.
  if (id == MusicType::Roof2) return prelude->OnActive(id);

  music->clip = musicPrefab[id];
  if (id == MusicType::MainMenu) return PlayFrom(music, kMainMenuStart);
  CueDrums(id);
  music->volume = gameMusicVolume;
  PlayFrom(music, 0);
}

void GameAPP::PauseMusic() {
  for (const auto source : {music, musicDrum, prelude->audioSource}) source->Pause();
}

void GameAPP::ResumeMusic() {
  for (const auto source : {music, musicDrum, prelude->audioSource}) source->Resume();
}

void GameAPP::MusicUpdate() {
  if (InGame() && Board::Instance) {
    if (Board::Instance->musicType == DrumStyle::Night) NightMusicUpdate();
    if (Board::Instance->musicType == DrumStyle::Day) DayMusicUpdate();
  }
  // Outside running play no mix is at work, so a change of the volume setting is heard at once.
  if (OneOf(theGameStatus, GameStatus::OpenOptions, GameStatus::OutGame, GameStatus::Pause)) {
    music->volume = gameMusicVolume;
  }
  prelude->audioSource->volume = gameMusicVolume;
}

void GameAPP::DayMusicUpdate() {
  const bool crowded = Board::Instance->enermyCount >= kCrowd;
  // The drum volume tells whether a fade is still under way. With the setting at 0.5, drums coming
  // in from 0 take half a second; after that both volumes are set to their exact ends.
  if (crowded ? musicDrum->volume < gameMusicVolume : musicDrum->volume > 0) {
    Fade(musicDrum->volume, crowded ? 1 : -1);
    Fade(music->volume, crowded ? -1 : 1);
  } else {
    musicDrum->volume = crowded ? gameMusicVolume : 0;
    music->volume = crowded ? 0 : gameMusicVolume;
  }
  // A stopped drum layer means that another tune has taken over, which must not be dragged back to its start.
  const bool resync = static_cast<int64_t>(Clock::Now()) % kResyncSeconds == 0 && musicDrum->IsPlaying();
  // Holds throughout each second whose number divides by 10, such as 20.0 to 20.99. The tune
  // follows the drums, not the other way round.
  if (resync && music->Position() != musicDrum->Position()) music->SetPosition(musicDrum->Position());
}

void GameAPP::NightMusicUpdate() {
  constexpr float kToDrums = 0.3f, kFromDrums = 0.5f;  // volume a second
  // The fades are kept from 0 to 1 apart from the player's setting, so changing the setting does
  // not disturb them.
  music->volume = currentMusicVolume * gameMusicVolume;
  musicDrum->volume = currentDrumVolume * gameMusicVolume;
  if (Board::Instance->enermyCount >= kCrowd) {
    Fade(currentMusicVolume, -kToDrums);
    if (!musicDrum->IsPlaying()) PlayFrom(musicDrum, 0);
    isDrumPlaying = true;
    Fade(currentDrumVolume, kToDrums);
  } else if (isDrumPlaying) {
    // When the crowd thins, the drums fade out first and stop; only then does the tune rise again.
    // From full drums that is two seconds to silence, then up to two more for the tune.
    Fade(currentDrumVolume, -kFromDrums);
    isDrumPlaying = currentDrumVolume > 0;
    if (!isDrumPlaying) musicDrum->Stop();
  } else {
    Fade(currentMusicVolume, kFromDrums);
  }
}

void PreludeMusic::Created() { audioSource = node->Get<AudioSource>(); }

void PreludeMusic::OnActive(MusicType musicType) {
  // Also cancels an earlier hand-over, which would otherwise cut into this prelude.
  Stop();
  audioSource->clip = GameAPP::musicPrefab[musicType];
  audioSource->Play();
  handOver_ = After(audioSource->clip.Length(), [this] { HandOver(); });
}

void PreludeMusic::Stop() {
  handOver_.Stop();
  audioSource->Stop();
}

void PreludeMusic::HandOver() {
  // If the player has left the battle meanwhile, the prelude just ends and the menu's music is
  // kept.
  if (OneOf(GameAPP::theGameStatus, GameStatus::InGame, GameStatus::Pause)) GameAPP::ChangeMusic(MusicType::Roof);
  audioSource->Stop();
}

COMPONENT(PreludeMusic, Component);
