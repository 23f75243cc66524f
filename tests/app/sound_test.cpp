/*
 * Plays effects and tunes through GameAPP's static calls and checks what is sounding by live
 * source counts, the music source's clip and volumes, or the samples of a loopback output.
 * Volumes, sources and prefabs are statics shared with the game, so a game must be running before
 * a case touches them. RunFor advances real time even when the game clock is scaled or stopped,
 * which lets the cases tell the two clocks apart.
 */
#include "app/sound.h"

#include "app/game_app.h"
#include "board/board.h"
#include "engine/audio/audio_output.h"
#include "plants/core/plant.h"
#include "support/game.h"
#include "zombies/core/zombie.h"

namespace {

// The clip is compared too, since a source still playing the previous tune would satisfy IsPlaying
// by itself.
bool Plays(MusicType tune) { return GameAPP::music->IsPlaying() && GameAPP::music->clip == GameAPP::musicPrefab[tune]; }

TEST_F(Game, CopiesOfOneEffectAreSpacedAndCapped) {
  Start();
  for (const auto& [effect, most] : {std::pair{Sound::LoseMusic, 5}, {Sound::Dancer, 2}}) {
    for (int i = 0; i < 6; ++i) GameAPP::PlaySound(effect);
    EXPECT_EQ(GameAPP::sound.Count(), 1);
    for (int i = 0; i < 6; ++i) {
      // With one copy already sounding, six more requests 0.15 s apart would make seven if none
      // were refused or ended, so a count of 5 or 2 shows the cap.
      RunFor(0.15);
      GameAPP::PlaySound(effect);
    }
    EXPECT_EQ(GameAPP::sound.Count(), most);
    // With game time stopped, the sources must still end. The scale is not set back, so the second
    // effect runs wholly at scale 0.
    Clock::SetScale(0);
    RunFor(GameAPP::audioPrefab[effect].Length() + 0.1);
    EXPECT_TRUE(GameAPP::sound.empty());
  }
}

TEST_F(Battle, ACrowdBringsInTheDrums) {
  GameAPP::gameMusicVolume = 0.6f;
  for (const MusicType tune : {MusicType::Day, MusicType::Night}) {
    GameAPP::ChangeMusic(tune);
    EXPECT_EQ(GameAPP::musicDrum->IsPlaying(), tune == MusicType::Day);
    // The crossover lies between 9 and 10 enemies, and 4.5 s is enough for either fade to finish.
    for (const int enemies : {10, 9}) {
      TheBoard().enermyCount = enemies;
      RunFor(4.5);
      EXPECT_FLOAT_EQ(GameAPP::musicDrum->volume, enemies == 10 ? 0.6f : 0);
      EXPECT_FLOAT_EQ(GameAPP::music->volume, enemies == 10 ? 0 : 0.6f);
    }
  }
}

TEST_F(Battle, ThePreludeHandsOverOnlyInItsOwnLevel) {
  const float length = GameAPP::musicPrefab[MusicType::Roof2].Length();
  GameAPP::ChangeMusic(MusicType::Roof2);
  RunFor(length + 0.1);
  EXPECT_TRUE(Plays(MusicType::Roof));

  GameAPP::ChangeMusic(MusicType::Roof2);
  // The restarted prelude has its hand-over pending when the new lawn opens, and that must not
  // replace Day later.
  EmptyLawn();
  GameAPP::ChangeMusic(MusicType::Day);
  RunFor(length + 0.1);
  EXPECT_TRUE(Plays(MusicType::Day));
}

// The source is timed by the real clock: at a higher game speed a menu sound would otherwise be cut short.
TEST_F(Game, AMenuEffectSoundsToItsEndAtAnyGameSpeed) {
  Start();
  Clock::SetScale(3);
  GameAPP::PlaySoundNotPause(Sound::LoseMusic);
  const auto sources = [] { return AudioManager::Instance()->node->GetAllInTree<AudioSource>().Count(); };
  const float length = GameAPP::audioPrefab[Sound::LoseMusic].Length();
  // At scale 3 this wait is 1.8 lengths of game time but only 0.6 of real time, so the source must
  // still exist; the second wait reaches 1.2 real lengths.
  RunFor(length * 0.6);
  EXPECT_EQ(sources(), 1);
  RunFor(length * 0.6);
  EXPECT_EQ(sources(), 0);
}

// Day battles keep their cross-fade style when a tune without drums takes over, which is then not dragged back.
TEST_F(Battle, ATuneWithoutDrumsIsNotResynchronised) {
  GameAPP::ChangeMusic(MusicType::Day);
  GameAPP::ChangeMusic(MusicType::Boss);
  RunFor(12);
  EXPECT_TRUE(Plays(MusicType::Boss));
  EXPECT_GT(GameAPP::music->Position(), 10);
}

TEST_F(Game, ASiegeIsMixedByBothVolumesAndDoesNotClip) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  EmptyLawn();
  GameAPP::ChangeMusic(MusicType::Day);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 8; ++column) Place(PlantType::Peashooter, column, row)->invincible = true;
    for (int i = 0; i < 20; ++i) {
      const auto zombie = Spawn(i % 2 ? ZombieType::BucketZombie : ZombieType::ConeZombie, row, 5 + 0.2f * i);
      zombie->theHealth = zombie->theMaxHealth = 100'000;
    }
  }

  float peak = 0;
  const auto loudnessAt = [&](float music, float effects) {
    GameAPP::gameMusicVolume = music;
    GameAPP::gameSoundVolume = effects;
    // One frame's worth of samples for two channels, so a Mix after each frame keeps the sound
    // level with the game.
    std::vector<float> samples(2 * AudioOutput::kLoopbackRate / fps);
    double power = 0;
    // The first seconds let what was already sounding die away.
    for (int frame = -3 * fps; frame < 4 * fps; ++frame) {
      RunFrames(1);
      output.Mix(samples);
      for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        // Power skips the three settling seconds, but the peak includes them and spans all five
        // measurements.
        if (frame >= 0) power += sample * sample;
      }
    }
    return std::sqrt(power / (4 * 2 * AudioOutput::kLoopbackRate));
  };
  EXPECT_GT(loudnessAt(1, 1), 0.03);
  EXPECT_GT(loudnessAt(1, 0), 0.02);
  const double effects = loudnessAt(0, 1);
  EXPECT_GT(effects, 0.02);
  EXPECT_LT(loudnessAt(0, 0.25f), effects / 2);
  EXPECT_LT(loudnessAt(0, 0), 0.001);
  EXPECT_LE(peak, 1);
  Quit();
}

}  // namespace
