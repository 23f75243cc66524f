// The baked templates against what the code asks of them: the collision layers that its queries and bodies look at,
// and the events that clips call and classes offer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "app/layers.h"
#include "app/resource_paths.h"
#include "engine/assets/component_class.h"
#include "engine/assets/data.h"
#include "engine/assets/template.h"

namespace {

using engine::ComponentClass;
using engine::Data;
using engine::Template;

std::string LayerOf(const Data& node) { return node["layer"] ? node["layer"].Text() : "Default"; }

std::vector<std::string> ClassesOf(const Data& node) {
  std::vector<std::string> classes;
  for (const char* list : {"components", "behaviours"}) {
    for (const Data& component : node[list].Items()) classes.push_back(component["class"].Text());
  }
  return classes;
}

// Layers and masks.

enum class Kind { Plants, Zombies, Vases, Ladders };

std::string_view NameOf(Kind kind) {
  static constexpr std::string_view kNames[] = {"plants", "zombies", "vases", "ladders"};
  return kNames[static_cast<int>(kind)];
}

/// The templates of a kind, from the registries that the game places them by.
std::set<std::string> TemplatesOf(Kind kind) {
  using enum GridItemType;
  std::set<std::string> paths;
  const auto gridItems = [&](std::initializer_list<GridItemType> types) {
    for (const auto& [type, path] : GridItemPaths()) {
      if (std::ranges::find(types, type) != types.end()) paths.insert(path);
    }
  };
  switch (kind) {
    case Kind::Plants:
      for (const auto& entry : PlantPaths()) paths.insert(entry.path);
      break;
    case Kind::Zombies:
      for (const auto& entry : ZombiePaths()) paths.insert(entry.path);
      break;
    case Kind::Vases: gridItems({ScaryPot, ScaryPot_plant, ScaryPot_zombie}); break;
    case Kind::Ladders: gridItems({Ladder}); break;
  }
  return paths;
}

/// A query finds what is on one of its layers; a body touches what is on none of those it excludes. The layers that
/// the code gives at run time (bullets, charmed zombies, the brains of the zombie side) are not the templates' to
/// keep, and so not here.
struct Reach {
  const char* who;
  LayerMask layers;
  bool excluded;
  std::vector<Kind> finds;
};

std::vector<Reach> Reaches() {
  using enum Kind;
  using M = LayerMaskMgr;
  return {
      {"a giant's smash, a zombie's blast", M::struck, false, {Plants, Zombies, Vases}},
      {"a doom blast, a magnet", M::enemies | M::ladders, false, {Zombies, Ladders}},
      {"a cob", M::enemies | M::plants | M::ladders, false, {Zombies, Plants, Ladders}},
      {"a plant's sight and blasts", M::enemies, false, {Zombies}},
      {"a zombie's sight, an airship's bomb", M::plants, false, {Plants}},
      {"a zombie's body", M::zombieExclude, true, {Plants, Ladders}},
      {"a charmed zombie's body", M::hypnoZombieExclude, true, {Zombies}},
      {"a plant's bullet", M::plantBulletExclude, true, {Zombies}},
      {"a zombie's bullet", M::zombieBulletExclude, true, {Plants}},
  };
}

TEST(TemplateWiring, WhatEachQueryAndBodyIsMeantToFindStandsOnALayerThatItReaches) {
  std::vector<std::string> wrong;
  int looked = 0;
  for (const auto& [who, layers, excluded, finds] : Reaches()) {
    for (const Kind kind : finds) {
      for (const std::string& path : TemplatesOf(kind)) {
        const Data& root = Template::Load(path).Baked();
        const std::string layer = LayerOf(root);
        const bool reached = layers.Contains(Layer(Name::Of(layer))) != excluded;
        const auto classes = ClassesOf(root);
        const bool collides = std::ranges::find(classes, "Collider") != classes.end();
        ++looked;
        if (!reached || !collides) {
          wrong.push_back(fmt::format("{}: {} of {} {}", who, path, NameOf(kind),
                                      collides ? "is on the layer " + layer : "has no collider on its root"));
        }
      }
    }
  }
  EXPECT_GT(looked, 500);
  EXPECT_THAT(wrong, testing::IsEmpty());
}

// Events.

/// The events that clips call, by the classes of the node whose clips call them.
struct ClipEvent {
  std::string where, event;
  std::vector<std::string> classes;
};

void CollectClipEvents(const std::string& where, const Data& node, std::vector<ClipEvent>& found) {
  const std::vector<std::string> classes = ClassesOf(node);
  for (const Data& component : node["components"].Items()) {
    if (component["class"].Text() != "Animator") continue;
    const Data& setup = component["setup"];
    std::vector<const Data*> states{&setup["states"]};
    for (const Data& layer : setup["layers"].Items()) states.push_back(&layer["states"]);
    for (const Data* layer : states) {
      for (const auto& [state, clip] : layer->Entries()) {
        for (const auto& [time, called] : clip["events"].Entries()) {
          // Two at one time come as a list.
          const auto one = [&](const Data& event) {
            found.push_back({fmt::format("{} state {}", where, state), event.Text(), classes});
          };
          if (called.Is(Data::Kind::List)) {
            for (const Data& event : called.Items()) one(event);
          } else {
            one(called);
          }
        }
      }
    }
  }
  for (const auto& [name, child] : node["children"].Entries()) CollectClipEvents(where + "/" + name, child, found);
}

std::vector<ClipEvent> AllClipEvents() {
  std::vector<ClipEvent> found;
  for (const std::string& path : Template::AllPaths()) CollectClipEvents(path, Template::Load(path).Baked(), found);
  return found;
}

/// The events that a control calls by its name: `onChange: {node: Panel, event: SetSun}`.
void CollectCallbacks(const Data& data, std::set<std::string>& found) {
  if (data.Is(Data::Kind::List)) {
    for (const Data& item : data.Items()) CollectCallbacks(item, found);
  }
  if (!data.Is(Data::Kind::Map)) return;
  for (const auto& [key, value] : data.Entries()) {
    const bool callback = key.size() > 2 && key.starts_with("on") && std::isupper(key[2]);
    if (callback && value.Is(Data::Kind::Text)) found.insert(value.Text());
    if (callback && value.Is(Data::Kind::Map) && value["event"]) found.insert(value["event"].Text());
    CollectCallbacks(value, found);
  }
}

bool Offers(const std::vector<std::string>& classes, Name event) {
  return std::ranges::any_of(classes, [&](const std::string& name) {
    const ComponentClass* type = ComponentClass::Named(Name::Of(name));
    return type && type->Event(event);
  });
}

bool HasBehaviour(const std::vector<std::string>& classes) {
  return std::ranges::any_of(classes, [](const std::string& name) {
    const ComponentClass* type = ComponentClass::Named(Name::Of(name));
    return type && !type->steps.builtIn;
  });
}

TEST(TemplateWiring, EveryEventThatAClipCallsIsOfferedByAClassOnItsNode) {
  std::vector<std::string> wrong;
  const auto events = AllClipEvents();
  for (const auto& [where, event, classes] : events) {
    // A figure shown by itself, with no behaviour, lets its clips' events go, all but the end of an effect.
    if (!HasBehaviour(classes) && event != "DestroySelf") continue;
    if (!Offers(classes, Name::Of(event))) wrong.push_back(fmt::format("{}: {}", where, event));
  }
  EXPECT_GT(events.size(), 300);
  EXPECT_THAT(wrong, testing::IsEmpty());
}

/// The events that no clip calls, and why each is still registered.
const std::map<std::string, std::string> kCalledOtherwise = {
    {"AlmanacZombieCtrl.NextPage", "the almanac's page buttons turn its zombie pages"},
    {"AlmanacZombieCtrl.LastPage", "the almanac's page buttons turn its zombie pages"},
    {"AnimUIOver.KillZombie", "a step of the battle's start, which its Die runs; open to any banner's clip"},
    {"AnimUIOver.ShowText", "a step of the battle's start, which its Die runs; open to any banner's clip"},
    {"Blover.DelayDie", "called after a delay, once the blow is over"},
    {"BungiZombie.Scream", "called after a delay as it drops and as it leaves"},
    {"DriverZombie.DieAndExplode", "called after a delay, when the wreck is done"},
    {"Plant.Die", "the end of every plant, called by the code; open to the clips of every kind"},
    {"TravelStartCard.Init", "its first frame draws the plant; the event is there for a clip that changes it"},
    {"ZombieHead.ParticleLanded", "sent by a particle system when a piece first meets its floor"},
};

TEST(TemplateWiring, EveryEventAClassOffersIsCalledByAClipOrAControlOrIsListedWithItsReason) {
  std::set<std::pair<std::string, std::string>> called;  // event, class on the calling node
  for (const auto& [where, event, classes] : AllClipEvents()) {
    for (const std::string& name : classes) called.insert({event, name});
  }
  std::set<std::string> callbacks;
  for (const std::string& path : Template::AllPaths()) CollectCallbacks(Template::Load(path).Baked(), callbacks);

  std::vector<std::string> uncalled, stale;
  for (const ComponentClass* type : ComponentClass::All()) {
    for (const auto& member : type->members) {
      if (!member.call) continue;
      const std::string event(member.name.Text());
      // A clip on a node whose class is this one or derives from it.
      const bool byClip = std::ranges::any_of(called, [&](const auto& entry) {
        const ComponentClass* caller = ComponentClass::Named(Name::Of(entry.second));
        return entry.first == event && caller && caller->DerivesFrom(*type->type);
      });
      const std::string name = fmt::format("{}.{}", type->name.Text(), event);
      const bool listed = kCalledOtherwise.contains(name);
      if (!byClip && !callbacks.contains(event) && !listed) uncalled.push_back(name);
      if ((byClip || callbacks.contains(event)) && listed) stale.push_back(name);
    }
  }
  EXPECT_THAT(uncalled, testing::IsEmpty());
  EXPECT_THAT(stale, testing::IsEmpty()) << "called after all: take them off the list";
}

}  // namespace
