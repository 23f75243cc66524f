#pragma once

#include <span>
#include <string>

#include "app/game_enums.h"
#include "app/resource_ids.h"
#include "plants/core/plant_type.h"
#include "projectiles/bullet_type.h"
#include "zombies/core/zombie_type.h"

/// A slot of a resource registry, and the asset that fills it.
template <class Id>
struct ResourcePath {
  Id id;
  std::string path;
};

/// In ascending order of id. An id that is not listed has no asset; two ids may share one.
template <class Id>
using ResourcePaths = std::span<const ResourcePath<Id>>;

ResourcePaths<Sound> SoundPaths();
ResourcePaths<MusicType> MusicPaths();
ResourcePaths<Particle> ParticlePaths();
ResourcePaths<ItemType> ItemPaths();
ResourcePaths<SpriteId> SpritePaths();
ResourcePaths<GridItemType> GridItemPaths();
ResourcePaths<BulletType> BulletPaths();
ResourcePaths<ZombieType> ZombiePaths();

/// Folder + stem + "Prefab". The folder is "Plants/<Name>/" for a base kind, "Plants/UniquePlants/" for a special
/// one, "Plants/Travel/" for an ultimate one and "Plants/_Mixer/" for a fusion. The stem is mostly the kind's name.
ResourcePaths<PlantType> PlantPaths();
/// Folder + stem + "Preview": the picture shown under the pointer and on cards.
ResourcePaths<PlantType> PlantPreviewPaths();
