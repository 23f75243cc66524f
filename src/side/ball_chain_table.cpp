// What stands around the ball chain: its path, the shooter, the buttons and the award.

#include "app/buttons.h"
#include "app/game_app.h"
#include "app/layers.h"
#include "app/save_info.h"
#include "app/ui_mgr.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "levels/prize_mgr.h"
#include "side/ball_chain.h"

/// Lays evenly spaced points along the cubic curves whose control points are its children, and paves them.
class BezierPathController : public Component {
 public:
  static inline Ref<BezierPathController> Instance;

  bool debug = true;  // shows the curve and its control points, for whoever lays a path out
  Template ballPrefab;
  int segmentsPerCurve = 0;
  float distance = 0.2f, r = 0.05f;
  RefList<Node> controlPointList;
  List<Vec2> ballPointList;

  void Created() override {
    Instance = this;
    controlPointList = node->Children();
    List<Vec2> controls;
    for (const auto point : controlPointList) controls.push_back(point->Position());

    const auto samples = GetDrawingPoints(controls, segmentsPerCurve);
    for (const Vec2 sample : samples) {
      // Keeps a sample only if it is `distance` or more from the last one kept, which also drops
      // the doubled point where two curves meet. On a straight stretch, samples 0.08 apart with a
      // distance of 0.2 leave every third, 0.24 apart, so more samples per curve give a more even
      // path.
      if (ballPointList.empty() || Distance(sample, ballPointList.back()) >= distance) ballPointList.push_back(sample);
    }
    for (const Vec2 point : ballPointList) ballPrefab.Copy({.parent = node->Parent(), .at = point});
    if (!debug) return;
    Trace(samples, Colors::Yellow);
    Trace(controls, Colors::Red);
    for (const Vec2 point : ballPointList) Trace({point - Vec2{r, 0}, point + Vec2{r, 0}}, Colors::Blue);
  }

  // Weighs the four points by the cubic Bernstein terms: t = 0 gives p0, t = 1 gives p3, and t =
  // 0.5 weighs them 1/8, 3/8, 3/8 and 1/8.
  static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  }

  // Neighbouring curves share an end point, so 4 points make one curve and 7 make two. Points that
  // do not complete a curve are ignored, and fewer than 4 give an empty list.
  static List<Vec2> GetDrawingPoints(const List<Vec2>& p, int segments) {
    List<Vec2> points;
    for (int first = 0; first < p.size() - 3; first += 3) {
      for (int i = 0; i <= segments; ++i) {
        // The lower limit of 1 avoids dividing by zero: with 0 segments each curve yields just its
        // first point.
        const float t = static_cast<float>(i) / static_cast<float>(std::max(segments, 1));
        points.push_back(CalculateBezierPoint(t, p[first], p[first + 1], p[first + 2], p[first + 3]));
      }
    }
    return points;
  }

 private:
  void Trace(List<Vec2> points, Color color) {
    const auto line = node->Add<LineRenderer>();
    line->points = std::move(points);
    line->glow = false;
    line->sortingLayer = SortingLayer("up");
    line->SetWidth(2 * r);
    line->SetColor(color);
  }
};
COMPONENT(BezierPathController, Component, FIELD(debug), FIELD(ballPrefab), FIELD(segmentsPerCurve), FIELD(distance),
          FIELD(r));

void MapConfig::Created() {
  Instance = this;
  // The whole path is in view on a narrow screen too.
  Camera::Main()->leastAspect = 16.0f / 9;
  // The curve's Created must have run by now, since that is what fills ballPointList.
  if (pathPointList.empty()) pathPointList = curve->ballPointList;
  // The last index that still has a point after it: 50 points give 48. The path needs at least two
  // points.
  EndPoint = static_cast<float>(pathPointList.size() - 2);
}

Vec2 MapConfig::GetPosition(float progress) const {
  // The limits keep step + 1 inside the list. A progress of 3.25 lies a quarter of the way from
  // point 3 to point 4.
  const int step = std::clamp(ToInt(progress), 0, pathPointList.size() - 2);
  return Lerp(pathPointList[step], pathPointList[step + 1], progress - static_cast<float>(step));
}
COMPONENT(MapConfig, Component, FIELD(pathPointList), FIELD(curve), FIELD(minDistance));

void BallChainShooter::Created() {
  Instance = this;
  cannonPos = node->Find("Shoot");
  cannonPos2 = node->Find("Wait");
}

// Loading waits for the first frame because it needs BallChain::Instance, which is set in that
// component's Created.
void BallChainShooter::FirstFrame() {
  currentBall = Load(cannonPos);
  currentBall->DrawAt({}, 4);
  nextball = Load(cannonPos2);
  nextball->DrawAt({}, 6);
}

void BallChainShooter::Frame() {
  if (BallChain::Instance->gameOver || GameAPP::theGameStatus == GameStatus::Pause) return;
  const Vec2 aim = Pointer::WorldPosition() - node->Position();
  // With the pointer straight above, 90 - 90 leaves the node unturned, so the mouth points up at
  // angle 0.
  node->SetAngle(aim.Angle() - 90);
  // Without a direction the ball would hang where it is for ever.
  if (Input::ButtonDown() && freeMouse && aim.Normalized() != Vec2{}) Shoot(aim.Normalized(), 10);
}

void BallChainShooter::Shoot(Vec2 direction, float speed) {
  currentBall->rb->velocity = direction * speed;
  // Taken off the shooter's node, which would otherwise swing the flying ball round as it turns.
  currentBall->node->SetParent(BallChain::Instance->node);
  currentBall->theBallStatus = BallStatus::Moving;
  currentBall->node->Get<SortingGroup>()->sortingLayer = RowLayer(Row::Plant, 0);
  AddToList(currentBall);

  currentBall = nextball;
  currentBall->node->SetPosition(cannonPos->Position());
  currentBall->DrawAt({}, 6);
  nextball = Load(cannonPos2);
  node->Get<Animator>()->Play("shoot");
  GameAPP::PlaySound(Sound::Bowling);
}

// Makes the ball a child of the shooter, so that it turns along, and takes it off the plants'
// layer in which CreateBall puts it.
Ref<BallChainBall> BallChainShooter::Load(Ref<Node> seat) {
  const auto ball = BallChain::Instance->CreateBall(seat->Position(), node->Angle(), BallChain::GetShootBallType());
  ball->node->SetParent(node);
  ball->theBallStatus = BallStatus::OnShooter;
  ball->node->Get<SortingGroup>()->sortingLayer = {};
  return ball;
}
COMPONENT(BallChainShooter, Component);

NAMED_ENUM(BallChainBtnType, Pause = 0, Back = 1);

class BallChainBtn : public UIBtn {
 public:
  BallChainBtnType btnType = BallChainBtnType::Pause;
  bool trigger = false;

  // Clearing freeMouse holds the shooter back, so that pressing a button does not also fire a
  // ball.
  void PointerEnter() override {
    UIBtn::PointerEnter();
    BallChainShooter::Instance->freeMouse = false;
  }
  void PointerLeave() override {
    UIBtn::PointerLeave();
    if (BallChainShooter::Instance) BallChainShooter::Instance->freeMouse = true;
  }
  void PointerClick() override {
    UIBtn::PointerClick();
    trigger = !trigger;
    if (btnType == BallChainBtnType::Back) {
      UIMgr::EnterAdvantureMenu();
      return Destroy(BallChain::Instance->node);
    }
    node->Parent()->Child(1)->SetActive(trigger);
    // `trigger` flips with each click, so the first pauses and the next resumes at the game's own
    // speed. The shooter answers to clicks rather than to time, so it is the Pause status that
    // stops it.
    Clock::SetScale(trigger ? 0 : GameAPP::gameSpeed);
    GameAPP::theGameStatus = trigger ? GameStatus::Pause : GameStatus::InGame;
  }
};
COMPONENT(BallChainBtn, UIBtn, FIELD(btnType));

class BallChainPrize : public PrizeMgr {
 public:
  void Frame() override {
    if (!isLand) Fall(-INFINITY);
    // A press anywhere is passed on, so Click itself has to test whether the pointer is on the
    // prize.
    if (!isClicked && Input::ButtonDown()) Click();
  }
  void Click() override {
    if (IsUnderPointer()) {
      RecordWin();
      Take();
    }
    SaveInfo::Instance->SavePlayerData();
  }
  void GoBack() override {
    SaveInfo::Instance->SavePlayerData();
    UIMgr::EnterAdvantureMenu();
    // Comes last, because the trophy was placed under this very node and goes with it.
    Destroy(BallChain::Instance->node);
  }
};
COMPONENT(BallChainPrize, PrizeMgr);

/// Builds a framed panel from nine tiles of one size, centred on its node and behind its other children.
class MenuMaker : public Component {
 public:
  Sprite topLeft, top, topRight, leftMid, mid, rightMid, bottomLeft, bottom, bottomRight;
  RefList<Node> clips;
  bool set = false;

  void Created() override {
    // A panel that SetMenu has already sized is left alone. The default of 2 by 3 inner tiles
    // makes 4 * 5 = 20 with the frame.
    if (!set) SetMenu(2, 3);
  }

  /// With that many columns and rows of inner tiles.
  void SetMenu(int x, int y) {
    for (const auto clip : std::exchange(clips, {})) Destroy(clip);
    set = true;
    CreateObjects(x, y);
    SetPosition(x, y);
  }

 private:
  // Fills `clips` row by row, with x + 2 tiles in each of y + 2 rows. SetPosition relies on that
  // order to find a tile.
  void CreateObjects(int x, int y) {
    AddRow(x, {"TopLeft", topLeft}, {"TopMid_", top}, {"TopRight", topRight});
    for (int row = 0; row < y; ++row) {
      AddRow(x, {fmt::format("LeftMid_{}", row), leftMid}, {fmt::format("Mid_{}_", row), mid},
             {fmt::format("RightMid_{}", row), rightMid});
    }
    AddRow(x, {"BottomLeft", bottomLeft}, {"BottomMid_", bottom}, {"BottomRight", bottomRight});
  }

  using Tile = std::pair<std::string, Sprite>;
  void AddRow(int columns, const Tile& left, const Tile& inner, const Tile& right) {
    AddTile(left);
    for (int column = 0; column < columns; ++column) AddTile({inner.first + std::to_string(column), inner.second});
    AddTile(right);
  }

  void AddTile(const Tile& tile) {
    const auto clip = Node::Create(Name::Of(tile.first), node);
    // The size of `clips` is the new tile's index in it, so the tiles take the first child places
    // in order, ahead of the node's other children.
    clip->SetSiblingIndex(clips.size());
    const auto image = clip->Add<Image>();
    image->sprite = tile.second;
    image->SetNativeSize();
    clips.Add(clip);
  }

  static constexpr float kBleed = 1.5f;

  /// Left to right and top to bottom, each tile by its own sprite's width and height, about the panel's middle.
  void SetPosition(int x, int y) {
    const int columns = x + 2, rows = y + 2;
    const auto sizeOf = [&](int i) { return clips[i]->Get<Image>()->sprite.NativeSize(); };
    std::vector<float> rowHeights(rows);
    float width = 0, height = 0;
    // The first pass measures: the widest row gives the panel's width, and each row is as high as
    // its tallest tile.
    for (int row = 0; row < rows; ++row) {
      float rowWidth = 0;
      for (int column = 0; column < columns; ++column) {
        const Vec2 size = sizeOf(row * columns + column);
        rowWidth += size.x;
        rowHeights[row] = std::max(rowHeights[row], size.y);
      }
      width = std::max(width, rowWidth);
      height += rowHeights[row];
    }
    // The second pass places the tiles by their centres. A panel of 4 by 5 tiles, each 100 by 100,
    // is 400 by 500, and its first tile is centred at (-150, 200). A narrower row keeps the common
    // left edge.
    float top = height / 2;
    for (int row = 0; row < rows; ++row) {
      float left = -width / 2;
      for (int column = 0; column < columns; ++column) {
        const int i = row * columns + column;
        const Vec2 size = sizeOf(i);
        SetAnchoredPosition(clips[i], {left + size.x / 2, top - size.y / 2});
        // Drawn a hair larger than its place, so that the soft edges of neighbours meet without a seam.
        clips[i]->Get<Image>()->GetRect()->SetSize(size + Vec2{kBleed, kBleed});
        // Advances by the plain size, without kBleed, so the overlap does not add up along the
        // row.
        left += size.x;
      }
      top -= rowHeights[row];
    }
  }
};

COMPONENT(MenuMaker, Component, FIELD(topLeft), FIELD(top), FIELD(topRight), FIELD(leftMid), FIELD(mid),
          FIELD(rightMid), FIELD(bottomLeft), FIELD(bottom), FIELD(bottomRight));
