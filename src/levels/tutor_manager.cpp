/*
 * Runs the lesson of a level as a coroutine that shows text, sets up plants and zombies, and waits
 * for the player. FirstFrame starts Teach, which picks the lesson by board level, awaits it to its
 * end and then calls TutorOver to let the waves come. The helpers at the top carry the lessons:
 * the waits are built on Until, the planting on Sow and ClearPlant. A lesson keeps its current
 * target in missionPlant or missionZombie, and a reference that has turned null means the target
 * is gone.
 */
#include "levels/tutor_manager.h"

#include <map>

#include "app/game_app.h"
#include "board/board.h"
#include "board/create_zombie.h"
#include "board/lawnf.h"
#include "input/bucket.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/mouse.h"
#include "plants/core/create_plant.h"
#include "plants/core/plant.h"
#include "zombies/core/zombie.h"

COMPONENT(TutorManager, Component);

namespace {

using enum PlantType;
using Cells = std::initializer_list<Cell>;

// How long the text of an open task is shown, not a time limit. The wait that follows goes on
// after these 60 seconds until its own condition holds.
constexpr float kUntilDone = 60;

void Say(std::string_view text, float seconds) { InGameText::Show(text, seconds, true); }

void SayGoodbye() { Say("种植更多的植物，抵御僵尸的入侵吧！", 5); }

/// From the next frame on, and only while the battle runs.
template <class Test>
Sequence Until(Test done) {
  // The test comes after the first wait, so plants and zombies made just before the call have a
  // frame to settle. InGame() is asked first, so a test that counts time does not advance while
  // the battle stands still.
  do {
    co_await NextFrame();
  } while (!GameAPP::InGame() || !done());
}

// The closure owns its copy of the remaining time, and Until takes it by value, so it lives on in
// the coroutine after this function has returned. With frames of 0.5 seconds, Linger(3) ends on
// the sixth running frame.
Sequence Linger(float seconds) {
  return Until([seconds]() mutable { return (seconds -= Clock::Delta()) <= 0; });
}

/// Says it, and leaves time to read it.
Sequence Tell(std::string_view text, float seconds) {
  Say(text, seconds);
  co_await Linger(seconds);
}

// A plant that stood there before the question counts too, so a wait on it can end on its first
// running frame.
bool Grows(PlantType kind) { return Lawnf::GetPlantCount(kind) > 0; }

Sequence UntilGrows(PlantType kind) {
  return Until([kind] { return Grows(kind); });
}

Sequence UntilNoEnemy() {
  return Until([] { return Board::Instance->enermyCount <= 0; });
}

void ClearPlant(Cells cells) {
  for (const auto [column, row] : cells) {
    for (const auto plant : Lawnf::Get1x1Plants(column, row)) plant->Die();
  }
}

/// Returns the last one planted.
Ref<Plant> Sow(PlantType kind, Cells cells) {
  // Stays null for an empty list. Sow does not clear the cells, which lets a lesson plant onto
  // what already grows there.
  Ref<Plant> plant;
  for (const auto [column, row] : cells) plant = CreatePlant::SetPlant(column, row, kind);
  return plant;
}

// Clears all the cells before planting the first. A cell listed several times thus keeps all its
// plants; clearing cell by cell would kill the ones just planted.
Ref<Plant> Replant(PlantType kind, Cells cells) {
  ClearPlant(cells);
  return Sow(kind, cells);
}

void SetMissionCard(int theColumn, int theRow, PlantType theSeedType) {
  Lawnf::SetDroppedCard({Mouse::GetBoxXFromColumn(theColumn), Mouse::GetBoxYFromRow(theRow)}, theSeedType);
}

void DropFertilizer(Ref<Plant> plant) {
  // Callers pass on the result of Replant unchecked, so a plant that is missing means no item and
  // no sound.
  if (!plant) return;
  Place("Items/Fertilize/Ferilize", {.parent = Board::Instance->node, .at = plant->node->Position()});
  GameAPP::PlaySound(Sound::Prize);
}

bool IsFertilizer(Ref<Node> item) { return item->name == "Ferilize"; }

// Fertiliser carries a Bucket component too and is told apart by its node name. An item in the
// hand counts whatever its itemType, while one in the board's tree must be of type Bucket.
bool BucketLiesAbout() {
  const auto items = Board::Instance->node->GetAllInTree<Bucket>();
  const auto held = Mouse::Instance->theItemOnMouse;
  return (held && held->Get<Bucket>() && !IsFertilizer(held)) || items.FirstWhere([](Ref<Bucket> item) {
    return item->itemType == BucketType::Bucket && !IsFertilizer(item->node);
  });
}

/// One lies about, is carried or is being poured, or the dispenser, which comes with the win of level 12, hands one out
/// now and then. A fertiliser left lying goes off.
bool FertilizerToHand() {
  // Once level 12 is won this is true at all times, so the waits that give up for lack of
  // fertiliser then end only through their other conditions.
  constexpr int kDispenserLevel = 12;
  return GameAPP::advLevelCompleted[kDispenserLevel] ||
         Board::Instance->node->GetAllInTree<Bucket>().FirstWhere(
             [](Ref<Bucket> item) { return !item->IsDoomed() && IsFertilizer(item->node); });
}

}  // namespace

void TutorManager::FirstFrame() { Start(Teach()); }

Sequence TutorManager::Teach() {
  // Levels without an entry, such as 5, get no lesson and go straight on to TutorOver.
  static const std::map<int, Sequence (TutorManager::*)()> kLessons = {
      {1, &TutorManager::TutorUpdate1},   {4, &TutorManager::TutorUpdate4},   {7, &TutorManager::TutorUpdate7},
      {8, &TutorManager::TutorUpdate8},   {10, &TutorManager::TutorUpdate10}, {13, &TutorManager::TutorUpdate13},
      {15, &TutorManager::TutorUpdate15}, {22, &TutorManager::TutorUpdate22}, {24, &TutorManager::TutorUpdate24},
      {30, &TutorManager::TutorUpdate30}, {35, &TutorManager::TutorUpdate35}, {42, &TutorManager::TutorUpdate42},
  };
  const int id = GameAPP::theBoardLevel;
  // Holds everything back until the first frame in which the battle runs. Without it the first
  // text would be shown at once, since a lesson's opening Say does not wait.
  co_await Linger(0);
  if (kLessons.contains(id)) co_await (this->*kLessons.at(id))();
  TutorOver();
}

// Reached after each lesson, also after one that ended early, because an early co_return leaves
// only the lesson and not Teach.
void TutorManager::TutorOver() {
  Board::Instance->boardTag.isTutor = false;
  Board::Instance->newZombieWaveCountDown = 5;
  Destroy(this);
}

Sequence TutorManager::TutorUpdate1() {
  co_await Tell("欢迎来到Quillmere。", 3);
  co_await Tell("这里有着许多有趣的新植物和新玩法。", 4);
  co_await Tell("让我们先从资源获取开始吧！", 3);
  Say("请先种下一株向日葵。", kUntilDone);
  co_await UntilGrows(SunFlower);
  Say("向日葵是很重要的生产植物，未来的阳光资源都靠她了！\n现在，试着把豌豆种到向日葵上", kUntilDone);
  co_await UntilGrows(PeaSunFlower);
  // Gives three pea cards, in columns 4 to 6 of row 2, for the fusion asked for next.
  for (int column = 4; column <= 6; ++column) SetMissionCard(column, 2, Peashooter);
  GameAPP::PlaySound(Sound::Prize);
  Say("很好，你已经学会了Quillmere最基础的操作！\n现在试试融合一个机枪射手！在豌豆上不断种豌豆就好！", 600);
  co_await UntilGrows(GatlingPea);
  Say("干得不错！种植更多的植物，抵御僵尸的入侵吧！", 5);
}

Sequence TutorManager::TutorUpdate4() {
  co_await Tell("恭喜你解锁了手套，这是非常重要的道具", 4);
  co_await Tell("使用手套可以挪动植物，也可以使用手套挪动植物进行融合", 5);
  missionPlant = Replant(TwinFlower, {{9, 2}});
  Replant(CherryNut, {{5, 2}});
  Say("现在试试将这个双子向日葵移动到坚果后面去", kUntilDone);
  // A player who has skipped ahead in the level list has no glove yet.
  const bool hasGlove = GameAPP::advLevelCompleted[3];
  // The nut stands in column 5, so column 4 or less is behind it; a move from 9 to 6 does not end
  // the wait. Without a glove, or once the plant is lost, it ends on the next running frame.
  co_await Until([&] { return !hasGlove || !missionPlant || missionPlant->thePlantColumn <= 4; });
  // The condition is the whole of missionPlant && hasGlove, as && binds tighter than the
  // conditional. Praise is for a plant that still lives and a player who could move it.
  missionPlant&& hasGlove ? Say("你已经学会使用手套了！种植更多的植物，抵御僵尸的入侵吧！", 5) : SayGoodbye();
}

Sequence TutorManager::TutorUpdate7() {
  co_await Tell("礼盒，能开出全部的基础植物", 6);
  missionPlant = Replant(DoubleShooer, {{1, 2}});
  Say("现在试试将礼盒放到这个双发射手上", kUntilDone);
  // Ends when the double shooter is gone, whether the gift box replaced it or something else
  // removed it.
  co_await Until([this] { return !missionPlant; });
  co_await Tell("你已经学会了如何使用礼盒！让我们进行下一步吧！", 3);
  // Rows count from 0, so row 0 is the lane that the text calls 1.
  missionZombie = CreateZombie::SetZombie(0, ZombieType::CherryPaperZombie);
  SetMissionCard(4, 2, CherryNut);
  Say("注意看1路有一个樱桃读报僵尸！用樱桃坚果防御他的子弹吧！", 5);
  co_await Until([this] { return !missionZombie; });
  Say("干得好！种植更多的植物，抵御僵尸的入侵吧！", 5);
}

Sequence TutorManager::TutorUpdate8() {
  co_await Tell("你是否想过把僵尸的装备放到植物身上？", 4);
  missionZombie = CreateZombie::SetZombie(0, ZombieType::BucketNutZombie);
  SetMissionCard(1, 2, PeaMine);
  SetMissionCard(2, 2, PeaMine);
  SetMissionCard(3, 2, PotatoNut);
  Say("击败1路这个铁桶坚果僵尸！注意不要使用樱桃炸弹和大嘴花！", kUntilDone);
  // The task changes as soon as the zombie begins to die, without waiting for its body to
  // disappear.
  co_await Until([this] {
    return !missionZombie || missionZombie->beforeDying || missionZombie->theStatus == ZombieStatus::Dying;
  });
  Say("点击僵尸掉落的铁桶，放到豌豆射手或者坚果墙上吧！", kUntilDone);
  const auto armed = [] { return Grows(IronPea) || Grows(IronNut); };
  // A missing bucket counts as lost only once the zombie is gone too, because until then it may
  // still drop one.
  co_await Until([&] { return armed() || (!missionZombie && !BucketLiesAbout()); });
  if (armed()) co_await Tell("铁系植物！你前期的好伙伴！", 3);
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate10() {
  co_await Tell("小喷菇是黑夜里十分重要的植物", 4);
  Replant(SmallPuff, {{2, 2}, {2, 2}, {2, 2}});
  co_await Tell("一个格子里可以放3个小喷菇", 4);
  // Sow rather than Replant, since the sunflower has to go onto the three puffs and clearing the
  // cell would remove them.
  Sow(SunFlower, {{2, 2}});
  co_await Tell("往小喷菇聚落里面融合可以直接得到3个小喷菇的融合体", 4);
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate13() {
  co_await Tell("你解锁了肥料，定期在地图左上角出现", 4);
  co_await Tell("肥料可以让阳光菇立即长大", 4);
  co_await Tell("可以让大嘴花立即吞咽", 4);
  co_await Tell("总之肥料总是可以让植物进入下一阶段", 4);
  DropFertilizer(Replant(WallNut, {{2, 2}}));
  Say("这里有一个坚果墙，试试给他肥料会有什么效果", kUntilDone);
  // Besides success, this ends when no wall nut is left to feed or no fertiliser is left to feed
  // it with.
  co_await Until([] { return Grows(TallNut) || !Grows(WallNut) || !FertilizerToHand(); });
  if (!Grows(TallNut)) co_return SayGoodbye();
  co_await Tell("肥料可以充当紫卡的作用，直接升级一些植物", 4);

  missionPlant = Replant(NutChomper, {{3, 2}});
  // Wounds the plant first, so that the healing can be seen and healed() does not hold from the
  // start.
  if (missionPlant) missionPlant->TakeDamage(3999);
  DropFertilizer(missionPlant);
  Say("现在试试用肥料点击这个大嘴坚果", kUntilDone);
  const auto healed = [this] {
    return missionPlant && missionPlant->thePlantHealth >= missionPlant->thePlantMaxHealth;
  };
  co_await Until([&] { return !missionPlant || healed() || !FertilizerToHand(); });
  // Asked again because the wait also ends when the plant or the fertiliser is lost.
  if (healed()) co_await Tell("肥料可以给植物回满血", 4);
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate15() {
  co_await Tell("让我们来看看寒冰系的新功能：冻结值", 4);
  Board::Instance->showZombieHealth = true;
  Replant(SnowPeaShooter, {{3, 1}, {4, 1}});
  Replant(IceFumeShroom, {{5, 2}, {6, 2}});
  Replant(IceScaredyShroom, {{3, 3}, {4, 3}});
  for (int row = 1; row <= 3; ++row) CreateZombie::SetZombie(row, ZombieType::ConeZombie, 9);
  Say("寒冰类植物的攻击都会附带冻结值\n当冻结值满时僵尸会被冻结并清空冻结值，冻结的僵尸受到寒冰类子弹的伤害都将x4",
      kUntilDone);
  co_await UntilNoEnemy();
  Board::Instance->showZombieHealth = false;
  co_await Tell("僵尸的冻结值上限会随着冻结次数的增加而增加", 4);
  // The same six cells that were planted above, so the demonstration leaves none of its plants
  // behind. A change to either list needs the other changed too.
  ClearPlant({{3, 1}, {5, 2}, {3, 3}, {4, 1}, {6, 2}, {4, 3}});
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate22() {
  constexpr int kHealth = 1000000;
  Replant(Threekelp, {{1, 2}, {1, 3}, {2, 2}, {2, 3}});
  co_await Tell("水草子弹是水路中最强大的子弹", 4);
  Board::Instance->showZombieHealth = true;
  missionZombie = CreateZombie::SetZombie(2, ZombieType::SubmarineZombie);
  // Raises the maximum along with the health, so the zombie counts as unhurt at the start.
  if (missionZombie) missionZombie->theHealth = missionZombie->theMaxHealth = kHealth;
  Say("让我们来看看这个一百万血的机械海豚僵尸是怎么被轻松干掉的", 4);
  co_await Until([this] { return !missionZombie; });
  Board::Instance->showZombieHealth = false;
  co_await Tell("水草子弹命中水里的僵尸会造成额外的百分比伤害\n击中30次以上会直接秒杀僵尸！", 4);
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate24() {
  co_await Tell("让我们来看看僵尸的一种新状态：红温", 4);
  Board::Instance->showZombieHealth = true;
  Sow(JalaSpike, {{9, 0}});
  Replant(Caltrop, {{9, 1}});
  Replant(Peashooter, {{1, 0}, {1, 1}});
  for (int row = 0; row <= 1; ++row) CreateZombie::SetZombie(row, ZombieType::NormalZombie, 9);
  Say("当僵尸处于红温状态时会额外受到50%的伤害", 4);
  co_await UntilNoEnemy();
  Board::Instance->showZombieHealth = false;
  Sow(CherrySplit, {{1, 0}});
  // Alternates between rows 0 and 1, which makes 15 zombies in each.
  for (int i = 0; i < 30; ++i) CreateZombie::SetZombie(i % 2, ZombieType::NormalZombie, 9);
  Say("红温的僵尸死亡时会对附近的僵尸造成100点伤害并传递红温效果", 4);
  co_await UntilNoEnemy();
  SayGoodbye();
}

Sequence TutorManager::TutorUpdate30() {
  co_await Tell("路灯花在这里发挥着强大的作用", 4);
  co_await Tell("让我们来看看路灯花的新系统：光照系统", 4);
  Replant(Plantern, {{2, 1}});
  co_await Tell("路灯花会以自己为中心3x3范围的格子提供1点光照等级", 5);
  Replant(LanternCactus, {{1, 1}});
  co_await Tell("路灯花的融合植物在路灯花的影响下会变得更加强大", 4);
  // These three cells all touch {1, 5}, so by the rule told above the cactus there gets 3 points
  // of light, against 1 for the cactus at {1, 1}.
  Replant(Plantern, {{2, 4}, {2, 5}, {1, 4}});
  Replant(LanternCactus, {{1, 5}});
  Replant(Blower, {{6, 0}});
  // Steps from row 1 to row 5, the rows of the two cactuses to be compared.
  for (int row = 1; row <= 5; row += 4) CreateZombie::SetZombie(row, ZombieType::NormalZombie);
  co_await Tell("光照越高，植物就越强，一般的光系植物在3点光照等级达到最强状态", 15);
  Say("光系植物在路灯花的影响下会变得更加强大，种植更多的植物，抵御僵尸的入侵吧！", 5);
}

Sequence TutorManager::TutorUpdate35() {
  co_await Tell("让我们来看看磁力菇带来的新系统\n磁力系统", 5);
  Replant(Blower, {{9, 0}});
  Replant(PlantType::Magnetshroom, {{1, 0}, {2, 1}});
  co_await Tell("如果一株磁性植物周围8格有另一株磁性植物\n则称两个植物处于同一个磁力系统中，并且中间会有白线连接", 12);
  Replant(SeaMagnet, {{1, 2}, {2, 3}});
  co_await Tell("同一个磁力系统中的植物是可以无限多的\n只需任意一株植物满足要求都可以纳入系统中", 12);
  ClearPlant({{3, 3}, {4, 4}});
  // Each new magnet touches the one before at a corner: {2, 3}, {3, 4}, {4, 5}. That keeps the
  // chain whole.
  Sow(MagnetStar, {{3, 4}, {4, 5}});
  co_await Tell("只要磁力链没有断开，都看成在是同一个磁力系统中", 12);
  ClearPlant({{6, 3}, {7, 4}});
  Replant(Blower, {{9, 0}});
  // Column 6 is two away from the nearest magnet in column 4, so this pair forms a system of its
  // own.
  Sow(MagnetCactus, {{6, 4}});
  Sow(PlantType::Magnetshroom, {{7, 5}});
  co_await Tell("但是如果没有相连，那就是另一个磁力系统", 6);
  // Closes the gap: {4, 3} touches {3, 4}, and {5, 3} touches {6, 4}.
  Replant(SeaMagnet, {{4, 3}, {5, 3}});
  co_await Tell("你可以在中间补充一些植物将两个系统连起来", 6);
  Say("部分植物如超级杨桃等会受到磁力系统的影响\n种植更多的植物，抵御僵尸的入侵吧！", 5);
}

Sequence TutorManager::TutorUpdate42() {
  constexpr int kRows = 5;
  const auto board = Board::Instance;
  co_await Tell("让我们来看看金盏花带来的新系统\n金钱系统", 5);
  Replant(Pot, {{2, 2}});
  // Sown onto the pot just placed; Replant would clear the pot away first.
  Sow(Marigold, {{2, 2}});
  co_await Tell("种植金盏花会在屏幕左下角启用钱币", 5);

  for (int row = 0; row < kRows; ++row) CreateZombie::SetZombie(row, ZombieType::NormalZombie, 8);
  Replant(Pot, {{2, 1}});
  Sow(SilverCabbage, {{2, 1}});
  board->theMoney = SaturatingAdd(board->theMoney, 1000);
  Say("赚的钱可以对银植物升级\n点击屏幕左下角的咖啡豆，对卷心菜使用吧", kUntilDone);
  // Losing the silver cabbage also ends the wait, as there is then nothing to upgrade.
  co_await Until([] { return Grows(GoldCabbage) || !Grows(SilverCabbage); });
  if (!Grows(GoldCabbage)) co_return SayGoodbye();
  Say("升级时植物会释放一次大招，给予金植物也可以释放大招\n同时每次花钱都能赠送阳光！", 5);
  co_await Linger(4);

  for (int row = 0; row < kRows; ++row) {
    Sow(GoldPot, {{3, row}});
    Sow(GoldCorn, {{3, row}});
  }
  for (int i = 0; i < 5; ++i) CreateZombie::SetZombie(2, ZombieType::RedGargantuar, 9);
  // Caps the difficulty before the last fight: 5 becomes 4, while 2 stays 2.
  GameAPP::difficulty = std::min(GameAPP::difficulty, 4);
  board->theMoney = SaturatingAdd(board->theMoney, 4000);
  Say("在金盆上给植物释放大招时会根据花费联动其他金盆上的植物释放大招\n现在试试给金玉米投手释放大招", kUntilDone);
  co_await UntilNoEnemy();
  for (int row = 0; row < kRows; ++row) ClearPlant({{3, row}});
  SayGoodbye();
}
