#pragma once

#include "app/prelude.h"
#include "input/input_enums.h"

class Magnetshroom;
class Mouse;

/// A piece of zombie equipment on the lawn, which the player can give to a plant.
class Bucket : public Component {
 public:
  BucketType itemType = BucketType::Bucket;
  Ref<Mouse> m;
  Ref<Magnetshroom> magnetShroom;  // the one that holds it
  bool disappear = true;           // when left lying
  float existTime = 0;
  bool isFlash = false;

  // Its fall.
  bool isLand = false;
  float gravity = 9.8f, verticalSpeed = 4;
  Vec2 velocity;
  Vec2 startPosition;  // once it has landed, where it lies

  void FirstFrame() override;
  void Frame() override;

  virtual void Pick();
  /// Offers it to the plants under the pointer.
  virtual void Use();
  /// Back to where it lay.
  void PutDown();
  /// It has lain too long: machine nuts feed on the metal kinds.
  void Die();

 protected:
  bool IsHeld() const;
  void Fall();
  /// Whether the pointer can find it.
  void SetPickable(bool pickable);

 private:
  Sequence Flash();
};
