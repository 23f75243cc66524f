#pragma once

// What the source of a typical zombie kind needs. For sources only: a header includes just its base.

#include "app/game_app.h"
#include "board/aoe_damage.h"
#include "board/board.h"
#include "board/create_bullet.h"
#include "board/create_item.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "board/screen_effects.h"
#include "board/type_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "input/mouse.h"
#include "plants/core/plant.h"
#include "projectiles/bullet.h"
#include "side/achievement_manager.h"
#include "zombies/core/zombie.h"
