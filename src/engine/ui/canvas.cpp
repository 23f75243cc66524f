#include "engine/ui/canvas.h"

#include "engine/assets/component_class.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

/// Also the hidden ones, whose children's positions may be read all the same.
RefList<Canvas> canvases;

/// Sits on the camera's node. The camera's new pose is complete when it is told, and no canvas lies above the camera,
/// so this one may read that pose. Doing so also has it told of the next move.
class CanvasCarrier : public Component {
 public:
  static constexpr bool kBuiltIn = true;

  void Moved() override { Canvas::FitAll(); }
};

void FitCanvases() { Canvas::FitAll(); }
void RefitCanvases() { Canvas::FitAll(); }
ENGINE_SYSTEM(Input, FitCanvases);
ENGINE_SYSTEM(Late, RefitCanvases);

}  // namespace

void Canvas::FitAll() {
  for (const auto canvas : canvases) canvas->Fit();
}

void Canvas::SetMatch(float match) {
  match_ = match;
  Fit();
}

void Canvas::Created() {
  canvases.Add(this);
  Fit();
}

void Canvas::Destroyed() { canvases.Remove(this); }

void Canvas::Fit() {
  const Ref<Node> parent = node->Parent();
  // Within another canvas it is only a sorting group.
  if (IsDoomed() || (parent && parent->GetInParents<Canvas>())) return;
  const Ref<Camera> camera = Camera::Main();
  camera->node->GetOrAdd<CanvasCarrier>();
  const Vec2 screen = Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) return;
  const float byWidth = screen.x / kReferenceSize.x, byHeight = screen.y / kReferenceSize.y;
  const Vec2 size = screen / (byWidth * std::pow(byHeight / byWidth, Clamp01(match_)));
  const float above = parent ? parent->WorldScale().y : 1;
  const float scale = camera->ViewBox().Size().y / size.y / (above != 0 ? above : 1);

  // Each of these makes all below it stale, so none is done needlessly.
  const Ref<Rect> rect = node->GetOrAdd<Rect>();
  if (rect->Size() != size) rect->SetSize(size);
  if (node->Scale().y != scale) node->SetScale(scale);
  if (const Vec2 middle = camera->node->Position(); node->Position() != middle) node->SetPosition(middle);
}

Box Clip::ClipBox() const {
  const auto rect = node->Get<Rect>();
  return BoundsOf(rect ? rect->LocalBox() : Box{}, node->World());
}

COMPONENT(Canvas, SortingGroup, FIELD_AS("match", match_));
COMPONENT(Clip, Clipper, Rect::SizeField("size"), Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
