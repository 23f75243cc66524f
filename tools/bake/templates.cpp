/*
 * Bakes templates into the data that the game loads. BakeTemplate has GrowTree resolve one
 * template into a tree of nodes, and NodeBaker walks it from the root down, turning shorthand keys
 * into components and handing pictures to a PictureList on the way. A fault is noted as a mistake
 * and the walk goes on, but a single mistake drops the whole template in the end. BakeTemplates
 * does this for many templates in parallel and then merges the results one by one, and PackLibrary
 * turns the merged templates into bytes.
 */
#include "bake/templates.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/animators.h"
#include "bake/preview.h"
#include "engine/assets/data_file.h"

namespace bake {
namespace {

// Which look keys of the node reach the component: Other takes none of them, Sorted takes 'sort',
// 'order' and 'visible', and Drawn takes 'tint' and 'alpha' as well.
enum class Role { Other, Sorted, Drawn };

/// A key that stands for one of the engine's components.
struct Shorthand {
  std::string_view key, type;
  Role role = Role::Other;
};

// In the order of their creation steps: a rectangle before what fills it, a body before its shapes, the animator last.
constexpr Shorthand kShorthands[] = {
    {"canvas", "Canvas", Role::Sorted},
    {"rect", "Rect"},
    {"camera", "Camera"},
    {"group", "SortingGroup"},
    {"picture", "SpriteRenderer", Role::Drawn},
    {"mask", "SpriteMask"},
    {"line", "LineRenderer", Role::Drawn},
    {"image", "Image", Role::Drawn},
    {"text", "Text", Role::Drawn},
    {"particles", "ParticleSystem", Role::Drawn},
    {"slider", "Slider"},
    {"input", "TextField"},
    {"grid", "GridLayout"},
    {"clip", "Clip"},
    {"blocker", "Blocker"},
    {"body", "Body"},
    {"collider", "Collider"},
    {"hinge", "Hinge"},
    {"audio", "AudioSource"},
    {"animator", "Animator"},
};
constexpr std::string_view kOwnKeys[] = {"at", "angle", "scale", "mirrored", "depth", "active", "tag", "layer"};
constexpr std::string_view kLookKeys[] = {"tint", "alpha", "visible", "sort", "order"};
constexpr std::string_view kOtherKeys[] = {"color", "behaviour", "preview"};
constexpr std::pair<std::string_view, std::string_view> kSortingFields[] = {
    {"sort", "sortingLayer"}, {"order", "sortingOrder"}, {"atRoot", "sortAtRoot"}};

template <size_t N>
bool Among(const std::string_view (&keys)[N], std::string_view key) {
  return std::ranges::find(keys, key) != std::end(keys);
}

// Multiplies the scales from the node up to its root or nearest canvas, taking the larger axis of
// each. A scale of 2 below one of [1, -3] gives a factor of 2 * 3 = 6. A canvas starts again at 1,
// so its own scale and all above it are left out.
Magnification MagnificationOf(const TreeNode& node) {
  if (node.keys["canvas"]) return {1, true};
  Magnification size = node.parent ? MagnificationOf(*node.parent) : Magnification{};
  const engine::Vec2 scale = PairOf(node.keys["scale"], 1);
  size.scale *= std::max(std::abs(scale.x), std::abs(scale.y));
  size.onCanvas |= node.keys["image"] || node.keys["rect"];
  return size;
}

/// A widget has a rectangle whether or not it says so, and a field may refer to it.
Data ValueFor(const Data& keys, std::string_view key) {
  // A null counts as unsaid, so it gives the rectangle too. An explicit false is a value, and Bake
  // then makes no rectangle.
  const bool implied = key == "rect" && !keys[key] && (keys["image"] || keys["slider"] || keys["input"]);
  return implied ? Data::OfFlag(true) : keys[key];
}

Data WithSortingFields(const Data& fields) {
  Data renamed = fields;
  for (const auto& [key, field] : kSortingFields) {
    if (fields[key]) renamed = With(Without(renamed, {key}), field, fields[key]);
  }
  return renamed;
}

/// For a component that reads its whole map as one field. What every component or drawable has stays outside it.
Data AsSetup(const Data& map) {
  const std::initializer_list<std::string_view> common = {"enabled", "sortingLayer", "sortingOrder"};
  Data fields = With({}, "setup", Without(map, common));
  // A key that the map lacks becomes a null here, which DropNulls in BakeComponent takes out.
  for (const std::string_view key : common) fields = With(fields, key, map[key]);
  return fields;
}

/// Turns a grown tree into what the game loads: for each node its own keys, `components`, `behaviours` and `children`.
class NodeBaker {
 public:
  NodeBaker(const Sources& sources, std::string_view file, PictureList& pictures, Mistakes& mistakes)
      : sources_(sources), file_(file), pictures_(pictures), mistakes_(mistakes) {}

  Data Bake(const TreeNode& node) {
    std::vector<Data::Entry> baked, children;
    if (node.isRoot) baked.emplace_back("root", Data::OfFlag(true));
    for (const auto& [key, value] : node.keys.Entries()) {
      Try(node, key, [&] { CheckKey(node, key, value); });
      if (value && Among(kOwnKeys, key)) baked.emplace_back(key, value);
    }

    std::vector<Data> components, behaviours;
    for (const Shorthand& shorthand : kShorthands) {
      // Named, because OneOrMany returns a view into it: a temporary would be gone before the loop
      // body ran.
      const Data given = ValueFor(node.keys, shorthand.key);
      for (const Data& value : OneOrMany(given)) {
        // A bare true asks for the component with no fields given, a false for none, which lets a
        // change switch off an inherited component.
        const bool bare = value.Is(Data::Kind::Flag);
        if (bare && !value.Flag()) continue;
        Try(node, shorthand.key, [&] { components.push_back(BakeComponent(node, shorthand, bare ? Data() : value)); });
        if (!node.parent && shorthand.key == "picture" && !components.empty()) {
          baked.emplace_back("picture", components.back()["sprite"]);
        }
      }
    }
    for (const Data& fields : node.keys["behaviour"].Items()) {
      Try(node, "behaviour", [&] {
        if (!fields["class"].Is(Data::Kind::Text)) RaiseFault("it names no class");
        behaviours.push_back(BakeFields(node, fields, {}));
      });
    }
    for (const auto& child : node.children) {
      if (!child->removed) children.emplace_back(child->name, Bake(*child));
    }

    if (!components.empty()) baked.emplace_back("components", Data::OfList(std::move(components)));
    if (!behaviours.empty()) baked.emplace_back("behaviours", Data::OfList(std::move(behaviours)));
    if (!children.empty()) baked.emplace_back("children", Data::OfMap(std::move(children)));
    return Data::OfMap(std::move(baked));
  }

 private:
  // Notes a fault under its node and key and lets the caller go on, so that one run can report
  // several mistakes. Other exceptions pass through.
  template <class Work>
  void Try(const TreeNode& node, std::string_view key, Work work) {
    try {
      work();
    } catch (const engine::Fault& fault) {
      mistakes_.Add(file_, node.Path(), fmt::format("{}: {}", key, fault.what()));
    }
  }

  void CheckKey(const TreeNode& node, std::string_view key, const Data& value) const {
    const bool isShorthand = std::ranges::find(kShorthands, key, &Shorthand::key) != std::end(kShorthands);
    if (!isShorthand && !Among(kOwnKeys, key) && !Among(kLookKeys, key) && !Among(kOtherKeys, key)) {
      RaiseFault("unknown key");
    }
    if (!value) return;
    if (key == "color") HexColor(sources_, value);
    if (key == "at" || key == "scale") PairOf(value, 0);
    if (key == "preview" && node.parent) RaiseFault("only the root can have one");
    if (isShorthand && key != "collider" && value.Is(Data::Kind::List)) RaiseFault("it cannot be a list");
    // A picture that was removed leaves its inherited look behind, harmlessly.
    const auto draws = [&](const Shorthand& one) { return one.role != Role::Other && Has(node.keys, one.key); };
    // Has finds a null 'picture' as well. Shorthands of role Other do not count: a node with just
    // a 'mask' cannot have a 'sort'.
    if (Among(kLookKeys, key) && std::ranges::none_of(kShorthands, draws)) RaiseFault("the node draws nothing");
  }

  Data BakeComponent(const TreeNode& node, const Shorthand& shorthand, const Data& value) {
    const std::string_view key = shorthand.key;
    Data fields;
    if (key == "picture" || key == "image") {
      fields = BakeFields(node, Without(value, {"sprite"}), node.keys["color"]);
      fields = With(fields, "sprite", BakePicture(node, value["sprite"]));
    } else if (key == "animator" && value) {
      fields = BakeAnimator(node, std::bind_front(&NodeBaker::BakePicture, this));
    } else {
      fields = BakeFields(node, value, key == "particles" ? node.keys["color"] : Data());
    }
    // The order of these steps matters: the sorting fields need their long names before AsSetup
    // looks for them, and the node's look is added after AsSetup so that it lands beside 'setup'
    // and not in it.
    if (key == "group" || shorthand.role != Role::Other) fields = WithSortingFields(fields);
    if (key == "animator" || key == "particles") fields = AsSetup(fields);
    if (shorthand.role != Role::Other) fields = WithLook(node.keys, shorthand.role, fields);
    return DropNulls(With(fields, "class", Data::OfText(std::string(shorthand.type))));
  }

  /// A picture, or a track of them. An empty text is none.
  Data BakePicture(const TreeNode& node, const Data& value) {
    if (!value.Is(Data::Kind::Text)) {
      return MapValues(value, [&](const Data& inner) { return BakePicture(node, inner); });
    }
    if (value.Text().empty()) return value;
    return Data::OfText(pictures_.Add(value.Text(), node.keys["color"], MagnificationOf(node)));
  }

  Data BakeFields(const TreeNode& node, const Data& fields, const Data& color) {
    std::vector<Data::Entry> baked;
    for (const auto& [key, value] : fields.Entries()) {
      const bool literal = key == "class" || key == "text";
      baked.emplace_back(key, literal ? value : pictures_.AddAllIn(value, color, MagnificationOf(node)));
    }
    return DropNulls(Data::OfMap(std::move(baked)));
  }

  Data WithLook(const Data& keys, Role role, Data fields) const {
    if (keys["sort"]) fields = With(fields, "sortingLayer", keys["sort"]);
    if (keys["order"]) fields = With(fields, "sortingOrder", keys["order"]);
    // Only a false is written: 'visible: true' leaves an 'enabled' from the component's own map as
    // it is.
    if (keys["visible"] && !keys["visible"].Flag()) fields = With(fields, "enabled", keys["visible"]);
    if (role != Role::Drawn || (!keys["tint"] && !keys["alpha"])) return fields;

    // Tint and alpha multiply the component's colour and do not replace it: an alpha of 0.5 in the
    // colour, 1 in the tint and 0.5 in 'alpha' gives 0.5 * 1 * 0.5 = 0.25.
    const engine::Color color = ColorOf(sources_, fields["color"]) * ColorOf(sources_, keys["tint"]);
    const double alpha = color.a * (keys["alpha"] ? keys["alpha"].Number() : 1);
    const auto number = Data::OfNumber;
    return With(fields, "color", Data::OfList({number(color.r), number(color.g), number(color.b), number(alpha)}));
  }

  const Sources& sources_;
  std::string_view file_;
  PictureList& pictures_;
  Mistakes& mistakes_;
};

/// Where the figure's `preview` key puts its preview; empty for nowhere.
std::string PreviewPath(const Data& preview, const std::string& figurePath) {
  constexpr std::string_view kEnding = "Prefab";
  // A text is the path itself. A plain true derives it: 'forest/FoxPrefab' loses its last six
  // letters and becomes 'forest/FoxPreview'. Without that ending there is none, as with false.
  if (!preview.Is(Data::Kind::Flag)) return preview.Text();
  if (!preview.Flag() || !figurePath.ends_with(kEnding)) return {};
  return figurePath.substr(0, figurePath.size() - kEnding.size()) + "Preview";
}

void AddPreview(const Sources& sources, const std::string& path, const Data& figure, BakedTemplates& baked) {
  if (path.empty()) return;
  // Catches a clash with a written template only. Two figures that lead to the same preview path
  // are found in BakeTemplates, as each is baked without knowing of the other.
  if (sources.templates.contains(path)) RaiseFault(fmt::format("there is already a template '{}'", path));
  baked.pictures.previews[path] = Flatten(sources, figure);
  const Data key = Data::OfText(path);
  const Data renderer = Data::OfMap({{"class", Data::OfText("SpriteRenderer")}, {"sprite", key}});
  baked.templates[path] = Data::OfMap({{"picture", key}, {"components", Data::OfList({renderer})}});
}

}  // namespace

BakedTemplates BakeTemplate(const Sources& sources, const std::string& path, Mistakes& mistakes) {
  BakedTemplates baked(sources);
  const auto& [file, content] = sources.templates.at(path);
  if (!content) return baked;

  // Kept apart from the caller's list, so that only this template's mistakes decide whether it is
  // kept.
  Mistakes own;
  if (const auto root = GrowTree(sources, path, own)) {
    const Data figure = baked.templates[path] = NodeBaker(sources, file, baked.pictures, own).Bake(*root);
    if (const Data& preview = root->keys["preview"]; preview && own.messages.empty()) {
      own.Try(file, "",
              [&] { Within("preview", [&] { AddPreview(sources, PreviewPath(preview, path), figure, baked); }); });
    }
  }
  for (const std::string& message : own.messages) {
    // A mistake in a base or a used template names that other file, so the path of the template
    // being baked is added to the message.
    mistakes.messages.push_back(message.starts_with(file) ? message : fmt::format("{} (for {})", message, path));
  }
  // All or nothing: pictures gathered before a mistake are dropped along with the template.
  return own.messages.empty() ? baked : BakedTemplates(sources);
}

BakedTemplates BakeTemplates(const Sources& sources, Mistakes& mistakes) {
  std::vector<std::string> paths;
  for (const auto& [path, source] : sources.templates) {
    if (!IsBase(path)) paths.push_back(path);
  }
  // Sized before the jobs start: each writes to its own element alone, so they need no lock among
  // themselves.
  std::vector<std::pair<BakedTemplates, Mistakes>> results(paths.size(), {BakedTemplates(sources), {}});
  ForEachInParallel(paths.size(),
                    [&](size_t i) { results[i].first = BakeTemplate(sources, paths[i], results[i].second); });

  BakedTemplates all(sources);
  // Merged in the order of the paths, whichever job ended first, so the messages do not depend on
  // the timing of the threads.
  for (size_t i = 0; i < paths.size(); ++i) {
    auto& [one, found] = results[i];
    const std::string& file = sources.templates.at(paths[i]).file;
    mistakes.messages.insert(mistakes.messages.end(), found.messages.begin(), found.messages.end());
    all.pictures.Include(one.pictures, file);
    // merge moves over what is new and leaves in 'one' the paths that 'all' already has. Figures
    // have distinct paths, so what stays behind is a preview path that two figures share, and the
    // loop below reports it.
    all.templates.merge(one.templates);
    for (const auto& [path, twin] : one.templates) {
      mistakes.Add(file, "", fmt::format("preview: another figure has '{}'", path));
    }
  }
  for (const auto& [path, source] : sources.aliases) {
    PictureList one(sources);
    // The right side of the assignment runs first, so a picture that raises a fault leaves no
    // alias behind.
    mistakes.Try(source.file, "", [&] { Within(path, [&] { all.aliases[path] = one.Add(path, {}, {}); }); });
    all.pictures.Include(one, source.file);
  }
  for (const auto& [name, color] : sources.palette.Entries()) {
    // An empty Sources is passed, so a palette colour cannot lean on the palette itself.
    mistakes.Try("assets/palette.yaml", "", [&] { Within(name, [&] { HexColor({}, color); }); });
  }
  return all;
}

// Pictures and aliases stay out of these bytes, and of each text only the content goes in.
std::string PackLibrary(const Sources& sources, const BakedTemplates& baked) {
  std::vector<Data::Entry> texts;
  for (const auto& [path, source] : sources.texts) texts.emplace_back(path, source.content);
  return engine::PackData(Data::OfMap({{"templates", Data::OfMap({baked.templates.begin(), baked.templates.end()})},
                                       {"texts", Data::OfMap(std::move(texts))},
                                       {"palette", sources.palette}}));
}

}  // namespace bake
