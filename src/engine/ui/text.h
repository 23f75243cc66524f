#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// [left, top, right, bottom], or one number for all.
void Read(const Data& data, Margins& value);

/// A label, in the world or on a canvas. It lies in its node's `Rect`, or without one is aligned on the node itself.
///
/// The text may hold line breaks, tabs and `<color=red>…</color>` or `<color=#rrggbb>`, which replace `color`.
/// Setting anything is cheap: it is laid out only when it is drawn or measured, and only after a change.
class Text : public Drawable {
 public:
  /// The height of an em in the node's units: some 24 on a canvas, 0.25 in the world.
  float size = 24;
  Align align = Align::center;
  VerticalAlign valign = VerticalAlign::middle;
  /// From baseline to baseline, in ems.
  float lineSpacing = 1.2f;
  Color outline = Colors::Clear, shadow = Colors::Clear;
  /// In ems. An outline can be up to 0.14 wide.
  float outlineWidth = 0.08f;
  Vec2 shadowOffset{0.06f, -0.06f};

  /// Inside the rectangle; negative ones reach beyond it.
  Margins margins;
  bool wrap = true;
  /// Shrinks to fit the rectangle, down to `minSize` if that is set.
  bool autoSize = false;
  float minSize = 0;
  /// Wrapped lines are made as even as their number allows, so that a second line is no stub.
  bool balanced = false;
  /// What does not fit the rectangle goes on further pages.
  bool paged = false;
  /// The one that is shown, from 1.
  int page = 1;
  /// False shows tags as they are written, for what a player has typed.
  bool tags = true;
  /// Shown before that byte of a one-line text.
  std::optional<size_t> caret;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    changed_ = true;
  }
  /// Gives the node a rectangle of that size.
  void SetBox(Vec2 size);

  /// 0 for an empty text.
  int PageCount() const { return Layout().pageCount; }
  const TextLayout& Layout() const;
  /// The x at which that byte of a one-line text begins.
  float PenBefore(size_t byte) const;

  void Draw(DrawList& list) override;
  Box LocalBounds() const override { return Layout().bounds; }

 private:
  friend struct TextMembers;

  std::string text_;
  mutable bool changed_ = true;
  mutable TextFormat format_;
  mutable TextLayout layout_;
};

}  // namespace engine
