#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fields.h"

namespace engine {

/// A field that templates can set, or an operation that animation events can call.
struct Member {
  Name name;
  void* (*address)(Component&) = nullptr;
  FieldSetter (*prepare)(const Data&, const TemplateView&) = nullptr;
  void (*call)(Component&) = nullptr;
};

/// What templates know of a component class. `COMPONENT` makes one.
struct ComponentClass {
  Name name;
  const std::type_info* type;
  const std::type_info* baseType;
  Steps steps;
  /// Null for an abstract class.
  Component* (*make)();
  std::vector<Member> members;

  /// Null for a class that is not registered.
  static const ComponentClass* Named(Name name);
  static const ComponentClass* Of(const std::type_info& type);
  static std::vector<const ComponentClass*> All();
  static bool Register(ComponentClass entry);

  /// Null directly below `Component`. A base that is not registered is a fault.
  const ComponentClass* Base() const;
  bool DerivesFrom(const std::type_info& ancestor) const;
  /// Of this class or a base; null if there is none.
  const Member* Field(Name field) const;
  const Member* Event(Name event) const;
};

/// Calls the `EVENT` of that name on each component of the node that has it. With no receiver nothing happens.
void SendEvent(Node& node, Name event);

namespace detail {
template <class T, class Base>
bool RegisterComponent(Name name, std::initializer_list<Member> members) {
  static_assert(std::derived_from<T, Base>);
  Component* (*make)() = nullptr;
  if constexpr (!std::is_abstract_v<T>) make = []() -> Component* { return new T; };
  return ComponentClass::Register({name, &typeid(T), &typeid(Base), StepsOf<T>(), make, members});
}
}  // namespace detail

}  // namespace engine

/// Lets templates name a class, in one source file: `COMPONENT(Shooter, Plant, FIELD(shoot2), EVENT(AnimShoot));`
/// What its base lists is inherited. To list private members, a class says `friend struct ShooterMembers;`.
#define COMPONENT(Class, Base, ...)                                                                            \
  struct Class##Members {                                                                                      \
    using Self = Class;                                                                                        \
    static bool Register() { return ::engine::detail::RegisterComponent<Class, Base>(#Class, {__VA_ARGS__}); } \
  };                                                                                                           \
  [[maybe_unused]] static const bool k##Class##Registered = Class##Members::Register()

#define FIELD(field) FIELD_AS(#field, field)
#define FIELD_AS(key, field)                                                                 \
  ::engine::Member {                                                                         \
    key, [](::engine::Component& self) -> void* { return &static_cast<Self&>(self).field; }, \
        ::engine::FieldType<decltype(std::declval<Self&>().field)>::Prepare                  \
  }
/// The call is virtual, takes no arguments and drops any result.
#define EVENT(operation)                                                                                           \
  ::engine::Member {                                                                                               \
    "" #operation, nullptr, nullptr, [](::engine::Component& self) { (void)static_cast<Self&>(self).operation(); } \
  }
