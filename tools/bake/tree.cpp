/*
 * Grows the node tree of one template out of the statements that it and its bases make. Inherit
 * and List put these into written_, bases first; Unroll fills in variables and repeats and adds
 * the results to plain_; HoistUses gathers each node's 'use' in that list; Apply then carries the
 * list out in order, and Reorder comes last. A 'use' grows its copy with a nested Grower, and
 * Graft joins the copy to the node. A Grower's lists are not cleared between calls, so each Grow
 * needs a new one.
 */
#include "bake/tree.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/variables.h"

namespace bake {
namespace {

constexpr size_t kMostRepeats = 10'000;

/// What one file says of one node. Null keys remove it.
struct Statement {
  std::string_view file;
  std::string path;
  Data keys;
};

bool IsAtOrBelow(std::string_view path, std::string_view above) {
  return path.starts_with(above) && (path.size() == above.size() || path[above.size()] == '/');
}

/// A full name comes first, then one that has lost its suffix; and a node that is there before one that was removed.
TreeNode* FindChild(const TreeNode& node, std::string_view name) {
  TreeNode* best = nullptr;
  int bestRank = 0;
  for (const auto& child : node.children) {
    const bool exact = child->name == name;
    if (!exact && std::string_view(child->name).substr(0, child->name.find('~')) != name) continue;
    // Ranks run from 1 to 4: removed without suffix, removed in full, there without suffix, there
    // in full. So for 'leaf', a 'leaf~2' that is there (3) beats a removed 'leaf' (2), and among
    // equals the first child wins.
    const int rank = 1 + exact + 2 * !child->removed;
    if (rank > bestRank) best = child.get(), bestRank = rank;
  }
  return best;
}

// Stops at a removed node and returns it, even with names left to follow. An empty path gives the
// start itself, and '..' from the topmost node gives null.
const TreeNode* Follow(const TreeNode* node, std::string_view path) {
  for (const std::string_view name : SplitPath(path)) {
    if (!node || node->removed) break;
    if (name != ".") node = name == ".." ? node->parent : FindChild(*node, name);
  }
  return node;
}

/// The node at that path, made if need be. One that was removed starts afresh in its old place.
TreeNode& Reach(TreeNode& root, std::string_view path) {
  TreeNode* node = &root;
  for (const std::string_view name : SplitPath(path)) {
    if (name.empty() || name == "." || name == "..") RaiseFault(fmt::format("'{}' cannot name a node", name));
    auto& children = node->children;
    const auto found = std::ranges::find(
        children, name, [](const auto& child) -> auto& { return child->name; });
    if (found == children.end()) {
      node = children.emplace_back(new TreeNode{.name = std::string(name), .parent = node}).get();
      continue;
    }
    node = found->get();
    // Each node along the path is brought back, so a statement on a child also revives its removed
    // parent, without the old keys and children.
    if (!std::exchange(node->removed, false)) continue;
    node->keys = {};
    node->isRoot = false;
    for (const auto& child : node->children) child->removed = true;
  }
  return *node;
}

void Remove(TreeNode& root, std::string_view path) {
  const TreeNode* node = Follow(&root, path);
  if (!node) RaiseFault("there is no such node to remove (an empty node is written {})");
  // Follow accepts a name without its suffix, while Reach would make a new node for it, so Reach
  // gets the full path of what was found.
  if (!node->removed) Reach(root, node->Path()).removed = true;
}

// Only the first behaviour is merged with the inherited first. With [A, B] inherited, a map
// {speed: 2} gives A with that speed and then B, while a list [{speed: 2}] gives A with that speed
// alone. An empty list clears them all.
Data MergeBehaviours(const Data& inherited, const Data& change) {
  std::vector<Data> list;
  for (const Data& one : OneOrMany(change)) list.push_back(one.Is(Data::Kind::Text) ? With({}, "class", one) : one);
  const auto old = inherited.Items();
  if (!old.empty() && !list.empty()) {
    list[0] = Merge(old[0], list[0]);
    if (!change.Is(Data::Kind::List)) list.insert(list.end(), old.begin() + 1, old.end());
  }
  return Data::OfList(std::move(list));
}

void ChangeKeys(TreeNode& node, Data change) {
  if (change["behaviour"]) {
    change = With(change, "behaviour", MergeBehaviours(node.keys["behaviour"], change["behaviour"]));
  }
  // 'picture: fox' becomes 'picture: {sprite: fox}', so that Merge changes one field and keeps the
  // inherited others; the bare text would replace the whole map.
  for (const auto& [key, field] : {std::pair{"text", "text"}, {"image", "sprite"}, {"picture", "sprite"}}) {
    const Data value = change[key];
    if (value.Is(Data::Kind::Text) || value.Is(Data::Kind::Number)) change = With(change, key, With({}, field, value));
  }
  node.keys = Merge(node.keys, change);
}

void Reorder(TreeNode& node, const Data& keys) {
  if (!node.parent) RaiseFault("the root has no siblings");
  auto& siblings = node.parent->children;
  const auto placeOf = [&](const TreeNode* one) {
    return std::ranges::find(siblings, one, &std::unique_ptr<TreeNode>::get);
  };
  const Data& beside = keys["before"] ? keys["before"] : keys["after"];
  const std::string name = beside.Is(Data::Kind::Text) ? beside.Text() : beside.Describe();
  const TreeNode* sibling = beside ? FindChild(*node.parent, name) : nullptr;
  if (beside && (!sibling || sibling == &node)) RaiseFault(fmt::format("it has no sibling '{}'", name));
  double index = beside ? 0 : keys["index"].Number();

  // The node is taken out before its new place is looked up, since the erase would make an earlier
  // iterator invalid.
  std::unique_ptr<TreeNode> moved = std::move(*placeOf(&node));
  std::erase(siblings, nullptr);
  auto place = sibling ? placeOf(sibling) + !keys["before"] : siblings.begin();
  // Removed siblings are stepped over without being counted. Among [a, x, b] with x removed, index
  // 1 stops right after a, and index 2 passes a and b and puts the node last. An index past the
  // end also means last.
  for (; index > 0 && place != siblings.end(); ++place) index -= !(*place)->removed;
  siblings.insert(place, std::move(moved));
}

std::vector<Data> RepeatValues(const Data& repeat) {
  if (!repeat.Is(Data::Kind::Map)) return {repeat.Items().begin(), repeat.Items().end()};
  repeat.AllowOnly({"from", "to"});
  std::vector<Data> values;
  // Both ends count: 1 to 3 gives three values, and 3 to 1 none. The cap also ends a range so high
  // that adding 1 no longer changes n.
  for (double n = repeat["from"].Number(); n <= repeat["to"].Number(); ++n) {
    if (values.size() == kMostRepeats) RaiseFault("too many values");
    values.push_back(Data::OfNumber(n));
  }
  return values;
}

/// Grows the tree of one template.
class Grower {
 public:
  Grower(const Sources& sources, Mistakes& mistakes, const Grower* user = nullptr)
      : sources_(sources), mistakes_(mistakes), user_(user) {}

  std::unique_ptr<TreeNode> Grow(const std::string& path, const Data& given) {
    path_ = path;
    for (const Grower* above = user_; above; above = above->user_) {
      if (above->path_ == path) RaiseFault(fmt::format("'{}' uses itself", path));
    }
    Inherit(path);
    Variables variables(declared_, given);
    // Gathered from all statements before any is unrolled, since a later file may change the
    // repeat of a node that an earlier one names, or end it with a null.
    for (const Statement& statement : written_) {
      if (statement.keys.Is(Data::Kind::Map) && Has(statement.keys, "repeat")) {
        repeats_[statement.path] = Merge(repeats_[statement.path], statement.keys["repeat"]);
      }
    }
    for (const Statement& statement : written_) {
      mistakes_.Try(statement.file, statement.path, [&] { Unroll(statement, "", 0, variables); });
    }
    HoistUses();

    auto root = std::make_unique<TreeNode>();
    root->isRoot = true;
    // From here on plain_ must not grow, because moves_ keeps pointers to its elements.
    for (const Statement& statement : plain_) {
      mistakes_.Try(statement.file, statement.path, [&] { Apply(*root, statement); });
    }
    // Last, so that a node can be placed by a sibling that is listed after it.
    for (const auto& [node, statement] : moves_) {
      mistakes_.Try(statement->file, statement->path, [&] { Reorder(*node, statement->keys); });
    }
    return root;
  }

 private:
  /// Lists what a template and its bases say, bases first. A base that is reached twice counts once.
  void Inherit(const std::string& path) {
    const auto found = sources_.templates.find(path);
    if (found == sources_.templates.end()) RaiseFault(fmt::format("there is no template '{}'", path));
    const auto& [file, content] = found->second;
    if (!content) RaiseFault(fmt::format("{} could not be read", file));
    // False while its bases are being listed, true once it is done. Meeting a false entry again
    // means a loop; meeting a true one means a shared base.
    const auto [state, added] = finished_.emplace(path, false);
    if (!added && !state->second) RaiseFault(fmt::format("'{}' extends itself", path));
    if (!added) return;

    for (const Data& base : OneOrMany(content["extends"])) Within("extends", [&] { Inherit(base.Text()); });
    state->second = true;
    if (content["vars"]) declared_ = Merge(declared_, content["vars"]);
    // Two figures cannot share a preview's path, so only the flag that derives one is inherited.
    const Data keys = Without(content, {"extends", "vars"});
    const bool keepsPreview = !user_ && (path == path_ || keys["preview"].Is(Data::Kind::Flag));
    List({file, "", keepsPreview ? keys : Without(keys, {"preview"})});
  }

  void List(const Statement& statement) {
    mistakes_.Try(statement.file, statement.path, [&] {
      // The node comes before those inside it. A null passes through Without unchanged and so
      // still means removal.
      written_.push_back({statement.file, statement.path, Without(statement.keys, {"nodes"})});
      for (const auto& [path, keys] : statement.keys["nodes"].Entries()) {
        List({statement.file, statement.path.empty() ? path : statement.path + "/" + path, keys});
      }
    });
  }

  /// Fills in the variables, once for each value of each repeat along the path. `done` is the path up to `from`.
  void Unroll(const Statement& statement, const std::string& done, size_t from, Variables& variables) {
    const std::string& path = statement.path;
    for (size_t end = from + 1; end <= path.size(); ++end) {
      if (end < path.size() && path[end] != '/') continue;
      // Repeats are found by the path as written, before variables are filled in: 'tree~${i}/leaf'
      // with the repeat [5, 7] on 'tree~${i}' gives 'tree~0/leaf' and 'tree~1/leaf', where n is 5
      // and 7.
      const auto repeat = repeats_.find(path.substr(0, end));
      if (repeat == repeats_.end() || !repeat->second) continue;
      const std::string names = path.substr(from, end - from);
      if (names.find('$') == std::string::npos) {
        // Below a repeated node, this only says that node's repeat again.
        if (from > 0) continue;
        RaiseFault("a repeated node needs a variable in its name: leaf~${i}");
      }
      double index = 0;
      for (const Data& value : Within("repeat", [&] { return RepeatValues(variables.Fill(repeat->second)); })) {
        // A copy for each round, so that one round's names do not reach the next. Names from a map
        // value are set last and may replace n and i.
        Variables inner = variables;
        inner.Set("n", value);
        inner.Set("i", Data::OfNumber(index++));
        if (value.Is(Data::Kind::Map)) {
          for (const auto& [name, item] : value.Entries()) inner.Set(name, item);
        }
        Unroll(statement, done + inner.FillText(names), end, inner);
      }
      return;
    }
    plain_.push_back({statement.file, done + variables.FillText(path.substr(from)),
                      variables.Fill(Without(statement.keys, {"repeat"}))});
  }

  /// Moves `use` and `with` to a node's first statement: the copy is made once, and all else changes it.
  void HoistUses() {
    std::map<std::string_view, Statement*> first;
    for (Statement& statement : plain_) {
      if (!statement.keys) {
        // A removal ends the run of statements: a 'use' written after it belongs to a fresh node
        // and must not move ahead of the removal.
        std::erase_if(first, [&](const auto& entry) { return IsAtOrBelow(entry.first, statement.path); });
        continue;
      }
      Statement& earliest = *first.emplace(statement.path, &statement).first->second;
      if (&earliest == &statement) continue;
      for (const char* key : {"use", "with"}) {
        // Has also finds a null, so that a null 'use' cancels an inherited one.
        if (!Has(statement.keys, key)) continue;
        earliest.keys = With(earliest.keys, key, Merge(earliest.keys[key], statement.keys[key]));
      }
      statement.keys = Without(statement.keys, {"use", "with"});
    }
  }

  void Apply(TreeNode& root, const Statement& statement) {
    const Data& keys = statement.keys;
    if (!keys) return Remove(root, statement.path);
    TreeNode& node = Reach(root, statement.path);
    if (keys["use"]) {
      Within("use", [&] { Graft(node, keys["use"].Text(), keys["with"]); });
    } else if (keys["with"] && !Has(keys, "use")) {
      RaiseFault("'with' needs a 'use'");
    }
    ChangeKeys(node, Without(keys, {"use", "with", "before", "after", "index"}));
    if (keys["before"] || keys["after"] || keys["index"]) moves_.emplace_back(&node, &statement);
  }

  void Graft(TreeNode& node, const std::string& path, const Data& given) {
    const auto copy = Grower(sources_, mistakes_, this).Grow(path, given);
    // Merge returns its second argument whenever that is no map, so a node still without keys must
    // give an empty map, or the copy's keys would be lost.
    node.keys = Merge(copy->keys, node.keys ? node.keys : Data::OfMap({}));
    node.isRoot = true;
    for (auto& own : node.children) {
      const TreeNode* twin = FindChild(*copy, own->name);
      if (twin && twin->name == own->name && !own->removed) {
        RaiseFault(fmt::format("its child '{}' must be listed after it", own->name));
      }
    }
    // The copy's root is destroyed at the end of this call, so its children need their new parent.
    for (const auto& child : copy->children) child->parent = &node;
    node.children.insert(node.children.begin(), std::make_move_iterator(copy->children.begin()),
                         std::make_move_iterator(copy->children.end()));
  }

  const Sources& sources_;
  Mistakes& mistakes_;
  const Grower* user_;
  std::string path_;
  std::map<std::string, bool> finished_;
  Data declared_;
  std::map<std::string, Data> repeats_;
  std::vector<Statement> written_, plain_;
  std::vector<std::pair<TreeNode*, const Statement*>> moves_;
};

}  // namespace

std::string TreeNode::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

const TreeNode* TreeNode::Resolve(std::string_view path) const {
  // Tries the node itself, then the roots above it, nearest first: inside a used template its own
  // nodes are found before those of the template around it.
  for (const TreeNode* start = this; start; start = start->parent) {
    if (start != this && !start->isRoot) continue;
    if (const TreeNode* found = Follow(start, path)) return found;
  }
  return nullptr;
}

std::unique_ptr<TreeNode> GrowTree(const Sources& sources, const std::string& path, Mistakes& mistakes) {
  std::unique_ptr<TreeNode> root;
  // The result stays null if a fault arises outside a single statement, such as an unknown base. A
  // fault within one is noted, and the tree still grows.
  mistakes.Try(sources.templates.at(path).file, "", [&] { root = Grower(sources, mistakes).Grow(path, {}); });
  return root;
}

}  // namespace bake
