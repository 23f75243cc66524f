/*
 * Checks the user interface from layout to input: canvases, anchors, grids, pointer routing,
 * sliders, text fields and paged text. A test writes its nodes as template text, which Show copies
 * into a live canvas, then posts input at canvas coordinates. The components on the nodes append
 * what they are told to one shared string, and Settle runs frames until the input is used up and
 * hands that string back. Expected positions follow from a canvas 600 units high over a camera
 * view 10 world units high, so 60 canvas units make one world unit.
 */
#include "engine/assets/component_class.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/fixture_templates.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, fmt::format("is at {}, {}", x, y)) {
  *result_listener << arg.x << ", " << arg.y;
  // The expected numbers are rounded to three decimals, so a hundredth of a unit is let pass.
  return Distance(arg, Vec2(x, y)) < 1e-2f;
}

// Settle empties this each time it reads it, so every check sees only what came since the last
// one.
std::string heard;

class Listener : public Component {
 public:
  void Changed() { heard += "changed "; }
  void Committed() { heard += "committed "; }
};
// Registering the class and its events lets a template name them, as in "behaviour: Listener" and
// "onChange: Changed".
COMPONENT(Listener, Component, EVENT(Changed), EVENT(Committed));

class PointerProbe : public Component {
 public:
  void PointerEnter() override { Note("enter"); }
  void PointerLeave() override { Note("leave"); }
  void PointerPress() override { Note("press"); }
  void PointerClick() override { Note("click"); }
  void PointerRelease() override { Note("release"); }

 private:
  // Each note ends in a space, which is why the expected strings do too.
  void Note(std::string_view what) { heard += fmt::format("{}:{} ", node->name.Text(), what); }
};
COMPONENT(PointerProbe, Component);

class InterfaceTest : public SceneTest {
 protected:
  InterfaceTest() { heard.clear(); }
  // The screen's size outlives the fixture, so a test that changed it would otherwise shift the
  // pixels of the next.
  ~InterfaceTest() override { Screen::SetSize(1280, 720); }

  /// Those nodes, on a canvas.
  void Show(const std::string& nodes) {
    // The nodes' text must begin with a line break and be indented, so that its lines fall under
    // "nodes:".
    canvas = fixture::MakeTemplate("canvas: {}\nnodes:" + nodes).Copy();
    RunFrames(1);
  }
  Ref<Node> At(std::string_view path) const { return canvas->FindPath(path); }
  // The factor is 720 pixels over 600 canvas units, so this holds only at 1280 by 720. Canvas
  // (-25, 0) becomes pixel (610, 360).
  static Vec2 Pixel(Vec2 onCanvas) { return Screen::Size() / 2 + onCanvas * 1.2f; }
  /// What was heard until all input had been taken.
  std::string Settle() {
    // At least one frame runs even with nothing queued, so that changes to the scene alone, such
    // as a hidden control, are heard as well.
    do {
      RunFrames(1);
    } while (Input::HasQueuedEvents());
    return std::exchange(heard, {});
  }
  std::string MoveTo(Vec2 onCanvas) { return Input::PostMove(Pixel(onCanvas)), Settle(); }
  std::string Click(Vec2 onCanvas) { return Input::PostClick(Pixel(onCanvas)), Settle(); }
  std::string Send(InputEvent event) { return Input::Post(std::move(event)), Settle(); }
  std::string Press(Key key) { return Input::PostKey(key), Settle(); }
  std::string Type(std::string text) { return Send({.type = InputEvent::Type::Text, .text = std::move(text)}); }
  // Builds from the scene as it stands without running a frame, so a change to a text shows at
  // once.
  static std::vector<Quad> Quads() {
    Frame frame;
    frame.Build();
    return frame.quads;
  }

  Ref<Node> canvas;
};

TEST_F(InterfaceTest, ACanvasFollowsTheCameraAndTheScreen) {
  Show(R"(
  corner: {at: [60, -60], rect: {anchor: top-left, size: 20}})");
  // The canvas is 1066.667 wide, so the corner lies at -533.333 + 60 = -473.333 and 300 - 60 =
  // 240; divided by 60 that is (-7.889, 4).
  EXPECT_THAT(At("corner")->Position(), IsAt(-7.889, 4));
  for (const float x : {3.f, 10.f}) {
    Camera::Main()->node->SetX(x);
    EXPECT_THAT(At("corner")->Position(), IsAt(x - 7.889, 4));
  }
  // Even an inactive canvas follows the camera. Doubling the camera's size doubles the world
  // position.
  canvas->SetActive(false);
  Camera::Main()->size = 10;
  Camera::Main()->node->SetX(0);
  EXPECT_THAT(At("corner")->Position(), IsAt(-15.778, 8));

  Screen::SetSize(800, 600);
  RunFrames(1);
  // At first the width of 1066.667 is kept and the height follows from the screen's shape; a match
  // of 1 keeps the height of 600 instead.
  EXPECT_THAT(canvas->Get<Rect>()->Size(), IsAt(1066.667, 800));
  canvas->Get<Canvas>()->SetMatch(1);
  EXPECT_THAT(canvas->Get<Rect>()->Size(), IsAt(800, 600));
  EXPECT_THAT(At("corner")->LocalPosition(), IsAt(-340, 240));
}

TEST_F(InterfaceTest, AnchoredAndWorldPositionsAreOneThing) {
  Show(R"(
  panel: {at: [100, 0], image: {size: [200, 100]}}
  panel/back: {image: {anchor: fill, size: -20}}
  panel/hidden: {at: [-5, 0], active: false, image: {size: 10, anchor: right, pivot: right}}
  card: {at: [10, 10], rect: {size: 10, anchor: bottom-left}})");
  EXPECT_THAT(At("panel/hidden")->LocalPosition(), IsAt(95, 0));
  At("panel")->Get<Rect>()->SetSize({300, 50});
  EXPECT_THAT(At("panel/back")->Get<Rect>()->Size(), IsAt(280, 30));
  // The right edge moves from 100 to 150 and the offset of -5 stays, although the node is
  // inactive.
  EXPECT_THAT(At("panel/hidden")->LocalPosition(), IsAt(145, 0));

  const Ref<Node> card = At("card");
  card->SetPosition({0, 0});
  EXPECT_THAT(AnchoredPosition(card), IsAt(533.333, 300));
  card->SetParent(At("panel"));
  EXPECT_THAT(card->Position(), IsAt(0, 0));
  // The panel's bottom left corner is at (100 - 150, -25), so the canvas centre lies (50, 25) from
  // it.
  EXPECT_THAT(AnchoredPosition(card), IsAt(50, 25));
  // What is kept here is the offset from the anchor, not the distance from the parent's centre.
  card->SetParent(canvas, Keep::Local);
  EXPECT_THAT(AnchoredPosition(card), IsAt(50, 25));
  SetAnchoredPosition(card, {0, 0});
  EXPECT_THAT(card->Position(), IsAt(-8.889, -5));
}

TEST_F(InterfaceTest, AGridClosesUpButLeavesAChildThatWasMovedByHand) {
  Show(R"(
  grid: {grid: {size: [110, 200], cell: [50, 20], spacing: 10}}
  grid/c${n}: {repeat: {from: 0, to: 3}, image: {size: 10}})");
  // Two cells and a gap fill the width of 110, so c3 is second in the second row: x = -55 + 60 +
  // 25 and y = 100 - 30 - 10.
  EXPECT_THAT(At("grid/c3")->LocalPosition(), IsAt(30, 60));
  Destroy(At("grid/c0"));
  RunFrames(1);
  // With c0 gone, c3 moves up to third place, the first cell of the second row.
  EXPECT_THAT(At("grid/c3")->LocalPosition(), IsAt(-30, 60));
  SetAnchoredPosition(At("grid/c3"), {1, 2});
  RunFrames(1);
  EXPECT_THAT(At("grid/c3")->LocalPosition(), IsAt(1, 2));
}

TEST_F(InterfaceTest, OnlyTheTopControlHearsThePointerAlsoWhilePaused) {
  Show(R"(
  a: {image: {size: 100}, behaviour: PointerProbe}
  b: {at: [60, 0], image: {size: 100}, behaviour: PointerProbe}
  scenery: {image: {size: 400}, collider: {size: 400}})");
  Clock::SetScale(0);
  EXPECT_EQ(Click({0, 0}), "a:enter a:press a:click a:release ");
  EXPECT_EQ(Send({.type = InputEvent::Type::ButtonDown}), "a:press ");
  EXPECT_EQ(MoveTo({30, 0}), "a:leave b:enter ");
  // The release goes to the node that was pressed, but is no click, because the pointer has left
  // it.
  EXPECT_EQ(Send({.type = InputEvent::Type::ButtonUp}), "a:release ");
  At("b")->SetActive(false);
  // The pointer has not moved; hiding what lay under it is enough to enter what is below.
  EXPECT_EQ(Settle(), "b:leave a:enter ");
  Destroy(At("a"));
  At("b")->SetActive(true);
  Input::Post({.type = InputEvent::Type::TouchDown, .position = Pixel({90, 0})});
  EXPECT_EQ(Send({.type = InputEvent::Type::TouchUp, .position = Pixel({90, 0})}),
            "b:enter b:press b:click b:release ");
}

TEST_F(InterfaceTest, BlockersAndClipsDecideWhatCanBeReached) {
  Show(R"(
  list: {at: [-200, 0], clip: {size: 100}}
  list/half: {at: [0, 55], image: {size: 40}, behaviour: PointerProbe}
  list/out: {at: [0, 100], image: {size: 40}, behaviour: PointerProbe}
  dialog: {active: false, blocker: {}}
  dialog/ok: {at: [200, 0], image: {size: 40}, behaviour: PointerProbe}
  dialog/ok/label: {text: "<color=#ff0000>确定</color>"})");
  const Ref<Node> sprite = Node::Create("world");
  sprite->Add<Collider>();
  sprite->Add<PointerProbe>();
  sprite->SetDepth(1);
  const auto reachable = [] {
    std::vector<std::string> labels;
    for (const auto& control : Pointer::VisibleControls()) {
      labels.push_back(control.label);
      // The clip ends at y = 50 and "half" is centred at 55, so its point must lie in the part
      // that shows, not at its centre.
      EXPECT_EQ(Pointer::ControlAt(control.point), control.node);
    }
    return labels;
  };
  EXPECT_EQ(MoveTo({0, 0}), "world:enter ");
  EXPECT_THAT(reachable(), ElementsAre("half", "world"));
  At("dialog")->SetActive(true);
  // The dialog has nothing at this place, yet its blocker keeps the click from the world node.
  EXPECT_EQ(Click({0, 0}), "world:leave ");
  EXPECT_TRUE(Pointer::IsBlocked());
  // A control is labelled by its text without the markup, or by its node's name if it has none.
  EXPECT_THAT(reachable(), ElementsAre("确定"));
}

TEST_F(InterfaceTest, ASliderFollowsADragAndOneThatOnlyShowsLetsClicksThrough) {
  Show(R"(
  card: {image: {size: 300}, behaviour: PointerProbe}
  bar: {behaviour: Listener,
        slider: {size: [200, 20], max: 5, wholeNumbers: true, fill: fill, handle: knob, onChange: Changed}}
  bar/fill: {image: {anchor: fill}}
  bar/knob: {at: [0, 3], image: {size: 10}})");
  const auto slider = At("bar")->Get<Slider>();
  EXPECT_EQ(Click({-25, 0}), "changed ");
  // The click is 75 units along a bar of 200, which gives 1.875 of 5 and rounds to 2.
  EXPECT_EQ(slider->Value(), 2);
  EXPECT_FLOAT_EQ(slider->fill->fill, 0.4f);
  EXPECT_THAT(slider->handle->LocalPosition(), IsAt(-20, 3));
  // Pressing at the same place leaves the value at 2, so no change is told.
  EXPECT_EQ(Send({.type = InputEvent::Type::ButtonDown}), "");
  // A drag goes on outside the bar and stops at the maximum; after the release, moving changes
  // nothing.
  MoveTo({400, 200});
  Send({.type = InputEvent::Type::ButtonUp});
  MoveTo({0, 200});
  EXPECT_EQ(slider->Value(), 5);
  // The knob stands out past the bar's end and takes the pointer there too.
  slider->SetValue(1);
  MoveTo({0, 200});
  // Setting a value from code is not announced, or the next check would hear it.
  slider->SetValue(0);
  // The bar ends at -100 and the knob reaches to -105. Had the knob not taken the click, the card
  // below would have been heard.
  EXPECT_EQ(Click({-104, 3}), "");
  EXPECT_EQ(slider->Value(), 0);

  slider->SetValue(NAN);
  slider->interactable = false;
  EXPECT_EQ(Click({0, 0}), "card:enter card:press card:click card:release ");
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(InterfaceTest, TextFieldsEditWholeCharactersAndCommitWhenLeft) {
  Show(R"(
  panel: {behaviour: Listener}
  name: {text: {}, input: {size: [200, 30], maxLength: 3, onChange: {node: panel, event: Changed},
                           onCommit: {node: panel, event: Committed}}}
  sun: {at: [0, 100], text: {}, input: {size: [200, 30], numeric: true}})");
  const auto name = At("name")->Get<TextField>(), sun = At("sun")->Get<TextField>();
  // Without the focus, typed text goes nowhere.
  EXPECT_EQ(Type("x"), "");
  Click({0, 0});
  EXPECT_EQ(Type("豌豆射手"), "changed ");
  Press(Key::Left);
  Press(Key::Backspace);
  // Only three characters fit, so the fourth was dropped. The caret then stood before the last
  // one, and Backspace took the whole character before it.
  EXPECT_EQ(name->label->GetText(), "豌射");
  EXPECT_EQ(Click({0, 100}), "committed ");
  Type("-1a-2");
  // The letter and the second minus are dropped, as a minus counts only at the front.
  EXPECT_EQ(sun->GetText(), "-12");
  EXPECT_EQ(sun->WholeNumber(), -12);
  EXPECT_EQ(name->WholeNumber(), std::nullopt);
  sun->SetText("99999999999");
  // A number too large to hold gives no value.
  EXPECT_EQ(sun->WholeNumber(), std::nullopt);

  Send({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
  // Escape takes the focus at once, but until the key is let go AnyHasFocus still says that a
  // field has it.
  EXPECT_TRUE(!sun->HasFocus() && TextField::AnyHasFocus());
  Send({.type = InputEvent::Type::KeyUp, .key = Key::Escape});
  EXPECT_FALSE(TextField::AnyHasFocus());
  sun->Focus();
  Destroy(sun->node);
  RunFrames(1);
  EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(InterfaceTest, ATextDrawsOnePageInItsOwnColoursAndFollowsItsBox) {
  Show(R"(
  info: {text: {text: "一<color=red>二</color>三", size: 10, box: [20, 10], paged: true, color: "#000000"}})");
  const auto text = At("info")->Get<Text>();
  // The box holds one line of two characters, so the third goes to page 2.
  ASSERT_EQ(Quads().size(), 2u);
  EXPECT_EQ(Quads()[0].leftColor, Rgba::Of(Colors::Black));
  EXPECT_EQ(Quads()[1].leftColor, Rgba::Of(Colors::Red));
  text->page = 2;
  EXPECT_EQ(Quads().size(), 1u);
  // A negative margin makes the box 25 high, enough for both lines. Page 2 no longer exists, and
  // the one page left is drawn instead.
  text->margins.bottom = -15;
  EXPECT_EQ(text->PageCount(), 1);
  EXPECT_EQ(Quads().size(), 3u);
}

}  // namespace
}  // namespace engine
