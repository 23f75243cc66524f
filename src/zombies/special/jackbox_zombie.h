#pragma once

#include "zombies/core/zombie.h"

/// Walks to the tune of its box until the box springs, and blows up everything within a row of it, itself included.
class JackboxZombie : public Zombie {
 public:
  Ref<AudioSource> audioSource;
  bool audioSourcePlaying = false;  // its tune is the one that plays
  float popCountDown = 0;
  float originalCountDown = 0;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  int GetDamage(int theDamage, bool fix) override;
  void ChangeArmSpirte(Ref<Node> arm) override;
  void LoseHeadEvent() override { PauseTune(); }
  void SetFreeze(float time) override;
  void Unfrezzing() override;
  void Buttered(float time = 4, bool sprite = true) override;
  void UnButtered() override;

  /// The moment of the blast in its "pop" clip.
  virtual void AnimExplode();
  /// Springs the box now.
  void Pop();
  void Explode() const;
  /// Only one box plays at a time, and only a box that it still carries.
  bool AvaliableToPlay() const;
  bool HasBox() const;

 protected:
  void PauseTune();
  void ResumeTune();
};
