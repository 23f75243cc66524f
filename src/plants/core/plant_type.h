#pragma once

#include "engine/core/named_enum.h"

/// Every plant kind. The values are stored in save files and must never change.
NAMED_ENUM(
    PlantType,  //
    Nothing = -1,
    // Base kinds, planted from cards.
    Peashooter = 0, SunFlower = 1, CherryBomb = 2, WallNut = 3, PotatoMine = 4, Chomper = 5, SmallPuff = 6,
    FumeShroom = 7, HypnoShroom = 8, ScaredyShroom = 9, IceShroom = 10, DoomShroom = 11, LilyPad = 12, Squash = 13,
    ThreePeater = 14, Tanglekelp = 15, Jalapeno = 16, Caltrop = 17, TorchWood = 18, SeaShroom = 19, Plantern = 20,
    Cactus = 21, Blower = 22, StarFruit = 23, Pumpkin = 24, Magnetshroom = 25, Cabbagepult = 26, Pot = 27,
    Cornpult = 28, Garlic = 29, Umbrellaleaf = 30, Marigold = 31, Melonpult = 32, Shulkflower = 33, ElectricOnion = 34,
    // Special kinds.
    IceBean = 241, EndoFlameGirl = 242, Hamburger = 243, MixBomb = 244, Imitater = 245, MagnetBox = 246,
    MagnetInterface = 247, Squalour = 248, SwordStar = 249, PresentZombie = 250, BigSunNut = 251, CattailGirl = 252,
    Wheat = 253, EndoFlame = 254, BigWallNut = 255, Present = 256, Pit = 257, Refrash = 258,
    // The plant that the player defines.
    CustomPeashooter = 800,
    // Ultimate kinds.
    HypnoEmperor = 900, UltimateGatling = 901, UltimateTorch = 902, UltimateChomper = 903, UltimateFume = 904,
    SuperSunNut = 905, ObsidianSpike = 906, DoomGatling = 907, SnowGatlingPuff = 908, UltimateStar = 909,
    UltimateGloom = 910, UltimatePumpkin = 911, UltimateFly = 912, UltimateTallNut = 913, UltimateMelon = 914,
    UltimateCannon = 915, EmeraldUmbrella = 916, HypnoQueen = 917, AshThreePeater = 918, SuperThreePeater = 919,
    UltimateBlover = 920, GarlicUltimateChomper = 921, CherryUltimatePumpkin = 922, RedEmeraldUmbrella = 923,
    UltimateHypno = 924, UltimatePotatoNut = 925, CattailLour = 926, UltimateBigGatling = 927, SuperHypnoDoom = 928,
    SunGatlingPuff = 929, GatlingDoomScaredy = 930, ObsidianWallNut = 931, GoldThreeTorch = 932, UltimateCactus = 933,
    SolarCabbage = 934, IFVPumpkin = 935, SolarPot = 936, LaserUmbrella = 937, GoldHypnoDoom = 938,
    // Fusions.
    PeaSunFlower = 1000, Cherryshooter = 1001, SunBomb = 1002, CherryNut = 1003, PeaNut = 1004,
    SuperCherryShooter = 1005, SunNut = 1006, PeaMine = 1007, DoubleCherry = 1008, SunMine = 1009, PotatoNut = 1010,
    PeaChomper = 1011, NutChomper = 1012, SuperChomper = 1013, SunChomper = 1014, PotatoChomper = 1015,
    CherryChomper = 1016, CherryGatling = 1017, PeaPuff = 1018, DoublePuff = 1019, IronPea = 1020, PuffNut = 1021,
    HypnoPuff = 1022, HypnoFume = 1023, ScaredyHypno = 1024, ScaredFume = 1025, SuperHypno = 1026, TallNut = 1027,
    TallNutFootball = 1028, IronNut = 1029, DoubleShooer = 1030, SunShroom = 1031, GatlingPea = 1032, TwinFlower = 1033,
    SnowPeaShooter = 1034, IcePuff = 1035, SmallIceShroom = 1036, IceFumeShroom = 1037, IceScaredyShroom = 1038,
    TallIceNut = 1039, IceDoom = 1040, IceHypno = 1041, ScaredyDoom = 1042, DoomFume = 1043, PuffDoom = 1044,
    HypnoDoom = 1045, SuperFume = 1046, ThreeSquash = 1047, CaltropNut = 1048, Jalakelp = 1049, Squashkelp = 1050,
    Threekelp = 1051, SuperTorch = 1052, JalaTorch = 1053, JalaSquash = 1054, ThreeTorch = 1055, KelpTorch = 1056,
    FireSquash = 1057, DarkThreePeater = 1058, SquashTorch = 1059, SpikeRock = 1060, TorchSpike = 1061,
    JalaSpike = 1062, SquashSpike = 1063, ThreeSpike = 1064, GatlingPuff = 1065, SuperKelp = 1066, CattailPlant = 1067,
    IceCattail = 1068, FireCattail = 1069, GloomShroom = 1070, FireGloom = 1071, IceGloom = 1072, TallFireNut = 1073,
    IceSpikeRock = 1074, FireSpikeRock = 1075, SeaCactus = 1076, SeaSunShroom = 1077, SeaLantern = 1078,
    LanternCactus = 1079, LanternBlover = 1080, LanternStar = 1081, CactusBlover = 1082, SeaStarfruit = 1083,
    StarBlover = 1084, CacstusStar = 1085, SeaBlover = 1086, LanternPumpkin = 1087, CactusPumpkin = 1088,
    StarPumpkin = 1089, SplitPea = 1090, BlowerPumpkin = 1091, MagnetPumpkin = 1092, MagnetStar = 1093,
    JackboxStar = 1094, PickaxeStar = 1095, IronStar = 1096, IronPumpkin = 1097, JackboxPumpkin = 1098,
    PickaxePumpkin = 1099, LanternMagnet = 1100, SeaMagnet = 1101, MagnetBlover = 1102, MagnetCactus = 1103,
    SuperStar = 1104, DoubleSnow = 1105, SnowGatling = 1106, SnowSplit = 1107, CherrySplit = 1108, SniperPea = 1109,
    SuperPumpkin = 1110, SunCabbage = 1111, CabbagePot = 1112, CornCabbage = 1113, CornPot = 1114, CornUmbrella = 1115,
    WinterMelon = 1116, GarlicCorn = 1117, GarlicCabbage = 1118, GarlicMelon = 1119, CobCannon = 1120, CornMelon = 1121,
    FireCannon = 1122, IceCannon = 1123, CabbageMelon = 1124, MelonPot = 1125, SuperMelon = 1126, GarlicUmbrella = 1127,
    CabbageUmbrella = 1128, MachineNut = 1129, GarlicPot = 1130, MelonUmbrella = 1131, MelonCannon = 1132,
    UmbrellaPot = 1133, SilverCabbage = 1134, GoldCabbage = 1135, SilverPot = 1136, GoldPot = 1137, SilverCorn = 1138,
    GoldCorn = 1139, TwinMarigold = 1140, SilverMelon = 1141, GoldMelon = 1142, SilverUmbrella = 1143,
    GoldUmbrella = 1144, SilverGarlic = 1145, GoldGarlic = 1146, HypnoNut = 1147, SuperUmbrella = 1148,
    FireMelon = 1149, GoldMagnet = 1150, SuperMachineNut = 1151, IronPuff = 1152, SplitPuff = 1153, SunMagnet = 1154,
    FireCaltrop = 1155, Firekelp = 1156, HypnoMagnet = 1157, MagnetFume = 1158, IronFume = 1159, HelmetFume = 1160,
    BigGatling = 1161, CherryMine = 1162, JalaMine = 1163, CherryPumpkin = 1164, SuperSnowGatling = 1165,
    CherryMagnet = 1166, FireSniper = 1167, SuperGatling = 1168, BigPumpkin = 1169, PotatoPuff = 1170,
    ScaredyPotato = 1171, GarlicFume = 1172, ObsidianJalapeno = 1173, BigChomper = 1174, BigSeaShroom = 1175,
    HypnoBlover = 1176, Twinshulk = 1177, CherryTorch = 1178, CherryJalapeno = 1179, IceCaltrop = 1180,
    GarlicBlover = 1181, IceTorch = 1182, StarPuff = 1183, SunPot = 1184, LanternUmbrella = 1185, CactusUmbrella = 1186,
    SilverSunflower = 1187, GoldSunflower = 1188, IceNut = 1189, PotatoPumpkin = 1190, DoomCactus = 1191,
    DoomChomper = 1192);

/// The size of a table indexed by `PlantType`.
inline constexpr int kPlantTypeSlots = 2048;
