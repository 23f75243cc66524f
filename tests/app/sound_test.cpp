#include "app/sound.h"

#include "app/game_app.h"
#include "board/board.h"
#include "support/game.h"

namespace {

bool Plays(MusicType tune) { return GameAPP::music->IsPlaying() && GameAPP::music->clip == GameAPP::musicPrefab[tune]; }

TEST_F(Game, CopiesOfOneEffectAreSpacedAndCapped) {
  Start();
  for (const auto& [effect, most] : {std::pair{Sound::LoseMusic, 5}, {Sound::Dancer, 2}}) {
    for (int i = 0; i < 6; ++i) GameAPP::PlaySound(effect);
    EXPECT_EQ(GameAPP::sound.Count(), 1);
    for (int i = 0; i < 6; ++i) {
      RunFor(0.15);
      GameAPP::PlaySound(effect);
    }
    EXPECT_EQ(GameAPP::sound.Count(), most);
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
  EmptyLawn();
  GameAPP::ChangeMusic(MusicType::Day);
  RunFor(length + 0.1);
  EXPECT_TRUE(Plays(MusicType::Day));
}

}  // namespace
