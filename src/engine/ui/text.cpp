/*
 * Lays a label out only when its layout is asked for, and draws it in layers. `Layout` builds a
 * `TextFormat` from the public fields and arranges the text again only if that or the text differs
 * from last time; drawing, measuring and page counting all go through it. `Draw` skips a label
 * that is out of view, then puts shadow, outline, letters and caret over one another in that
 * order.
 */
#include "engine/ui/text.h"

#include "engine/assets/component_class.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_image.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// In ems.
constexpr float kWidestOutline = 0.14f;
constexpr float kCaretWidth = 0.07f;
constexpr float kInkBeyondLines = 0.5f;

constexpr float kFieldRangesToAnEm = kGlyphEm / (2.f * kGlyphSpread);

}  // namespace

void Read(const Data& data, Margins& value) {
  Table<float, 4> sides;
  data.Is(Data::Kind::Number) ? sides.Fill(ReadOr(data, 0.f)) : Read(data, sides);
  value = {sides[0], sides[1], sides[2], sides[3]};
}

void Text::SetBox(Vec2 box) { node->GetOrAdd<Rect>()->SetSize(box); }

const TextLayout& Text::Layout() const {
  Box box;
  if (const auto rect = node->Get<Rect>(); rect && rect->IsSized()) {
    box = rect->LocalBox();
    box = {box.min + Vec2{margins.left, margins.bottom}, box.max - Vec2{margins.right, margins.top}};
  }
  const TextFormat format{size, box, align, valign, lineSpacing, wrap, autoSize, paged, tags, minSize, balanced};
  // The public fields set no flag when written, so comparing formats is what notices them;
  // `changed_` stands for the text alone. It is cleared here even when the format differs too.
  if (std::exchange(changed_, false) || format != format_) {
    format_ = format;
    layout_.Arrange(text_, format_);
  }
  return layout_;
}

float Text::PenBefore(size_t byte) const {
  const TextLayout& layout = Layout();
  // `MeasureLine` counts in ems, so its result is scaled by the size after shrinking, not by
  // `size`. It would also count the characters of a tag.
  return layout.bounds.min.x + MeasureLine(std::string_view(text_).substr(0, byte)) * layout.size;
}

void Text::Draw(DrawList& list) {
  if (text_.empty() && !caret) return;
  const TextLayout& layout = Layout();
  const Affine& pose = list.Pose();
  const float em = layout.size;
  const Vec2 beyond = Vec2{em, em} * kInkBeyondLines;
  if (!list.Sees(BoundsOf({layout.bounds.min - beyond, layout.bounds.max + beyond}, pose))) return;

  // From 1 to 0-based, and kept in range: of 3 pages, page 0 shows index 0 and page 9 shows index
  // 2. With no pages it is -1, which matches no glyph.
  const int shownPage = std::min(std::max(page, 1), layout.pageCount) - 1;
  const auto drawAll = [&](Vec2 offset, std::optional<Color> backing, float reach) {
    for (const PlacedGlyph& placed : layout.glyphs) {
      if (placed.page != shownPage) continue;
      const Color ink = placed.color.value_or(color.WithAlpha(1));
      // A see-through letter gets an equally faint backing: ink at 0.5 over a shadow at 0.8 gives
      // 0.4.
      const Color shown = backing ? backing->WithAlpha(backing->a * ink.a) : ink;
      const Box area{placed.at + offset + placed.glyph->area.min * em,
                     placed.at + offset + placed.glyph->area.max * em};
      list.Glyph(placed.glyph->cell, pose, area, shown, {shown, reach});
    }
  };
  // Each is a pass of its own, so that no outline covers the neighbouring character.
  const float reach = outline.a > 0 ? std::clamp(outlineWidth, 0.f, kWidestOutline) * kFieldRangesToAnEm : 0;
  // The shadow takes the outline's reach, so that it is cast by the outlined shape.
  if (shadow.a > 0) drawAll(shadowOffset * em, shadow, reach);
  if (reach > 0) drawAll({}, outline, reach);
  drawAll({}, std::nullopt, 0);
  if (caret) list.Rectangle(pose, Box::Around({PenBefore(*caret), layout.bounds.Center().y}, {kCaretWidth * em, em}));
}

COMPONENT(Text, Drawable, FIELD_AS("text", text_), FIELD(size), FIELD(align), FIELD(valign), FIELD(lineSpacing),
          FIELD(outline), FIELD(outlineWidth), FIELD(shadow), FIELD(shadowOffset), FIELD(margins), FIELD(wrap),
          FIELD(autoSize), FIELD(minSize), FIELD(balanced), FIELD(paged), FIELD(page), FIELD(tags),
          Rect::SizeField("box"), Rect::AnchorField(), Rect::PivotField());

}  // namespace engine
