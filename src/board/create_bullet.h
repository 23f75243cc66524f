#pragma once

#include "app/prelude.h"
#include "engine/scene/pool.h"
#include "projectiles/bullet_type.h"

/// Puts bullets on the current board.
class CreateBullet {
 public:
  /// What serves a bullet type.
  struct Kind {
    Ref<Bullet> (*add)(Node&);
    std::optional<Particle> splat;
  };
  /// The kinds enter themselves with `BULLET_KIND`.
  static inline constinit Table<Kind, kBulletTypeSlots> BulletTypeMap{};

  /// The caller then sets its damage, and whatever else its movement needs, before its first frame.
  static Ref<Bullet> SetBullet(Vec2 position, int theRow, BulletType theBulletType,
                               MoveWay theMovingWay = MoveWay::MoveRight);
  /// Gives a pooled node the class that serves the type.
  static Ref<Bullet> AddUniqueComponent(BulletType theBulletType, Ref<Node> bullet);
  static void SetLayer(Ref<Bullet> bullet, int theRow);
  /// A bullet that held a slot of the board's list is gone, so that slot may be free.
  static void Freed(int place) {
    if (place >= 0) freedFrom = std::min(freedFrom, static_cast<size_t>(place));
  }

 private:
  static void AddToList(Ref<Bullet> bullet);

  // Every slot of the list below `liveBelow` holds a bullet, unless one at `freedFrom` or above it has gone since, so
  // that the search for the first free slot need not start at the front.
  static inline size_t liveBelow = 0, freedFrom = SIZE_MAX;
};

/// Keeps a board's spent bullets for reuse.
class BulletPoolManager : public Component {
 public:
  static inline Ref<BulletPoolManager> Instance;
  Table<Pool, kBulletTypeSlots> pools;

  void Created() override;

 private:
  Ref<Node> CreateParticle(int type) const;
  static void GetParticle(Ref<Node> bullet) { bullet->SetActive(true); }
  static void ReleaseParticle(Ref<Node> bullet) { bullet->SetActive(false); }
  static void DestoryParticle(Ref<Node> bullet) { Destroy(bullet); }
};
