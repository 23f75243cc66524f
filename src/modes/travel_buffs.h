#pragma once

#include "engine/core/named_enum.h"

// A travel buff is a `BuffType` and a number. The numbers are stored in save files.

NAMED_ENUM(BuffType, UnlockPlant = 0, AdvancedBuff = 1, UltimateBuff = 2, Debuff = 3);

/// Lets a travel run make an ultimate plant. Unlock i opens ultimate buffs 2i and 2i + 1.
NAMED_ENUM(TravelUnlock,             //
           UltimateChomper = 0,      // also its garlic form
           UltimateGatling = 1,      // the cherry gatling
           UltimateFume = 2,         // also the ultimate cactus
           UltimateTorch = 3,        // the squash torch
           UltimateStar = 4,         // also the ultimate blover
           UltimateGloom = 5,        // the ice-doom gloom
           UltimateMelon = 6,        // the garlic super melon
           UltimateCannon = 7,       // the ice-doom cannon
           UltimateTallNut = 8,      // also the ultimate potato nut
           UltimateHypno = 9,        // the magnet hypno-shroom
           UltimateBigGatling = 10,  // the obsidian turret
           SolarCabbage = 11,        // the sun god's cabbage
           UltimatePumpkin = 12);    // also its cherry form

NAMED_ENUM(AdvancedBuff,                //
           HypnoEmperor_faster = 0,     // summons every 10 s instead of 30; allows HypnoQueen
           HypnoEmperor_stronger = 1,   // summons ultimate zombies
           DoomGatling_noRest = 2,      // never rests; allows GatlingDoomScaredy
           DoomGatling_bigBullet = 3,   // a big bullet in every volley
           SuperSunNut_cost = 4,        // a summon costs 200 sun
           SuperSunNut_health = 5,      // takes 10 from any hit
           ObsidianSpike_damage = 6,    // damage x5; allows ObsidianWallNut
           ObsidianSpike_health = 7,    // takes 95% less damage
           RicherSun = 8,               // each sun is worth much more
           FastGlove = 9,               // the glove cools twice as fast
           PlantDamage = 10,            // plants deal 20% more
           ZombiesTakeMore = 11,        // zombies take 20% more
           Corruption = 12,             // each hit makes a zombie take 5% more from the next
           CardsInBattle = 13,          // cards can be chosen during the battle
           MoreRefreshes = 14,          // two more refreshes of a choice
           FiercerBurning = 15,         // burning adds 150% instead of 50%; fire peas set zombies burning
           FreeGlove = 16,              // moving a plant starts no cooldown
           IciclePierce = 17,           // icicles pierce without limit; snow and sun gatling puffs deal 50% more
           IcicleShatter = 18,          // icicles deal x10 to the frozen; allows SunGatlingPuff
           FastMeteors = 19,            // meteors come twice as often, +300 for each ultimate star
           BrightLawn = 20,             // light +4 everywhere
           GoldPotCostCap = 21,         // upgrading a gold pot costs at most 8000
           CoinsToSun = 22,             // coins over the limit become sun, two for one
           EmeraldAutoSkill = 23,       // fires its skill by itself; allows RedEmeraldUmbrella
           EmeraldRelay = 24,           // emerald umbrellas relay bullets, adding 125% each time
           SunWindfall = 25,            // +3000 sun, then doubled; the cap becomes 100000
           FastHammer = 26,             // the hammer cools in 6 s
           FastCards = 27,              // card cooldowns are halved
           CriticalHit = 28,            // a hit above 1800 deals 1800 more
           GloveSplits = 29,            // the glove can split a fusion, every 20 s
           HolyCharmed = 30,            // charmed zombies bite 1000% harder and take 80% less
           SuperFirePeaPierce = 31,     // the super threepeater's shots pierce without limit
           FastImitater = 32,           // the imitater cools much faster
           Connect = 33,                // like plants one above the other deal 50% more and take 50% less
           CattailLour_wingman = 34,    // wingman damage x3
           CattailLour_damage = 35,     // base damage x5
           TrueCherryBomb = 36,         // for three rounds, exploding cherry shots are full cherry blasts
           TrueDoom = 37,               // for three rounds, doom shots are full doom blasts
           NoCraters = 38,              // doom blasts leave no crater; allows GoldHypnoDoom
           SuperHypnoDoom_army = 39,    // its blast also summons a charmed giant and ice vehicle
           Legend = 40,                 // the ultimate chomper and ultimate tall nut strengthen each other
           GoldThreeTorch_rich = 41,    // 2% more damage for each 1000 coins
           GoldThreeTorch_splash = 42,  // its bullets splash like fire peas
           Overload = 43,               // a zombie left alone for a while takes much more from the next hit
           PlantColumn = 44,            // one card plants a whole column
           StarAndSun = 45,             // ten ultimate stars and ten solar cabbages call down the solar star
           LaserUmbrella_shield = 46,   // energy x10, recharge x20, healing x2
           LaserUmbrella_ray = 47);     // stronger rays and blasts, every 2 s

NAMED_ENUM(UltimateBuff,                //
           Chomper_execute = 0,         // kills zombies with less health than its own
           Chomper_titan = 1,           // heals 200% more; takes at most 500 from a hit
           Gatling_damage = 2,          // exploding cherry shots deal x3
           Gatling_faster = 3,          // attacks every second
           Fume_damage = 4,             // damage x3
           Fume_freeze = 5,             // freezes three times as fast
           Torch_cheaper = 6,           // makes a squash for every 10 bullets
           Torch_burnRow = 7,           // burns the row when a squash has no room
           Star_faster = 8,             // attacks every 0.5 s
           Star_damage = 9,             // base damage doubled, with no cap
           Gloom_deathBlast = 10,       // its death blast deals 1000000
           Gloom_absorb = 11,           // absorbs blasts, with a doom blast for each 10000
           Melon_scatter = 12,          // always scatters
           Melon_pot = 13,              // acts as if on a melon pot
           Cannon_centre = 14,          // damage x4 at the centre
           Cannon_faster = 15,          // reloads in a third of the time
           TallNut_temper = 16,         // ice-shrooms heal it by 10000, jalapenos in full
           TallNut_guard = 17,          // takes the damage of its left and right neighbours
           Hypno_threshold = 18,        // charms at any health
           Hypno_charged = 19,          // always charged; attacks every second
           BigGatling_damage = 20,      // much more damage and knock-back
           BigGatling_berserk = 21,     // tougher as its health falls
           SolarCabbage_sunShots = 22,  // its shots act like the sun cabbage's
           SolarCabbage_damage = 23,    // its little suns deal x3
           Pumpkin_threeMinions = 24,   // a third wingman
           Pumpkin_damage = 25);        // wingman damage x3

NAMED_ENUM(Debuff,                           //
           GatlingPaper_ignoresPlants = 0,   // walks past plants while angry
           GatlingPaper_immune = 1,          // immune to slowing and butter
           BlackFootball_blocksHealing = 2,  // bitten plants briefly cannot heal
           BlackFootball_wounds = 3,         // bitten plants briefly take x3
           SuperSubmarine_faster = 4,        // moves twice as fast
           SuperSubmarine_tougher = 5,       // takes 50% less
           Kirov_windproof = 6,              // immune to blovers, and faster
           Kirov_toughWingmen = 7,           // its wingmen have much more health
           JackboxJump_sureBlast = 8,        // always explodes, and sooner
           JackboxJump_spreads = 9,          // jack-in-the-box zombies caught in a blast become jumpers
           Trident_damage = 10,              // tridents deal x5
           Trident_randomTarget = 11,        // throwers pick targets at random
           QuickVantrel_poleDancers = 12,    // summons white pole dancers
           QuickVantrel_unstoppable = 13,    // does not stop at plants
           Qing_trueBlast = 14,              // nothing shields against its death blast
           Qing_fiercer = 15,                // dashes more often and hits much harder
           Drownpult_immune = 16,            // immune to slowing and butter
           LoseHalfPlants = 17,              // half of the plants die at once
           LoseSun = 18,                     // sun is divided by 10 at once
           DoubleHealth = 19,                // all zombies have twice the health
           BiggerWaves = 20,                 // up to 100 zombies a wave
           VantrelDriver_always = 21,        // comes in every round and leaves a quick dancer
           VantrelDriver_faster = 22,        // moves much faster
           UltimateGargantuar_boss = 23,     // summons the robot boss when it dies
           UltimateFootballDrown = 24,       // this kind joins the waves
           UltimateMachineNut = 25,          // this kind joins the waves
           UltimateFootball = 26,            // this kind joins the waves
           UltimateKirov = 27,               // this kind joins the waves
           UltimateVantrelDriver = 28,       // this kind joins the waves
           UltimatePaper = 29,               // this kind joins the waves
           Bungi_ultimate = 30,              // may drop ultimate zombies; takes 90% less
           UltimateJackbox = 31);            // this kind joins the waves

inline constexpr int kTravelUnlockCount = 13;
inline constexpr int kAdvancedBuffCount = 48;
inline constexpr int kUltimateBuffCount = 26;
inline constexpr int kDebuffCount = 32;
