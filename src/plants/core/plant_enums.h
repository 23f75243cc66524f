#pragma once

#include "engine/core/named_enum.h"

/// States of particular kinds.
NAMED_ENUM(PlantStatus, Defalut = 0, GoldMagnet_attrack = 1, HypnoMagnet_summon = 2, MagnetInterface_active = 3,
           UltimateHypno_Charge1 = 4, UltimateHypno_Charge2 = 5, BigGatling_moving = 6, BigGatling_raised = 7,
           Blover_blow = 8, Shulkflower_shooting = 9, Prism_shoot = 10, CherryJalapeno_fly = 11,
           UltimateCactus_superskill = 12, Solar_super = 13, Rest = 14);

/// Why a plant died.
NAMED_ENUM(DieReason,         //
           Default = 0,       // eaten, crushed, blown up or used up
           ByWheat = 1,       // grown from wheat, and its time is up
           ByMix = 2,         // fused, split, or replaced by an upgrade item
           ByDisMix = 3,      // never passed: splitting reports ByMix
           ByLevelUp = 4,     // replaced by a stronger kind under a challenge rule
           BySteal = 5,       // carried off by a bungee zombie
           ByMatchThree = 6,  // cleared by a match
           ByShovel = 7);     // dug up

/// What hurts a plant. Zombies take `DmgType`.
NAMED_ENUM(DamageType, Default = 0, CherryExplode = 1, JackboxExplode = 2, UltimateTallNutAll = 3);

/// Indexes a plant's `timers`. `RecoverLess` blocks healing; `MoreDamage` triples the damage taken.
NAMED_ENUM(PlantTimer, RecoverLess = 0, MoreDamage = 1, TakeDamagePreSecond = 2);

/// Indexes a plant's `attackAdder`.
NAMED_ENUM(PlantDamageAdder, TravelNormalBuff = 0, Connect = 1, Level = 2);

/// The families a plant belongs to, filled in when it is placed (`TypeMgr::GetPlantTag`).
struct PlantTag {
  bool flyingPlant = false;
  bool hardLandPlant = false;
  bool waterPlant = false;
  bool pumpkinPlant = false;
  bool lanternPlant = false;
  bool smallLanternPlant = false;
  bool puffPlant = false;
  bool nutPlant = false;
  bool tallNutPlant = false;
  bool potatoPlant = false;
  bool caltropPlant = false;
  bool tanglekelpPlant = false;
  bool magnetPlant = false;
  bool potPlant = false;
  bool doubleBoxPlant = false;
  bool spickRockPlant = false;
  bool icePlant = false;
  bool firePlant = false;

  bool operator==(const PlantTag&) const = default;
};

/// The three price classes of upgrades. Special kinds count as `Fusion`.
enum class PlantClass { Base, Fusion, Ultimate };
