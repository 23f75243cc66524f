#pragma once

// What the source of a typical bullet kind needs. For sources only: a header includes just its base.

#include "app/game_app.h"
#include "board/aoe_damage.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_item.h"
#include "board/lawnf.h"
#include "board/screen_effects.h"
#include "board/type_mgr.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "input/mouse.h"
#include "plants/attack/bomb_cherry.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "projectiles/bullet_rules.h"
#include "side/achievement_manager.h"
#include "zombies/core/zombie.h"

/// A type that a class serves, and what a bullet of that type bursts into.
struct ServedType {
  BulletType type;
  std::optional<Particle> splat = {};
};

template <std::derived_from<Bullet> Kind>
bool ServeBulletTypes(std::initializer_list<ServedType> types) {
  for (const auto& [type, splat] : types) {
    CreateBullet::BulletTypeMap[type] = {[](Node& node) -> Ref<Bullet> { return node.Add<Kind>(); }, splat};
  }
  return true;
}

/// Binds bullet types to a class: `BULLET_KIND(Puff, {BulletType::Puff, Particle::PuffSplat});`
#define BULLET_KIND(Class, ...) \
  [[maybe_unused]] static const bool k##Class##Served = ServeBulletTypes<Class>({__VA_ARGS__})
