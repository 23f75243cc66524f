/*
 * Finds the topmost control or blocker at a point of the screen and turns the pointer's movement
 * and button into steps of its components. Both the events and the queries rest on one search,
 * which tests each listening component's area and clipping and then compares how the nodes are
 * stacked. A blocker takes part in that search like a control, and is told apart only afterwards.
 * Between frames the code remembers the hovered node, the pressed node and the components that
 * still await a `PointerLeave`.
 */
#include "engine/ui/pointer.h"

#include "engine/assets/component_class.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// A partly covered control is tried at this many steps to either side of its middle.
constexpr int kProbeSteps = 4;

Ref<Node> hovered, pressed;
/// Those that are owed a `PointerLeave`, even if they have been switched off since.
RefList<Component> entered;

bool Listens(const Component& component) {
  return component.GetSteps().pointer && component.IsRunning() && component.TakesPointer();
}

// A blocker listens too, so a node whose only listener is one does not count; a node with a
// blocker and another listener does.
bool IsControl(const Node& node) {
  return std::ranges::any_of(node.Components(),
                             [](const auto& each) { return Listens(*each) && !each->template Is<Blocker>(); });
}

/// Calls `visit(bounds, contains)` for each piece of a node's own area, and says whether it is of a kind to have one.
template <class Visit>
bool VisitOwnArea(const Node& node, Visit& visit) {
  if (node.Get<Collider>()) {
    for (const std::unique_ptr<Component>& component : node.Components()) {
      const Ref<Collider> collider = Ref<Component>(component.get()).As<Collider>();
      if (collider && collider->IsOn())
        visit(collider->Bounds(), [&](Vec2 point) { return collider->Contains(point); });
    }
    // Even when its colliders are all off: such a node has no area, and does not fall back on its
    // rectangle or its children.
    return true;
  }
  const auto visitBox = [&](const Box& box) {
    // The world bounds are a quick first test. The point is then taken into the node's own space,
    // so a turned box is tested by its real shape.
    visit(BoundsOf(box, node.World()), [&](Vec2 point) { return box.Contains(node.World().InversePoint(point)); });
  };
  if (const auto rect = node.Get<Rect>(); rect && rect->IsSized()) {
    visitBox(rect->LocalBox());
    return true;
  }
  for (const Drawable* drawable = node.drawables; drawable; drawable = drawable->NextOnNode()) {
    visitBox(drawable->LocalBounds());
  }
  return node.drawables != nullptr;
}

/// A node with no area of its own has that of its children.
template <class Visit>
void VisitArea(const Node& node, Visit&& visit) {
  if (VisitOwnArea(node, visit)) return;
  for (const Node* child : node.RawChildren()) {
    if (child->IsActive()) VisitArea(*child, visit);
  }
}

bool IsClippedAway(Ref<Node> node, Vec2 point) {
  for (; node; node = node->Parent()) {
    // The node's own clip counts as well as those of its ancestors, and a point must lie in all of
    // them.
    if (node->Clip() && !node->Clip()->ClipBox().Contains(point)) return true;
  }
  return false;
}

bool Covers(const Component& control, Vec2 point) {
  bool hit = false;
  const auto test = [&](const Box& bounds, auto contains) { hit = hit || (bounds.Contains(point) && contains(point)); };
  if (!control.Is<Blocker>()) {
    VisitArea(*control.node, test);
    // A slider's knob stands out past the ends of its bar, and takes the pointer all over.
    if (const auto slider = control.Is<Slider>() ? static_cast<const Slider&>(control).handle : nullptr;
        slider && slider->IsActive()) {
      VisitArea(*slider, test);
    }
  } else if (static_cast<const Blocker&>(control).wholeScreen || !VisitOwnArea(*control.node, test)) {
    hit = true;
  }
  return hit && !IsClippedAway(control.node, point);
}

/// A screen never shields its own controls, however they sort.
bool IsOver(Node& a, Node& b) { return a.IsWithin(&b) || (!b.IsWithin(&a) && DrawsOnTop(a, b)); }

/// A control or a blocker.
Ref<Node> TopAt(Vec2 screenPoint) {
  if (Scene::Controls().empty()) return {};
  Canvas::FitAll();
  const Vec2 point = Camera::Main()->ScreenToWorld(screenPoint);
  Node* top = nullptr;
  for (const auto control : Scene::Controls()) {
    // Another component of the node already on top cannot change the answer, and the area test,
    // the dearest, comes last.
    if (control->node == top || !Listens(*control) || !Covers(*control, point)) continue;
    if (!top || IsOver(*control->node, *top)) top = control->node;
  }
  return top;
}

void Tell(Ref<Node> node, void (Component::*step)()) {
  // The count is taken once, before any step runs, while `Listens` is asked just before each step,
  // so a component that an earlier step switched off is passed over.
  for (size_t i = 0, count = node ? node->Components().size() : 0; i < count; ++i) {
    Component& component = *node->Components()[i];
    if (!Listens(component)) continue;
    // Noted before the step runs, so the `PointerLeave` is owed whatever the step does.
    if (step == &Component::PointerEnter) entered.Add(&component);
    RunStep(component, "pointer step", [&] { (component.*step)(); });
  }
}

void Hover(Ref<Node> control) {
  if (control == hovered) return;
  for (const auto component : entered) {
    // Does not ask `Listens`, since a component that was switched off after its enter must still
    // get its leave. Only doomed ones go without.
    if (!component->IsDoomed()) RunStep(*component, "pointer step", [&] { component->PointerLeave(); });
  }
  entered.clear();
  hovered = control;
  Tell(hovered, &Component::PointerEnter);
}

void SendPointerEvents() {
  // Comes first, so that a press goes to the control under the pointer in this frame and after its
  // enter.
  Hover(Pointer::ControlUnder());
  if (Input::ButtonDown()) {
    pressed = hovered;
    Tell(pressed, &Component::PointerPress);
  }
  if (Input::ButtonHeld()) return;
  // Cleared before the steps run, so each press is released once. The release goes to the pressed
  // node even if the pointer has left it; the click, which comes before it, needs the pointer to
  // be there still. With nothing pressed, `Tell` gets null and does nothing.
  const Ref<Node> released = std::exchange(pressed, nullptr);
  if (released == hovered && Input::ButtonUp()) Tell(released, &Component::PointerClick);
  Tell(released, &Component::PointerRelease);
}
ENGINE_SYSTEM(Pointer, SendPointerEvents);

std::string LabelOf(const Node& control) {
  for (const auto text : control.GetAllInTree<Text>()) {
    const std::string shown = text->IsOn() ? WithoutTags(text->GetText()) : "";
    if (!shown.empty()) return shown;
  }
  return std::string(control.name.Text());
}

/// The whole pixel nearest its middle, of those tried, at which a click reaches it.
std::optional<Vec2> PointOn(const Node& control) {
  const Ref<Camera> camera = Camera::Main();
  const Box screen{{0, 0}, Screen::Size() - Vec2{1, 1}};
  std::vector<Vec2> probes;
  VisitArea(control, [&](const Box& bounds, auto) {
    const Vec2 middle = camera->WorldToScreen(bounds.Center());
    // Dividing by one more than the number of steps keeps the probes off the very edge: with half
    // a width of 50 pixels the step is 10, and the columns run from -40 to 40.
    const Vec2 step = (camera->WorldToScreen(bounds.max) - middle) / (kProbeSteps + 1);
    const auto first = std::ssize(probes);
    for (int y = -kProbeSteps; y <= kProbeSteps; ++y) {
      for (int x = -kProbeSteps; x <= kProbeSteps; ++x) {
        const Vec2 probe{std::round(middle.x + step.x * x), std::round(middle.y + step.y * y)};
        if (screen.Contains(probe)) probes.push_back(probe);
      }
    }
    // Sorts just the probes of this piece by their distance from its middle, so those of earlier
    // pieces are still tried first.
    std::ranges::stable_sort(probes.begin() + first, probes.end(), {}, [&](Vec2 at) { return Distance(at, middle); });
  });
  // Each probe is a full search over the controls, up to 81 for each piece of the area, but the
  // first hit ends it.
  const auto found = std::ranges::find_if(probes, [&](Vec2 probe) { return TopAt(probe) == &control; });
  return found != probes.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace

Vec2 Pointer::WorldPosition() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

Ref<Node> Pointer::ControlUnder() { return ControlAt(Input::PointerPosition()); }

Ref<Node> Pointer::ControlAt(Vec2 screenPoint) {
  const Ref<Node> top = TopAt(screenPoint);
  // With a blocker on top the answer is none, not the control beneath it.
  return top && IsControl(*top) ? top : nullptr;
}

bool Pointer::IsBlocked() {
  const Ref<Node> top = TopAt(Input::PointerPosition());
  return top && !IsControl(*top);
}

std::vector<Pointer::VisibleControl> Pointer::VisibleControls() {
  Canvas::FitAll();
  RefList<Node> nodes;
  for (const auto control : Scene::Controls()) {
    // A node with several listening components is listed once.
    if (IsControl(*control->node) && !nodes.Contains(control->node)) nodes.Add(control->node);
  }
  std::vector<VisibleControl> visible;
  for (const auto node : nodes) {
    if (const auto point = PointOn(*node)) visible.push_back({LabelOf(*node), *point, node});
  }
  return visible;
}

COMPONENT(Blocker, Component, FIELD(wholeScreen), Rect::SizeField("size"), Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
