// The plants that open and become something else.

#include "engine/render/camera.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/tools.h"
#include "plants/core/mix_data.h"
#include "plants/core/plant_kit.h"
#include "plants/core/present.h"

namespace {

// Shared by the two subclasses of this file that leave a cloud here; the Imitater also adds it to
// `Ground()`, so its card appears half a unit above the ground point.
constexpr Vec2 kHeart{0, 0.5f};

/// What a gift may hold in a vase duel. A kind listed twice is twice as likely.
PlantType DrawDuelKind() {
  using enum PlantType;
  // clang-format off
  static constexpr PlantType pvpPlants[] = {
      DoomChomper, CaltropNut, DoomCactus, BigSeaShroom, UltimatePumpkin, PotatoMine, CherryJalapeno, IceCaltrop,
      GoldMagnet, BigGatling, CherryMine, JalaMine, CherryPumpkin, SuperSnowGatling, CherryMagnet, FireSniper,
      SuperGatling, BigPumpkin, PotatoPuff, ScaredyPotato, GarlicFume, ObsidianJalapeno, BigChomper, Twinshulk,
      CherryTorch, UltimatePotatoNut, CattailLour, UltimateBigGatling, SuperHypnoDoom, SunGatlingPuff,
      GatlingDoomScaredy, GoldMagnet, SmallPuff, SwordStar, CattailGirl, Jalakelp, Squashkelp, Threekelp, KelpTorch,
      SuperKelp, IceCattail, FireCattail, Present, DoomGatling, UltimateMelon, PeaSunFlower, Cherryshooter, CherryNut,
      PeaNut, SuperCherryShooter, SuperKelp, SunNut, PeaMine, DoubleCherry, SunMine, PotatoNut, SuperChomper,
      CherryGatling, PeaPuff, DoublePuff, IronPea, PuffNut, HypnoPuff, HypnoFume, ScaredyHypno, ScaredFume, SuperHypno,
      TallNutFootball, IronNut, DoubleShooer, GatlingPea, SnowPeaShooter, IcePuff, SmallIceShroom, IceFumeShroom,
      IceScaredyShroom, TallIceNut, IceHypno, ScaredyDoom, DoomFume, PuffDoom, HypnoDoom, SuperFume, ThreeSquash,
      SuperTorch, JalaTorch, JalaSquash, ThreeTorch, FireSquash, DarkThreePeater, SquashTorch, SpikeRock, TorchSpike,
      JalaSpike, SquashSpike, ThreeSpike, GatlingPuff, GloomShroom, FireGloom, IceGloom, TallFireNut, IceSpikeRock,
      FireSpikeRock, LanternCactus, LanternStar, StarBlover, CacstusStar, SplitPea, MagnetStar, JackboxStar, IronStar,
      PickaxePumpkin, LanternMagnet, MagnetCactus, SuperStar, DoubleSnow, SnowGatling, SnowSplit, CherrySplit,
      SniperPea, SuperPumpkin, SunCabbage, CornCabbage, CornUmbrella, WinterMelon, GarlicCorn, GarlicCabbage,
      GarlicMelon, CornMelon, CabbageMelon, SuperMelon, GarlicUmbrella, CabbageUmbrella, MachineNut, MelonUmbrella,
      SilverCabbage, GoldCabbage, SilverCorn, GoldCorn, SilverMelon, GoldMelon, SilverGarlic, GoldGarlic, SuperUmbrella,
      UltimateGatling, UltimateTorch, UltimateChomper, UltimateFume, SuperSunNut, ObsidianSpike, DoomGatling,
      SnowGatlingPuff, UltimateStar, UltimateGloom, UltimateTallNut, UltimateMelon, EmeraldUmbrella, HypnoQueen,
      SuperThreePeater, UltimateBlover, GarlicUltimateChomper, CherryUltimatePumpkin, RedEmeraldUmbrella, UltimateHypno,
      FireMelon, SuperMachineNut, IronPuff, SplitPuff, SunMagnet, FireCaltrop, Firekelp, HypnoMagnet, MagnetFume,
      IronFume, HelmetFume, Squalour, CherryChomper, EndoFlameGirl, Hamburger, ElectricOnion, IceBean, GoldThreeTorch,
      UltimateCactus, SolarCabbage, IFVPumpkin, SolarPot, LaserUmbrella, IceTorch, StarPuff, SunPot, LanternUmbrella,
      CactusUmbrella, SilverSunflower, GoldSunflower, IceNut, PotatoPumpkin};
  // clang-format on
  return Random::Pick(pvpPlants);
}

// Relies on the base kinds holding the numbers from 0 up to, but not including, the count, since
// the loop counter is cast straight to a kind.
List<PlantType> BaseKinds() {
  List<PlantType> kinds;
  for (int kind = 0; kind < GameAPP::基础卡数量; ++kind) kinds.push_back(static_cast<PlantType>(kind));
  return kinds;
}

void RefillGlove() {
  const auto glove = GloveMgr::Instance;
  // A glove that is already at `fullCD` gets no message, so the text shows just when the glove was
  // really refilled.
  if (!glove || glove->CD == glove->fullCD) return;
  glove->CD = glove->fullCD;
  InGameText::Show("立即冷却手套完毕", 2);
}

}  // namespace

COMPONENT(Present, Plant, EVENT(AnimEvent));

void Present::FirstFrame() {
  Plant::FirstFrame();
  if (!buff) anim->Play("idle");
}

void Present::AnimEvent() {
  // An event that arrives while the gift is dying is dropped; it would otherwise yield a second
  // plant.
  if (dying) return;
  Emit(Particle::RandomCloud, {0, 0.3f});
  // The draw and the planting below still read the board, column and row of this object, so `Die`
  // must not free it at once.
  Die();
  board->isEveStarted ? SuperRandomPlant() : RandomPlant();
}

// An occupant decides the draw first, through `DrawPartner`. Without one, the super random mode
// draws from nearly all kinds, and other modes from the base kinds that suit the cell.
void Present::RandomPlant() {
  const std::optional<PlantType> partner = DrawPartner();
  if (!partner && board->boardTag.isSuperRandom) return SuperRandomPlant();
  const PlantType kind = partner ? *partner : DrawBaseKind();
  // Two extras and the planting below make three SmallPuffs. A failed extra is ignored; the last
  // placement alone decides on the refund.
  for (int extra = 0; kind == PlantType::SmallPuff && extra < 2; ++extra) {
    CreatePlant::SetPlant(thePlantColumn, thePlantRow, kind);
  }
  if (!CreatePlant::SetPlant(thePlantColumn, thePlantRow, kind)) Refund();
}

/// None when the cell has no occupant. When nothing fuses with the occupant, a kind that does not.
std::optional<PlantType> Present::DrawPartner() const {
  List<PlantType> pool = BaseKinds();
  std::optional<PlantType> chosen;
  // Plants for which `SharesCell` holds are not occupants and are skipped. The pool is not
  // refilled between occupants, and a later occupant's draw replaces an earlier one.
  for (const auto plant : CellPlants()) {
    while (!plant->SharesCell() && !pool.empty()) {
      chosen = Random::Pick(pool);
      // The occupant goes first because `Find` takes the standing plant, then the placed one;
      // swapped, the one-way recipes would be missed. If WallNut is drawn for a SunFlower, SunNut
      // is found and the loop ends.
      if (MixData::data.Find(plant->thePlantType, *chosen)) break;
      // Dropping the failed kind keeps it from being drawn again and bounds the loop: once the
      // pool is empty, `chosen` is the last kind that failed.
      pool.Remove(*chosen);
    }
  }
  return chosen;
}

PlantType Present::DrawBaseKind() const {
  List<PlantType> pool = BaseKinds();
  // Keeps water kinds for open water and the others for everything else. A water cell with a lily
  // pad counts as land here.
  std::erase_if(pool, [this](PlantType kind) { return TypeMgr::IsWaterPlant(kind) != OnOpenWater(); });
  return Random::Pick(pool);
}

void Present::SuperRandomPlant() {
  if (board->boardTag.isHappyRandom) return HappyRandomPlant();
  const PlantType kind = DrawAnyKind();
  // The draw favours land kinds even over water, so they need a pad first. Where a pad exists,
  // `OnOpenWater` is false and none is added.
  if (OnOpenWater()) CreatePlant::SetPlant(thePlantColumn, thePlantRow, PlantType::LilyPad);
  for (int extra = 0; CreatePlant::IsPuff(kind) && extra < 2; ++extra) {
    CreatePlant::SetPlant(thePlantColumn, thePlantRow, kind);
  }
  if (!CreatePlant::SetPlant(thePlantColumn, thePlantRow, kind, {.isFreeSet = true})) Refund();
}

PlantType Present::DrawAnyKind() const {
  using enum PlantType;
  List<PlantType> pool = EnumValues<PlantType>();
  std::erase_if(pool, [this](PlantType kind) {
    return kind == Nothing || !GameAPP::plantPrefab[kind] || Lawnf::PresentLim(kind) ||
           (board->boardTag.isTowerDefence && TowerLim(kind));
  });
  // A copy, because the redraw for puffs further down needs the pool with its water kinds.
  List<PlantType> landKinds = pool;
  std::erase_if(landKinds, TypeMgr::IsWaterPlant);

  PlantType kind = board->boardTag.pvpScaryPot ? DrawDuelKind() : MixData::GetRandomNumberInNumbers(landKinds);
  // Matters for the duel list, which names water kinds such as Jalakelp and is not filtered by the
  // pool. `landKinds` itself holds none.
  if (TypeMgr::IsWaterPlant(kind)) kind = MixData::GetRandomNumberInNumbers(landKinds);
  // These come in threes, so they are made rarer.
  if (OneOf(kind, PeaPuff, DoublePuff, SplitPuff, GatlingPuff) && Random::OneIn(2)) {
    // Half of these draws are replaced, so a kind that comes up once in 200 is kept about once in
    // 400. The redraw may still land on one of the four.
    kind = MixData::GetRandomNumberInNumbers(pool);
  }
  return kind;
}

void Present::HappyRandomPlant() {
  if (Random::OneIn(6)) RefillGlove();
  // Drawn once, before any planting, so that all three puffs get the same level.
  const int level = Lawnf::GetRandomPlantLevel();
  const PlantType kind = Lawnf::GetHappyRandomPlantType();
  if (OnOpenWater()) CreatePlant::SetPlant(thePlantColumn, thePlantRow, PlantType::LilyPad);
  for (int extra = 0; CreatePlant::IsPuff(kind) && extra < 2; ++extra) {
    SetLevelPlant(thePlantColumn, thePlantRow, kind, level);
  }
  if (!SetLevelPlant(thePlantColumn, thePlantRow, kind, level)) Refund();
}

// Upgrades just what was really planted. The result tells the caller whether the cell took the
// plant, which decides on the refund.
bool Present::SetLevelPlant(int theColumn, int theRow, PlantType theSeedType, int level) {
  const Ref<Plant> plant = CreatePlant::SetPlant(theColumn, theRow, theSeedType, {.isFreeSet = true});
  if (plant) plant->Upgrade(level, true);
  return static_cast<bool>(plant);
}

// Kinds that `DrawAnyKind` leaves out on tower defence boards; elsewhere this list has no effect.
bool Present::TowerLim(PlantType theSeedType) {
  using enum PlantType;
  return OneOf(theSeedType, HypnoShroom, Wheat, HypnoEmperor, UltimateFume, HypnoQueen, HypnoPuff, HypnoFume,
               ScaredyHypno, SuperHypno, SmallIceShroom, IceHypno, PuffDoom, HypnoDoom);
}

// Turns false as soon as a pad lies on the cell, so a caller that plants one must not expect the
// same answer afterwards.
bool Present::OnOpenWater() const {
  return board->IsWater(thePlantColumn, thePlantRow) && board->boxInfos[thePlantColumn][thePlantRow].lilyNum == 0;
}

// Gives a new gift card in place of one whose plant could not be set, so the gift is not lost.
void Present::Refund() const { Lawnf::SetDroppedCard(Ground(), PlantType::Present); }

/// A gift box with a zombie in it.
class PresentZombie : public Plant {
 public:
  void FirstFrame() override {
    Plant::FirstFrame();
    anim->Play("idle");
  }
  void AnimEvent() {
    using enum ZombieType;
    if (dying) return;
    Emit(Particle::RandomCloud, kHeart);
    Die();
    const bool swims = board->IsWater(thePlantColumn, thePlantRow);
    // In water the kind is drawn from these three; on land the value `RandomPlusZombie` is handed
    // on as it is.
    const ZombieType kind = swims ? Random::Pick({NormalZombie, ConeZombie, BucketZombie}) : RandomPlusZombie;
    CreateZombie::SetZombie(thePlantRow, kind, Ground().x);
  }
};
COMPONENT(PresentZombie, Plant, EVENT(AnimEvent));

/// Turns into a free card of the plant that it shares its cell with.
class Imitater : public Present {
 public:
  void Created() override {
    Present::Created();
    attributeCountdown = 1.5f;
  }
  // Only starts the animation. The change itself waits for `AnimExplode`, which is registered as
  // an event below.
  void AttributeEvent() override { anim->SetTrigger("explode"); }
  void AnimExplode() {
    if (dying) return;
    Emit(Particle::RandomCloud, kHeart);
    Die();
    // Stays like this when no other plant qualifies, so a lone Imitater gives back its own card.
    PlantType seed = PlantType::Imitater;
    for (const auto plant : CellPlants()) {
      // There is no break, so with several matches the last one in the cell decides the card.
      if (!plant->SharesCell() && plant->thePlantType != PlantType::Imitater) seed = plant->thePlantType;
    }
    const Ref<DroppedCard> card = Lawnf::SetDroppedCard(Ground() + kHeart, seed);
    if (card && board->boardTag.isBigMap) BringIntoView(*card->node);
  }

 private:
  static void BringIntoView(Node& card) {
    const Box view = Camera::Main()->ViewBox();
    // A card that is already visible stays where it fell; one outside the view moves to its
    // centre, where the player can reach it without scrolling.
    if (!view.Contains(card.Position())) card.SetPosition(view.Center());
  }
};
COMPONENT(Imitater, Present, EVENT(AnimExplode));
