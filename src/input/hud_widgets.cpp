// The parts of the battle's interface that keep themselves up to date.

#include <fmt/format.h>

#include "app/game_app.h"
#include "board/board.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "zombies/core/zombie.h"

namespace {

float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

/// Fills its parent, but is never narrower than the layout needs: on a squarer screen it shrinks instead.
class WideLayout : public Component {
 public:
  void Created() override { Frame(); }
  void Frame() override {
    const Ref<Rect> screen = node->Parent() ? node->Parent()->Get<Rect>() : nullptr;
    if (!screen || screen->Size().x <= 0 || screen->Size() == fitted_) return;
    fitted_ = screen->Size();
    const float scale = std::min({1.f, fitted_.x / Canvas::kReferenceSize.x, fitted_.y / Canvas::kReferenceSize.y});
    node->SetScale(scale);
    node->Get<Rect>()->SetSize(fitted_ / scale);
  }

 private:
  Vec2 fitted_;
};
COMPONENT(WideLayout, Component);

/// The bar that follows the waves, the boss's wounds or the matches made.
class ProgressMgr : public Component {
 public:
  static inline Ref<Slider> slider;
  static inline Ref<Board> board;

  Ref<Zombie> zombie;  // the boss

  void Created() override {
    slider = node->Get<Slider>();
    board = Board::Instance;
  }
  void Frame() override {
    if (board) slider->SetValue(MoveTowards(slider->Value(), Target(), kSpeed * Clock::Delta()));
  }

 private:
  static constexpr float kSpeed = 0.1f;

  float Target() {
    if (board->boardTag.isMatchThree) return Share(board->matchCount, board->maxMatchCount);
    if (board->boardTag.isBoss) FollowBoss();
    return bossWounds_.value_or(Share(board->theWave, board->theMaxWave));
  }
  void FollowBoss() {
    if (!zombie) {
      zombie = board->zombieArray.FirstWhere(
          [](Ref<Zombie> each) { return OneOf(each->theZombieType, ZombieType::ZombieBoss, ZombieType::ZombieBoss2); });
    }
    if (zombie) bossWounds_ = 1 - Share(zombie->theHealth, zombie->theMaxHealth);
  }

  std::optional<float> bossWounds_;  // outlasts the boss, so that the bar does not run back
};
COMPONENT(ProgressMgr, Component);

/// The poles along the progress bar, one for each huge wave. Child 0 of a pole is its flag, hoisted when the wave
/// comes.
class FlagMgr : public Component {
 public:
  int flag = 0;  // how many the level has
  int wave = 0;
  bool once = false;
  Ref<GridLayout> grid;

  void Created() override {
    grid = node->Get<GridLayout>();
    for (const auto pole : node->Children()) flags_.Add(pole->Child(0));
  }
  void Frame() override {
    const Ref<Board> board = ProgressMgr::board;
    if (!board) return;
    if (!std::exchange(once, true)) SetUp(*board);
    wave = board->theWave;
    const int index = kMostFlags - wave / kWavesPerFlag;
    if (wave % kWavesPerFlag != 0 || index < 0 || index >= kMostFlags) return;
    if (flags_[index]) SetAnchoredPosition(flags_[index], kHoisted);
  }

 private:
  static constexpr int kMostFlags = 10, kWavesPerFlag = 10;
  static constexpr Vec2 kHoisted{10, 5};
  static constexpr Table<float, kMostFlags> kSpacing{{140, 70, 47, 35, 26, 21.7f, 28.6f, 16.25f, 14.4f, 13}};

  void SetUp(const Board& board) {
    flag = board.theMaxWave / kWavesPerFlag;
    const BoardTag& tag = board.boardTag;
    if (tag.isBoss || tag.isMatchThree || tag.isLookStar) return node->DestroyChildren();
    if (!kSpacing.InRange(flag - 1)) return;
    for (int i = 0; i < kMostFlags - flag; ++i) Destroy(node->Child(i));
    grid->spacing = {kSpacing[flag - 1], 0};
  }

  RefList<Node> flags_;  // the last wave's first
};
COMPONENT(FlagMgr, Component);

/// A meteor's timer: its cover, child 0, lifts as the wait runs out.
class StarGauge : public Component {
 protected:
  void Show(float countdown, float fullTime) {
    constexpr float kHeight = 100;
    SetAnchoredPosition(node->Child(0), {0, (1 - Share(countdown, fullTime)) * kHeight});
  }
};
COMPONENT(StarGauge, Component);

class ActiveStar : public StarGauge {
 public:
  void Frame() override {
    if (const Ref<Board> board = Board::Instance) Show(board->bigStarActiveCountDown, board->bigStarActiveMaxTime);
  }
};
COMPONENT(ActiveStar, StarGauge);

class PassiveStar : public StarGauge {
 public:
  void Frame() override {
    if (const Ref<Board> board = Board::Instance) Show(board->bigStarPassiveCountDown, board->bigStarPassiveMaxTime);
  }
};
COMPONENT(PassiveStar, StarGauge);

class UIDifficulty : public Component {
 public:
  void Frame() override {
    if (std::exchange(shown_, GameAPP::difficulty) == GameAPP::difficulty) return;
    node->Get<Text>()->SetText(fmt::format("难度：{}", GameAPP::difficulty));
  }

 private:
  std::optional<int> shown_;
};
COMPONENT(UIDifficulty, Component);

/// Counts the enemies and, in a garden battle, the plants that may still come.
class UIZombieNum : public Component {
 public:
  void Frame() override {
    const Ref<Board> board = Board::Instance;
    if (!board) return;
    const std::array now{board->enermyCount, board->theCurrentPlantCount, board->theLimPlantCount};
    if (std::exchange(shown_, now) == now) return;
    std::string text = fmt::format("场上敌人数量：{}", now[0]);
    if (board->boardTag.isGardenBattle) text += fmt::format("\t\t\t\t\t\t植物限制：{}/{}", now[1], now[2]);
    node->Get<Text>()->SetText(text);
  }

 private:
  std::optional<std::array<int, 3>> shown_;
};
COMPONENT(UIZombieNum, Component);
