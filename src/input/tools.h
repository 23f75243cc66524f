#pragma once

#include "app/prelude.h"
#include "engine/platform/input.h"

class Mouse;

/// A tool that rests in a slot of the interface until the pointer takes it.
class BankTool : public Component {
 public:
  bool isPickUp = false;
  bool avaliable = true;
  Ref<Node> defaultParent;  // its slot
  Ref<Mouse> m;

  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void PointerEnter() override;
  void PointerLeave() override;

  /// Hands it to the pointer, if it is in its slot and ready.
  void TryTake();
  void PickUp();
  void PutDown();

 protected:
  BankTool(Key key, Sound sound) : key_(key), sound_(sound) {}

  /// It is out of the pointer's hand, but not yet due back.
  virtual bool IsWorking() const { return false; }

 private:
  Key key_;
  Sound sound_;
};

class ShovelMgr : public BankTool {
 public:
  ShovelMgr() : BankTool(Key::Digit1, Sound::Shovel) {}
};

/// A tool that must recharge after use.
class ChargedTool : public BankTool {
 public:
  float CD = 0, fullCD = 10;  // `CD` counts up
  Ref<Image> r;               // covers the share still to charge

 protected:
  using BankTool::BankTool;

  /// `rate` is the seconds of charge that a second gives.
  void Charge(float rate);
};

/// Moves a plant or, switched over, a zombie.
class GloveMgr : public ChargedTool {
 public:
  /// Empty until the glove is first shown.
  static inline Ref<GloveMgr> Instance;

  Sprite zombieGlove, plantGlove;
  bool isZombie = false;

  GloveMgr() : ChargedTool(Key::Digit2, Sound::Tap) {}
  void Created() override;
  void Frame() override;

  void SwitchStatus();
};

/// Crushes the zombies in a small circle.
class HammerMgr : public ChargedTool {
 public:
  /// Empty until the hammer is first shown.
  static inline Ref<HammerMgr> Instance;

  Ref<Animator> anim;

  HammerMgr() : ChargedTool(Key::Digit4, Sound::Tap) { CD = fullCD = 60; }
  void Created() override;
  void Frame() override;

  /// Starts the swing, whose clip calls `AnimCrush`.
  void CrushZombie();
  void AnimCrush();

 private:
  bool IsWorking() const override { return swinging_; }

  bool swinging_ = false;
};

/// The coin bank's button, which hands out a coffee bean.
class ItemBtn : public Component {
 public:
  enum class Type { Bean };

  Type type = Type::Bean;

  void Frame() override;
  void PointerEnter() override;
  void PointerLeave() override;

  static bool IsAffordable();
  /// The bean for the pointer to hold; none without a coin bank.
  Ref<Node> Clicked();
};
