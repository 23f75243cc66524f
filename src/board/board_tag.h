#pragma once

/// The modes that a level switches on.
struct BoardTag {
  // The map.
  bool isNight = false;
  bool isRoof = false;
  bool isBigMap = false;
  bool isMidMap = false;
  bool isMidMap2 = false;
  bool disableMower = false;

  // Where cards come from.
  bool isConvey = false;
  bool isSeedRain = false;
  bool isExchange = false;        // dropped cards unlock those of the chooser
  bool isFreeCardSelect = false;  // the chooser can be reopened in battle
  bool isSuperRandom = false;
  bool isUltimateSuperRandom = false;
  bool isHappyRandom = false;

  // Planting and fusing.
  bool isColumn = false;      // a card plants its whole column
  bool isMirror = false;      // each plant is copied to the mirrored row
  bool isDixMix = false;      // fusions can be split
  bool isRandomMix = false;   // a fusion gives any kind
  bool isRandomMix2 = false;  // fusions follow recipes that are reshuffled now and then
  bool freeGloveZombie = false;

  // Travel.
  bool isTravel = false;
  bool enableTravelPlant = false;
  bool enableAllTravelPlant = false;
  bool enableTravelBuff = false;
  bool oppsiteBuff = false;  // each huge wave offers a buff with a debuff

  // Waves.
  bool isEndless = false;
  bool isIndestructible = false;  // every tenth wave waits for a clear lawn
  bool isTutor = false;
  bool isBoss = false;
  bool isBoss2 = false;
  bool isObsidianImp = false;
  bool bungiBattle = false;

  // Games with rules of their own.
  bool isScaredyDream = false;  // shooters fire only when a pea or spore passes through them
  bool isTowerDefence = false;
  bool isShooting = false;
  bool newShooting = false;
  bool shooting_loon = false;
  bool isSingle = false;  // the player steers one plant
  bool isMatchThree = false;
  bool isScaryPot = false;
  bool pvpScaryPot = false;
  bool isLookStar = false;
  bool isGarden = false;
  bool isGardenBattle = false;
  bool isCustom = false;
  bool isEditor = false;
};
