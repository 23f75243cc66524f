#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace engine {

class Data;
struct TemplateData;

/// Where a copy goes. Without `at` it keeps its template's local position.
struct Placement {
  /// Empty means the top of the scene.
  Ref<Node> parent;
  /// A world position.
  std::optional<Vec2> at;
};

/// A prepared tree of nodes and components, by its resource path. A cheap handle, good for the whole process.
class Template {
 public:
  Template() = default;
  /// A fault if there is none at that path.
  static Template Load(std::string_view path);
  /// Empty if there is none at that path.
  static Template Find(std::string_view path);
  /// The one that this node is the root of a copy of, or none.
  static Template Of(Ref<Node> copy);
  /// Of every template but the bases, whose paths have a name that starts with "_Rigs" or end in one that starts with
  /// "_".
  static std::vector<std::string> AllPaths();

  /// Prepares each template whose path starts so, and returns all that is wrong with them, behaviour classes that do
  /// not exist included.
  static std::vector<std::string> PrepareAll(std::string_view prefix = {});
  /// Prepares templates for about that long, so that no first copy has to: for the spare time of a menu's frames.
  /// False once none is left.
  static bool PrepareSome(double seconds);
  /// Puts what the baker made of a template at that path, in place of any other: how tests add theirs.
  static Template Define(std::string_view path, const Data& baked);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Template&) const = default;
  std::string_view Path() const;
  /// The picture on its root: what a preview shows.
  Sprite Picture() const;
  /// What the baker made of it: for tests and tools that read templates without copying them.
  const Data& Baked() const;

  /// Resolves its classes, fields and paths, which happens once, at the latest for the first copy. Returns all that is
  /// wrong with it.
  std::vector<std::string> Prepare() const;

  /// Makes a copy, named like the template's file. It is whole, parented and in place before the creation steps run,
  /// and they run before this returns. Copying an empty or a faulty template is a fault, but a
  /// behaviour whose class does not exist is only left out, with a warning.
  Ref<Node> Copy(const Placement& placement = {}) const;

 private:
  explicit Template(TemplateData* data) : data_(data) {}

  TemplateData* data_ = nullptr;
};

/// `Place("UI/OptionMenu", {.parent = canvas})`: loads and copies.
inline Ref<Node> Place(std::string_view path, const Placement& placement = {}) {
  return Template::Load(path).Copy(placement);
}

/// A field that names another template by its path.
void Read(const Data& data, Template& value);

/// A baked text asset, such as a table, by its path without the ending. A fault if there is none.
std::string LoadText(std::string_view path);

/// The "#rrggbb" of a name in the palette. A fault if there is none.
const std::string& PaletteColor(std::string_view name);

}  // namespace engine
