#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/assets/data.h"
#include "engine/core/named_enum.h"
#include "engine/scene/node.h"

namespace engine {

// How a template's value becomes a field. A further type joins in with an overload of `Read` in its own namespace.
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
/// A number reads as its digits.
void Read(const Data& data, std::string& value);
void Read(const Data& data, Name& value);
/// [x, y], or one number for both.
void Read(const Data& data, Vec2& value);
/// A name in the palette, "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void Read(const Data& data, Color& value);
void Read(const Data& data, SortingLayer& value);
void Read(const Data& data, Layer& value);
/// A layer's name or a list of them.
void Read(const Data& data, LayerMask& value);

/// An enumerator's name or a number.
int ReadEnum(const Data& data, const EnumTable& table);
template <NamedEnum E>
void Read(const Data& data, E& value) {
  value = static_cast<E>(ReadEnum(data, EnumTableOf(value)));
}

template <class T>
void Read(const Data& data, List<T>& list) {
  list.clear();
  for (const Data& item : data.Items()) {
    T value{};
    Read(item, value);
    list.push_back(std::move(value));
  }
}

template <class T, size_t N>
void Read(const Data& data, Table<T, N>& table) {
  for (size_t i = 0; i < data.Items().size(); ++i) Read(data.Items()[i], table[i]);
}

/// `fallback` when the value is absent.
template <class T>
T ReadOr(const Data& data, T fallback) {
  if (data) Read(data, fallback);
  return fallback;
}

/// The template that is being prepared, as seen from the node whose component is being read.
class TemplateView {
 public:
  /// Where the node at that path lies among a copy's nodes. A fault if there is none.
  virtual int NodeIndex(std::string_view path) const = 0;
  /// Whether that node carries a component of that class, or of one derived from it.
  virtual bool Carries(int node, const std::type_info& type) const = 0;
  /// Whether that node carries any component that is not the engine's own.
  virtual bool HasBehaviour(int node) const = 0;
  /// Whether a component of that node has that `EVENT`.
  virtual bool HasEvent(int node, Name event) const = 0;

 protected:
  ~TemplateView() = default;
};

/// Sets one field of a new copy, whose nodes and components all exist by then.
using FieldSetter = std::function<void(void* field, std::span<Node* const> copy)>;

/// Does all the reading and checking once, and leaves what each copy must do. Specialised for the types that point
/// into the copy.
template <class T>
struct FieldType {
  static FieldSetter Prepare(const Data& data, const TemplateView&) {
    T value{};
    Read(data, value);
    return [value](void* field, std::span<Node* const>) { *static_cast<T*>(field) = value; };
  }
};

namespace detail {

/// `NodeIndex`, also checking that the node carries the component if one is wanted.
int TargetIndex(const Data& path, const TemplateView& view, const std::type_info& wanted);

template <class T>
Ref<T> TargetOn(Node* node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node->Get<T>();
  }
}

template <class Slots, class T>
FieldSetter PrepareSlots(const Data& data, const TemplateView& view) {
  std::vector<int> indices;
  for (const Data& path : data.Items()) indices.push_back(TargetIndex(path, view, typeid(T)));
  return [indices](void* field, std::span<Node* const> copy) {
    auto& slots = *static_cast<Slots*>(field);
    if constexpr (std::is_same_v<Slots, RefList<T>>) slots.Slots().resize(indices.size());
    for (size_t i = 0; i < indices.size(); ++i) slots[i] = TargetOn<T>(copy[indices[i]]);
  };
}

}  // namespace detail

template <class T>
struct FieldType<Ref<T>> {
  static FieldSetter Prepare(const Data& data, const TemplateView& view) {
    return [index = detail::TargetIndex(data, view, typeid(T))](void* field, std::span<Node* const> copy) {
      *static_cast<Ref<T>*>(field) = detail::TargetOn<T>(copy[index]);
    };
  }
};

template <class T>
struct FieldType<RefList<T>> {
  static constexpr auto Prepare = detail::PrepareSlots<RefList<T>, T>;
};

template <class T, size_t N>
struct FieldType<Table<Ref<T>, N>> {
  static constexpr auto Prepare = detail::PrepareSlots<Table<Ref<T>, N>, T>;
};

}  // namespace engine
