/*
 * Turns baked template data into a plan of nodes and components, then builds copies from that
 * plan. Preparation takes two passes: the first walks the tree, numbers the nodes and notes their
 * component classes, and the second reads the components' fields, which may refer to nodes
 * anywhere in the tree. Both passes keep `current_` on the node being worked on, since paths and
 * messages start from it. A fault raised inside `Try` becomes a noted mistake, and the work goes
 * on. Assembly follows the same numbering: nodes first, then components, then field values.
 */
#include "engine/assets/blueprint.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// "Leaf~2" gives "Leaf". Without a '~' the whole name comes back, as `substr` cuts an oversized
// count down to the end.
std::string_view WithoutSuffix(std::string_view name) { return name.substr(0, name.find('~')); }

// `outlines_` runs parallel to the blueprint's nodes and `fields_` to its components, so an index
// into one fits the other. Whatever adds to one must add to both.
class Preparer final : public TemplateView {
 public:
  Preparer(std::string_view path, Blueprint& blueprint) : path_(path), blueprint_(blueprint) {}

  void Run(const Data& root) {
    // "plants/shooter" names the root "shooter". With no slash, `rfind` gives npos, and adding 1
    // wraps it to 0, so the whole path is the name.
    AddNode(root, path_.substr(path_.rfind('/') + 1), -1);
    // Only now, since a field may name any node and ask what it carries.
    for (size_t i = 0; i < fields_.size(); ++i) ReadFields(blueprint_.components[i], fields_[i]);
  }

  // Tries the path from the current node, then from each ancestor marked as a root, nearest first.
  // Unmarked ancestors are passed over, and the first hit wins.
  int NodeIndex(std::string_view path) const override {
    for (int start = current_; start >= 0; start = blueprint_.nodes[start].parent) {
      if (start != current_ && !outlines_[start].isRoot) continue;
      if (const int found = Follow(start, path); found >= 0) return found;
    }
    RaiseFault(fmt::format("there is no node '{}'", path));
  }

  bool Carries(int node, const std::type_info& type) const override {
    const auto matches = [&](const ComponentClass* entry) { return entry->DerivesFrom(type); };
    if (std::ranges::any_of(outlines_[node].classes, matches)) return true;
    // A behaviour that is not written yet may turn out to be anything but one of the engine's components.
    const ComponentClass* wanted = ComponentClass::Of(type);
    return outlines_[node].lacksClass && !(wanted && wanted->steps.builtIn);
  }

  bool HasBehaviour(int node) const override {
    return std::ranges::any_of(outlines_[node].classes,
                               [](const ComponentClass* entry) { return !entry->steps.builtIn; });
  }

  // A behaviour that was left out might have the event, so its node answers yes.
  bool HasEvent(int node, Name event) const override {
    const auto matches = [&](const ComponentClass* entry) { return entry->Event(event) != nullptr; };
    return outlines_[node].lacksClass || std::ranges::any_of(outlines_[node].classes, matches);
  }

 private:
  struct Outline {
    /// With its suffix.
    std::string_view name;
    bool isRoot = false, lacksClass = false;
    std::vector<int> children;
    std::vector<const ComponentClass*> classes;
  };

  void AddNode(const Data& data, std::string_view name, int parent) {
    const int index = current_ = static_cast<int>(outlines_.size());
    // The mark depends on the key being there, not on its value.
    outlines_.push_back({.name = name, .isRoot = static_cast<bool>(data["root"])});
    if (parent >= 0) outlines_[parent].children.push_back(index);
    // This reference holds only until the recursion at the end adds more nodes, which may move the
    // vector's contents.
    auto& node = blueprint_.nodes.emplace_back();
    node.name = Name::Of(WithoutSuffix(name));
    node.parent = parent;

    // An absent key leaves the plan's default, and a bad value does not keep the keys after it
    // from being read.
    const auto read = [&](const char* key, auto& value) {
      if (const Data& given = data[key]) Try(key, [&] { Read(given, value); });
    };
    read("at", node.position);
    read("angle", node.angle);
    read("scale", node.scale);
    read("mirrored", node.mirrored);
    read("depth", node.depth);
    read("active", node.active);
    read("tag", node.tag);
    read("layer", node.layer);
    // Components must come before the children: `AddComponent` works on `current_`, which the
    // recursion moves on and does not set back.
    for (const Data& component : data["components"].Items()) AddComponent(component, false);
    for (const Data& component : data["behaviours"].Items()) AddComponent(component, true);
    for (const auto& [childName, child] : data["children"].Entries()) AddNode(child, childName, index);
  }

  // An unknown behaviour is left out and marks its node, which makes `Carries` and `HasEvent`
  // lenient there. An unknown component of the other kind is a mistake.
  void AddComponent(const Data& data, bool isBehaviour) {
    const std::string& name = data["class"].Text();
    const ComponentClass* type = ComponentClass::Named(Name::Of(name));
    if (!type && isBehaviour) {
      outlines_[current_].lacksClass = true;
      blueprint_.missingClasses.push_back({name, Message(name, "unknown class")});
      return;
    }
    Try(name, [&] {
      if (!type) RaiseFault("unknown component");
      if (!type->make) RaiseFault("the class is abstract");
      // Everything that can raise a fault, reading `enabled` included, happens before the first of
      // these three additions, so the lists stay in step.
      blueprint_.components.push_back({current_, type, ReadOr(data["enabled"], true)});
      outlines_[current_].classes.push_back(type);
      fields_.push_back(data);
    });
  }

  void ReadFields(Blueprint::ComponentPlan& component, const Data& fields) {
    // The first pass left `current_` on the last node it added, but paths in fields start from the
    // component's own node.
    current_ = component.node;
    for (const auto& [key, value] : fields.Entries()) {
      if (key == "class" || key == "enabled") continue;
      // Each field has its own `Try`, under a label such as "Shooter.shoot2", so one bad field
      // does not hide the next.
      Try(fmt::format("{}.{}", component.type->name.Text(), key), [&] {
        const Member* member = component.type->Field(Name::Of(key));
        if (!member) RaiseFault("unknown field");
        component.fields.push_back({member->address, member->prepare(value, *this)});
      });
    }
  }

  /// A full name comes before one that has lost its suffix. -1 if there is none.
  int Child(int node, std::string_view name) const {
    // With children "Leaf~1" and "Leaf", asking for "Leaf" gives the second. With only "Leaf~1"
    // and "Leaf~2" it gives the first.
    int found = -1;
    for (const int child : outlines_[node].children) {
      if (outlines_[child].name == name) return child;
      if (found < 0 && WithoutSuffix(outlines_[child].name) == name) found = child;
    }
    return found;
  }

  // An empty path is the node itself. "../Head" goes up to the parent and then down to its child
  // "Head"; going above the root or missing a child gives -1, which ends the loop.
  int Follow(int node, std::string_view path) const {
    while (node >= 0 && !path.empty()) {
      const std::string_view name = path.substr(0, path.find('/'));
      // The extra 1 removes the slash. The last name has none, so the minimum keeps the count
      // within the path.
      path.remove_prefix(std::min(name.size() + 1, path.size()));
      if (name != ".") node = name == ".." ? blueprint_.nodes[node].parent : Child(node, name);
    }
    return node;
  }

  // The root's name is left out unless the root itself is asked for, so a grandchild of the root
  // reads "Body/Head".
  std::string PathOf(int node) const {
    const int parent = blueprint_.nodes[node].parent;
    return (parent > 0 ? PathOf(parent) + "/" : "") + std::string(outlines_[node].name);
  }

  std::string Message(std::string_view thing, std::string_view what) const {
    const std::string node = current_ > 0 ? fmt::format("node '{}': ", PathOf(current_)) : "";
    return fmt::format("{}: {}{}: {}", path_, node, thing, what);
  }

  // Only a `Fault` is turned into a mistake; other exceptions pass through.
  template <class Work>
  void Try(std::string_view thing, Work work) {
    try {
      work();
    } catch (const Fault& fault) {
      blueprint_.mistakes.push_back(Message(thing, fault.what()));
    }
  }

  // Borrowed, like the names in `outlines_`, so the path and the baked data must outlive `Run`.
  std::string_view path_;
  Blueprint& blueprint_;
  std::vector<Outline> outlines_;
  /// Of each of the blueprint's components.
  std::vector<Data> fields_;
  int current_ = 0;
};

}  // namespace

Blueprint Blueprint::Prepare(std::string_view path, const Data& baked) {
  Blueprint blueprint;
  Preparer(path, blueprint).Run(baked);
  return blueprint;
}

Node* Blueprint::Assemble(Node* parent) const {
  std::vector<Node*> copy;
  copy.reserve(nodes.size());
  for (const NodePlan& plan : nodes) {
    // The parent's copy is already there, because a parent's number is lower than its children's.
    Node& node = *copy.emplace_back(Node::CreateAsleep(plan.name, plan.parent < 0 ? parent : copy[plan.parent]));
    node.tag = plan.tag;
    node.SetLayer(plan.layer);
    node.SetLocalPosition(plan.position);
    node.SetLocalAngle(plan.angle);
    node.SetScale(plan.scale);
    node.SetLocallyMirrored(plan.mirrored);
    node.SetLocalDepth(plan.depth);
    node.SetActive(plan.active);
  }

  std::vector<Component*> made;
  made.reserve(components.size());
  for (const ComponentPlan& plan : components) {
    // The node takes ownership at `Attach`; `made` keeps plain pointers, in the order of
    // `components`, for the loop below.
    std::unique_ptr<Component> component(made.emplace_back(plan.type->make()));
    if (!plan.enabled) component->SetEnabled(false);
    copy[plan.node]->Attach(std::move(component), plan.type->steps);
  }
  // Fields wait until everything is attached, because each setter is given the whole copy and may
  // refer to any node in it.
  for (size_t i = 0; i < made.size(); ++i) {
    for (const FieldPlan& field : components[i].fields) field.set(field.address(*made[i]), copy);
  }
  return copy.front();
}

}  // namespace engine
