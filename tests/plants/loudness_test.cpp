// How loud the effects of the plants and of what they call down are heard.

#include "app/sound.h"
#include "engine/audio/audio.h"
#include "plants/attackers.h"

namespace {

using P = PlantType;
using Loudness = Attackers;

/// The loudest of the effects from `first` to `last` that were not playing `before`, at full volume 1.
float Heard(Sound first, Sound last, const RefList<SoundCtrl>& before) {
  // Stays zero when nothing matches, which the caller reads as not heard yet.
  float loudest = 0;
  for (const auto effect : GameAPP::sound) {
    if (before.Contains(effect)) continue;
    // Both ends of the range count, so an effect that picks between Throw and Throw2 passes with
    // either.
    if (effect->theSoundID >= first && effect->theSoundID <= last) {
      // Dividing by the game's sound volume gives the effect's own share, whatever that setting
      // is.
      loudest = std::max(loudest, effect->audioSource->volume / GameAPP::gameSoundVolume);
    }
  }
  return loudest;
}

TEST_F(Loudness, EachEffectIsHeardAtItsOwnVolume) {
  struct Case {
    const char* what;
    std::function<void(Loudness&)> act;
    Sound first, last;
    float volume;
  };
  const Case cases[] = {
      {"a falling star as it appears",
       [](Loudness&) { GameAPP::itemPrefab[ItemType::BigStar].Copy({TheBoard().node}); }, Sound::Portal, Sound::Portal,
       1},
      {"a falling star as it bursts", [](Loudness&) { GameAPP::itemPrefab[ItemType::BigStar].Copy({TheBoard().node}); },
       Sound::DoomShroom, Sound::DoomShroom, 1},
      {"the money melon's paid shot", [](Loudness&) { At(P::SilverMelon)->AnimSuperShoot(); }, Sound::Throw,
       Sound::Throw2, 1},
      {"a marigold's coin", [](Loudness&) { At(P::Marigold)->thePlantProduceCountDown = 0; }, Sound::Throw,
       Sound::Throw2, 0.5f},
      {"a money pot's coin", [](Loudness&) { At(P::SilverPot)->thePlantProduceCountDown = 0; }, Sound::Throw,
       Sound::Throw2, 0.5f},
      {"a sun pot's sun", [](Loudness&) { At(P::SunPot)->thePlantProduceCountDown = 0; }, Sound::Throw, Sound::Throw2,
       0.5f},
      {"the metal that a sun magnet drops", [](Loudness&) { At(P::SunMagnet)->attributeCountdown = 0.01f; },
       Sound::Throw, Sound::Throw2, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyLawn();
    // Effects started by clearing the lawn get time to begin, so they land in the list taken next
    // and are left out.
    RunFor(0.5);
    // This must be a copy taken before the act, since the game's own list goes on changing.
    const RefList<SoundCtrl> before = GameAPP::sound;
    c.act(*this);
    // Short clips end soon: listen as they begin.
    float heard = Heard(c.first, c.last, before);
    // The condition also stores what it hears and stops at the first sound above zero. If nothing
    // plays within 3 s, heard stays 0 and the check below fails, so the result of the wait is not
    // needed.
    RunUntil([&] { return (heard = std::max(heard, Heard(c.first, c.last, before))) > 0; }, 3);
    EXPECT_FLOAT_EQ(heard, c.volume);
  }
}

}  // namespace
