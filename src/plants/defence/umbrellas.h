#pragma once

#include "plants/core/plant.h"

class BungiZombie;

/// Shelters the cells around it from lobbed shots and from bungees.
class Umbrellaleaf : public Plant {
 public:
  bool blocking = false;  // its canopy is open
  Ref<SortingGroup> sortingGroup;

  /// Takes a zombie's lobbed shot that was about to land nearby.
  virtual void Block(Ref<Bullet> bullet);
  void BlockBungi(Ref<BungiZombie> bungi);
  /// The umbrella pot that it stands in, or none.
  Ref<Plant> UmbrellaPot() const;

  // The events of the blocking clips.
  void BlockStart();
  void BlockOver();
  void AllBlockOver() { blocking = false; }

 protected:
  /// Starts that clip, unless the canopy is open already. True when it did.
  bool Open(Name trigger);
  /// The look and sound of a shove.
  void Boing();
  /// The enemies of its row within that distance of its middle.
  RefList<Zombie> InRowWithin(float radius) const;
  /// What shoving `count` zombies costs it; `crowd` or more cost the most.
  void PayForShove(int count, int crowd = 5);
};

/// An umbrella that also shoves the zombies that walk into it, and butters them.
class CornUmbrella : public Umbrellaleaf {
 public:
  void ContactStay(Ref<Collider> other) override;
  /// What a shove does to one zombie.
  virtual void BlockEffect(Ref<Zombie> zombie);
  virtual void BlockZombies();

 protected:
  /// Throws the zombie back, further from an umbrella pot.
  void Shove(Ref<Zombie> zombie, float fromPot = 3) const;
  /// Applies `effect` to all that a shove reaches, and returns how many they were.
  int ShoveAll(const std::function<void(Ref<Zombie>)>& effect);
  /// The nearest zombie within `rows` of its own that a shell can be batted at, which it also remembers as its target.
  Ref<Zombie> NearestInReach(int rows);
  /// Throws a melon back the way the shell came, and takes the shell.
  void ReturnAsMelon(Ref<Bullet> shell);

 private:
  bool CanShove(Ref<Zombie> zombie);
};

/// Throws shots back, and saves up their force for its next shove.
class MelonUmbrella : public CornUmbrella {
 public:
  int storgedDamage = 0;

  void Block(Ref<Bullet> bullet) override;
  void BlockZombies() override;
};
