/*
 * Holds the registered component classes, by name and by type, and searches a class and its bases
 * for fields and events. Bases are looked up only when a search needs them, so the order in which
 * source files register does not matter. `SendEvent` goes from a live component to its entry and
 * calls what it finds there.
 */
#include "engine/assets/component_class.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Registry {
  std::unordered_map<uint64_t, ComponentClass> byName;
  // Points into `byName`, whose elements keep their addresses when the map grows.
  std::unordered_map<const std::type_info*, const ComponentClass*> byType;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Starts at the class itself, so its member hides one of the same name in a base. Having a `call`
// tells events from fields, so the two may share a name.
const Member* FindMember(const ComponentClass* entry, Name name, bool event) {
  for (; entry; entry = entry->Base()) {
    for (const Member& member : entry->members) {
      if (member.name == name && (member.call != nullptr) == event) return &member;
    }
  }
  return nullptr;
}

}  // namespace

bool ComponentClass::Register(ComponentClass entry) {
  // `std::move` only casts here, so the hash is read before the entry is moved from. After a clash
  // `entry` may be spent, hence the message takes its name from the map.
  const auto [place, added] = TheRegistry().byName.emplace(entry.name.Hash(), std::move(entry));
  if (!added) {
    // This runs before main, where nothing could catch a fault.
    fmt::print(stderr, "two component classes are named {}\n", place->second.name.Text());
    std::abort();
  }
  TheRegistry().byType[place->second.type] = &place->second;
  return true;
}

const ComponentClass* ComponentClass::Named(Name name) {
  const auto found = TheRegistry().byName.find(name.Hash());
  return found != TheRegistry().byName.end() ? &found->second : nullptr;
}

const ComponentClass* ComponentClass::Of(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(&type);
  return found != TheRegistry().byType.end() ? found->second : nullptr;
}

std::vector<const ComponentClass*> ComponentClass::All() {
  std::vector<const ComponentClass*> all;
  for (const auto& [hash, entry] : TheRegistry().byName) all.push_back(&entry);
  // The map's own order is arbitrary; sorting by name makes the result repeatable.
  std::ranges::sort(all, {}, [](const ComponentClass* entry) { return entry->name.Text(); });
  return all;
}

const ComponentClass* ComponentClass::Base() const {
  // This null ends the walks in `FindMember` and `DerivesFrom`.
  if (baseType == &typeid(Component)) return nullptr;
  const ComponentClass* base = Of(*baseType);
  if (!base) RaiseFault(fmt::format("{}, the base of {}, has no COMPONENT line", TypeName(*baseType), name.Text()));
  return base;
}

bool ComponentClass::DerivesFrom(const std::type_info& ancestor) const {
  for (const ComponentClass* entry = this; entry; entry = entry->Base()) {
    if (*entry->type == ancestor) return true;
  }
  // The walk stops short of `Component`, so that ancestor is answered here.
  return ancestor == typeid(Component);
}

const Member* ComponentClass::Field(Name field) const { return FindMember(this, field, false); }

const Member* ComponentClass::Event(Name event) const { return FindMember(this, event, true); }

void SendEvent(Node& node, Name event) {
  // The count is taken before the first call, so components that an event attaches are not called,
  // and an index still works if the list's storage moves.
  for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
    Component& component = *node.Components()[i];
    if (component.IsDoomed()) continue;
    RunStep(component, event.Text().data(), [&] {
      // `typeid` of a reference gives the object's actual class, not `Component`.
      const ComponentClass* entry = ComponentClass::Of(typeid(component));
      if (const Member* member = entry ? entry->Event(event) : nullptr) member->call(component);
    });
  }
}

}  // namespace engine
