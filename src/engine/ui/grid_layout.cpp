/*
 * Places the children of each switched-on grid in cells, once in every run of the late system. A
 * run first builds the wanted plan from the children, the fields and the node's rectangle, and
 * moves children only if that plan differs from the last one carried out.
 */
#include "engine/ui/grid_layout.h"

#include "engine/assets/component_class.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

RefList<GridLayout> grids;

void ArrangeGrids() {
  for (const auto grid : grids) grid->Arrange();
}
ENGINE_SYSTEM(Late, ArrangeGrids);

Box BoxOf(const Node& node) {
  const auto rect = node.Get<Rect>();
  return rect ? rect->LocalBox() : Box{};
}

}  // namespace

void GridLayout::SwitchedOn() { grids.Add(this); }

void GridLayout::SwitchedOff() { grids.Remove(this); }

void GridLayout::Arrange() {
  wanted_.children.clear();
  for (Node* child : node->RawChildren()) {
    if (child->IsActiveSelf() && !child->IsDoomed()) wanted_.children.push_back(child);
  }
  const int count = static_cast<int>(wanted_.children.size());
  const Box room = BoxOf(*node);
  const Vec2 step = cell + spacing;
  // The last cell needs no spacing after it, hence the one added to the room: 320 wide with cells
  // of 100 and spacing 10 fits 330 / 110 = 3. The small term keeps a rounding error from losing a
  // column.
  const int fitting = room.Size().x > 0 && step.x > 0 ? ToInt((room.Size().x + spacing.x) / step.x + 1e-3f) : count;
  // At least 1 even without children, as the next line divides by it.
  const int across = std::max(1, std::min(columns > 0 ? columns : fitting, count));
  const int down = (count + across - 1) / across;
  const Vec2 spare = room.Size() - (Vec2{step.x * across, step.y * down} - spacing);
  wanted_.first = {room.min.x + spare.x * ShareOf(align) + cell.x / 2,
                   room.max.y - spare.y * ShareOf(valign) - cell.y / 2};
  wanted_.step = step;
  wanted_.columns = across;
  if (wanted_ == done_) return;

  done_ = wanted_;
  for (int i = 0; i < count; ++i) {
    Node& child = *done_.children[i];
    const Vec2 middle = done_.first + Vec2{step.x * (i % across), -step.y * (i / across)};
    // A child's position is its pivot, so its scaled centre is taken off to bring its middle onto
    // the cell's.
    const Vec2 offset = BoxOf(child).Center();
    child.SetLocalPosition(middle - Vec2{offset.x * child.Scale().x, offset.y * child.Scale().y});
  }
}

COMPONENT(GridLayout, Component, FIELD(cell), FIELD(spacing), FIELD(columns), FIELD(align), FIELD(valign),
          Rect::SizeField("size"), Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
