#pragma once

// What nearly every file of the game needs. The heavier engine components are only declared: a source file includes
// those that it uses, or its family's kit.

#include <optional>
#include <string>
#include <string_view>

#include "app/game_enums.h"
#include "app/resource_ids.h"
#include "engine/assets/component_class.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Camera;
class Canvas;
class Collider;
class Image;
class LineRenderer;
class ParticleSystem;
class Rect;
class Slider;
class SortingGroup;
class SpriteRenderer;
class Text;
}  // namespace engine

using namespace engine;

class Board;
class Bucket;
class Bullet;
class CardUI;
class GridItem;
class Plant;
class Zombie;

/// A place on the board's grid.
struct Cell {
  int column = 0, row = 0;

  bool operator==(const Cell&) const = default;
};
