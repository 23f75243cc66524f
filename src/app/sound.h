#pragma once

#include "app/prelude.h"
#include "engine/audio/audio.h"

/// One effect of the battle, for as long as it sounds.
class SoundCtrl : public Component {
 public:
  Sound theSoundID{};
  float existTime = 0;  // unscaled
  Ref<AudioSource> audioSource;

  void Frame() override;
  void Die();
};

/// Plays the effects of the menus, which are never thinned out.
class AudioManager : public Component {
 public:
  /// Made when it is first needed.
  static Ref<AudioManager> Instance();

  void PlaySound(AudioClip clip, float volume, float pitch);

 private:
  static inline Ref<AudioManager> instance;

  Sequence PlayOnce(Ref<AudioSource> source);
};

/// Plays the roof's prelude, and then hands over to its battle music.
class PreludeMusic : public Component {
 public:
  Ref<AudioSource> audioSource;

  void Created() override;
  void OnActive(MusicType musicType);
  /// Also calls the hand-over off.
  void Stop();

 private:
  void HandOver();

  SequenceHandle handOver_;
};
