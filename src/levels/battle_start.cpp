// The banners of a battle, and what happens when the first of them ends.

#include "app/game_app.h"
#include "board/board.h"
#include "board/lawnf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "input/card_ui.h"
#include "input/in_game_text.h"
#include "input/in_game_ui_mgr.h"
#include "plants/core/plant.h"
#include "side/billiard_manager.h"
#include "zombies/core/zombie.h"

namespace {

// One row of a hint table. Level is the key type, a plain int for adventure or the enum of the
// other modes, and ShowHint casts it to int to compare. A row that gives only a level and a text
// gets 10 seconds and no cover.
template <class Level>
struct Hint {
  Level level;
  std::string_view text;
  float seconds = 10;
  bool cover = false;
};

constexpr Hint<int> kAdventureHints[] = {
    {2, "手里拿着植物时可以融合的植物会发光"},
    {3, "坚果融合后可以回满血哦"},
    {9, "高坚果作为紫卡只能放在坚果墙上"},
    {16, "毁灭大喷菇要手动点击哦"},
    {17, "橄榄帽可以放到高坚果上"},
    {18, "忧郁菇作为紫卡只能放在大喷菇上"},
    {19, "听说了吗？有的睡莲头上会长植物"},
    {24, "传说有些僵尸被刺红温了更容易受伤"},
    {26, "地刺王作为紫卡只能放在地刺上"},
    {28, "海光菇的效率似乎比阳光菇还要高"},
    {31, "木锤会送一只僵尸归西"},
};

// Most rows rely on the defaults; the long multi-line texts set their own time, 60 seconds for
// CustomMapEditor and 15 for HappyRandom, and pass cover as true.
constexpr Hint<ChallengeLevel> kChallengeHints[] = {
    {ChallengeLevel::Travel1, "超级樱桃射手+樱桃机枪射手"},
    {ChallengeLevel::Travel2, "火爆窝瓜+超级火炬"},
    {ChallengeLevel::Travel3, "魅惑菇+魅惑菇"},
    {ChallengeLevel::Travel4, "超级大喷菇+寒冰魅惑菇"},
    {ChallengeLevel::Travel5, "超级大嘴花+樱桃大嘴花"},
    {ChallengeLevel::Travel6, "小心你没见过的僵尸！"},
    {ChallengeLevel::SuperCherryShooter, "豌豆+樱桃+樱桃"},
    {ChallengeLevel::SuperChomper, "豌豆+坚果+大嘴花"},
    {ChallengeLevel::SuperHypno, "大喷菇+胆小菇+魅惑菇"},
    {ChallengeLevel::SuperFume, "大喷菇+寒冰菇+毁灭菇"},
    {ChallengeLevel::ScaredDream, "使用豌豆、双发、裂荚、机枪来传递胆小菇的子弹"},
    {ChallengeLevel::PuffTime, "这一关只能种植或融合小喷菇！"},
    {ChallengeLevel::SuperTorch, "火炬+辣椒+辣椒"},
    {ChallengeLevel::SuperKelp, "水草+窝瓜+三线"},
    {ChallengeLevel::TowerDefense, "击败僵尸以获取阳光"},
    {ChallengeLevel::TowerDefense2, "击败僵尸以获取阳光"},
    {ChallengeLevel::Shooting, "这关手套没有冷却，请放心使用"},
    {ChallengeLevel::Travel7, "超级杨桃+磁力仙人掌"},
    {ChallengeLevel::Travel8, "超级大喷菇+寒冰忧郁菇"},
    {ChallengeLevel::BigMapDay, "右键拖拽移动屏幕，滚轮缩放屏幕"},
    {ChallengeLevel::TowerDefense3, "向狙击豌豆售卖机枪来获得奖励"},
    {ChallengeLevel::Travel9, "超级南瓜+磁力三叶草"},
    {ChallengeLevel::SuperStar, "杨桃+路灯花+磁力菇"},
    {ChallengeLevel::SuperPumpkin, "仙人掌+南瓜+三叶草"},
    {ChallengeLevel::Travel10, "超级投手+蒜瓜"},
    {ChallengeLevel::Travel11, "寒冰加农炮+寒冰毁灭菇"},
    {ChallengeLevel::Travel12, "超级伞+菜伞"},
    {ChallengeLevel::SuperMelon, "西瓜+卷心菜+玉米"},
    {ChallengeLevel::SuperUmbrella, "金伞+大蒜或金蒜+伞"},
    {ChallengeLevel::GoldMagnet, "保护你的吸金磁"},
    {ChallengeLevel::Travel13, "三线+火爆辣椒x3"},
    {ChallengeLevel::TowerDefense4, "保护你的胆小菇"},
    {ChallengeLevel::TowerDefense5, "保护你的超级保龄球坚果"},
    {ChallengeLevel::TowerDefense6, "保护你的超级保龄球坚果"},
    {ChallengeLevel::Travel14, "超级魅惑菇+磁力魅惑菇"},
    {ChallengeLevel::DisMix, "抓取植物后点击自身即可拆解"},
    {ChallengeLevel::MatchThree, "完成75次配对以赢得游戏"},
    {ChallengeLevel::Travel15, "猫瓜+香蒲"},
    {ChallengeLevel::NewGarden, "使用花园中2~4行植物参战，相同类型的植物只能使用一株"},
    {ChallengeLevel::TravelAll, "3旗前临时解锁《真正的毁灭菇》《真正的樱桃炸弹》词条"},
    {ChallengeLevel::Travel16, "机枪炮台+黑曜石辣椒"},
    {ChallengeLevel::GloveZombie, "按V键切换僵尸手套来挪动僵尸"},
    {ChallengeLevel::Shooting5, "闪电洋葱不能死亡"},
    {ChallengeLevel::CustomMapEditor,
     "按Tab切换鼠标位置格子类型\n"
     "按住A(D)移动鼠标切换为草地(泥土)\n"
     "按C保存，保存的关卡会在自定义关卡生效\n"
     "在暂停菜单中点击查看词条中可以自选开启某种词条",
     60, true},
    {ChallengeLevel::Single, "WASD控制植物移动，Q植物显血，R僵尸显血\n植物碰撞道具箱视为拾取道具"},
    {ChallengeLevel::HappyRandom,
     "点击射手、投手来操控（按WASD）（僵尸显血由W调整为R）\n"
     "使用手套点击植物点击自己来升级，融合时重置植物等级，但会返还升级消耗的阳光\n"
     "阳光来源为铲植物或者击杀僵尸，礼盒前期不会开强力植物，会随关卡进程逐步解锁\n"
     "卡槽中的4个空位不定期刷新，可用于直接购买植物",
     15, true},
};

constexpr Hint<ExploreLevel> kExploreHints[] = {
    {ExploreLevel::BigGatling, "在三线射手上放置融合洋芋"},
    {ExploreLevel::BigPumpkin, "在磁力菇上放置融合洋芋"},
    {ExploreLevel::BigChomper, "在中间的大嘴花上放置融合洋芋"},
    {ExploreLevel::BigSeashroom, "在中间的海蘑菇上放置融合洋芋"},
};

// The adventure levels whose end brings each tool.
constexpr int kGloveLevel = 3, kHammerLevel = 30;

// Compares by number alone, so the caller must first pick the table that fits theBoardType: level
// 3 means one thing in the adventure table and another in the challenge one. A level without a row
// shows nothing, and the loop doesn't stop at a match, so a duplicate row would call Show twice.
template <class Level, size_t N>
void ShowHint(const Hint<Level> (&hints)[N]) {
  for (const auto& hint : hints) {
    if (static_cast<int>(hint.level) == GameAPP::theBoardLevel) InGameText::Show(hint.text, hint.seconds, hint.cover);
  }
}

// Only switches parts on. A false condition leaves them as they are, so several calls for one part
// add up like an "or", and hiding needs an explicit SetActive(false). The list is built before the
// test, so its expressions are evaluated even when wanted is false.
void ShowIf(bool wanted, std::initializer_list<Ref<Node>> parts) {
  for (const auto part : parts) {
    if (wanted) part->SetActive(true);
  }
}

}  // namespace

/// Receives the events of a banner's animation.
class AnimUIOver : public Component {
 public:
  // Board::Instance must be set by the time the banner is created, as the reference is taken once
  // and used by the handlers below.
  void Created() override { board = Board::Instance; }

  /// The battle begins.
  void Die() {
    GameAPP::theGameStatus = GameStatus::InGame;
    board->over = false;
    KillZombie();
    // The level number is only meaningful together with its mode, hence the isTravel test beside
    // it.
    if (board->boardTag.isTravel && GameAPP::theBoardLevel == static_cast<int>(SurvivalLevel::Travel2)) {
      board->allowSummonZombie = false;
    }
    Lawnf::SetMusic();
    ShowControls(*InGameUIMgr::Instance);
    ShowTools(*InGameUIMgr::Instance);
    PrepareMode();
    ShowText();
    // Comes last because the steps above still run on this component, which belongs to the node.
    Destroy(node);
  }

  /// Sends the intro's crowd away.
  void KillZombie() {
    for (const auto child : board->node->Children()) {
      const auto zombie = child->Get<Zombie>();
      // Children without a Zombie component are skipped, and the two boss types stay for the
      // battle.
      if (zombie && !OneOf(zombie->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2)) Destroy(child);
    }
  }

  void ShowText() {
    // A garden battle returns here, so its text replaces whatever the tables hold for the level.
    if (board->boardTag.isGarden) return InGameText::Show("使用花园中第1页第4行的植物参战！", 10);
    if (GameAPP::theBoardType == LevelType::Advanture) ShowHint(kAdventureHints);
    if (GameAPP::theBoardType == LevelType::Challenge) ShowHint(kChallengeHints);
    if (GameAPP::theBoardType == LevelType::Explore) ShowHint(kExploreHints);
  }

  void DieHugeWave() {
    // With this tag set, the battle is halted and time stands still while the menu opens. The menu
    // hangs under canvasUp rather than under the banner, so Die1 can remove the banner without
    // taking it along.
    if (board->boardTag.oppsiteBuff) {
      GameAPP::theGameStatus = GameStatus::Wating;
      Clock::SetScale(0);
      Place("UI/InGameMenu/Travel/TravelMenu2", {.parent = GameAPP::canvasUp});
    }
    Die1();
  }

  // Ends a banner without starting a battle, unlike Die.
  void Die1() { Destroy(node); }

 private:
  void ShowControls(InGameUIMgr& hud) const {
    const BoardTag& tag = board->boardTag;
    ShowIf(true, {hud.SlowTrigger, hud.ShowPlantHealth, hud.ShowZombieHealth, hud.ChangeGlove, hud.LevelName2,
                  hud.IngameMenu, hud.ZombieNum});
    ShowIf(tag.isConvey, {hud.ConveyorBelt});
    ShowIf(tag.isIndestructible, {hud.StartBattle});
    ShowIf(tag.isBigMap, {hud.MiniMap, hud.MiniMapCtrl, hud.CameraCtrl, GameAPP::miniCamera->node});
    // These modes use LevelName3 in place of LevelName2. The hiding must follow the first ShowIf,
    // which has just switched LevelName2 on.
    if (tag.isBoss || tag.isMatchThree) {
      ShowIf(true, {hud.LevProgress, hud.LevelName3});
      hud.LevelName2->SetActive(false);
    }

    // The editor only blocks the buff's route; developer mode or free card selection still opens
    // the bank there.
    const bool anyCard = (Lawnf::TravelAdvanced(AdvancedBuff::CardsInBattle) && !tag.isEditor) ||
                         GameAPP::developerMode || tag.isFreeCardSelect;
    ShowIf(anyCard || tag.isExchange, {hud.ShowCardBank});
    // An exchange level without free choice gets the bank but with its cards hidden. If anyCard
    // also holds, the cards are left alone.
    if (tag.isExchange && !anyCard) {
      for (const auto card : hud.cards) card->node->SetActive(false);
    }
  }

  void ShowTools(InGameUIMgr& hud) const {
    using enum PlantType;
    const BoardTag& tag = board->boardTag;
    // The level is used directly as an index, so advLevelCompleted must reach at least entry 30
    // for the hammer.
    const auto earned = [](int level) { return GameAPP::advLevelCompleted[level] || GameAPP::developerMode; };
    ShowIf(!tag.isShooting && !tag.isSingle && !tag.isMatchThree, {hud.ShovelBank});
    // Match-three overrides every other reason: in developer mode the glove stays off there, while
    // the hammer below still appears.
    ShowIf((earned(kGloveLevel) || tag.isShooting || tag.shooting_loon) && !tag.isMatchThree, {hud.GloveBank});
    ShowIf(earned(kHammerLevel), {hud.HammerBank});
    // Stacks the three banks in one column, 60 apart: 100, 40, -20. They are moved whether or not
    // they are shown.
    if (tag.isBigMap) {
      SetAnchoredPosition(hud.ShovelBank, {485, 100});
      SetAnchoredPosition(hud.GloveBank, {485, 40});
      SetAnchoredPosition(hud.HammerBank, {485, -20});
    }
    // Looks at the plants already on the board when the battle starts. One match is enough, since
    // later plants that don't match can't switch a part off again.
    for (const auto plant : board->plantArray) {
      ShowIf(plant->thePlantType == SuperStar, {hud.Stars});
      ShowIf(OneOf(plant->thePlantType, Marigold, EmeraldUmbrella, RedEmeraldUmbrella, TwinMarigold, SilverUmbrella,
                   GoldUmbrella, SuperUmbrella),
             {hud.MoneyBank});
    }
  }

  void PrepareMode() const {
    const BoardTag& tag = board->boardTag;
    if (tag.isMatchThree) board->SetMatchThreePlant();
    // The mode is recognised by the manager's existence, not by a board tag.
    if (const auto table = BilliardManager::Instance) table->ShowBalls();
    // isMidMap2 only picks the horizontal position, 4 instead of -2, and has no effect here unless
    // isMidMap is set too.
    if (tag.isMidMap) {
      Camera::Main()->size = 8;
      Camera::Main()->node->SetPosition({tag.isMidMap2 ? 4.f : -2.f, -2});
    }
  }

  Ref<Board> board;
};
// KillZombie and ShowText are events as well as steps of Die, so they must also work when called
// on their own.
COMPONENT(AnimUIOver, Component, EVENT(Die), EVENT(KillZombie), EVENT(ShowText), EVENT(DieHugeWave), EVENT(Die1));

/// Marks a jack-in-the-box. It does nothing itself.
class JackBox : public Component {};
COMPONENT(JackBox, Component);
