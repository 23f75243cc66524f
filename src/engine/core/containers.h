#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A whole number or an enumerator.
template <class I>
concept Index = std::is_integral_v<I> || std::is_enum_v<I>;

namespace detail {
inline size_t Checked(long index, size_t size) {
  if (static_cast<size_t>(index) >= size) [[unlikely]]
    RaiseBadIndex(index, size);
  return static_cast<size_t>(index);
}
}  // namespace detail

/// A fixed array whose index is checked and may be an enumerator. A grid is a table of tables.
template <class T, size_t N>
struct Table {
  T items[N]{};

  constexpr T& operator[](Index auto index) { return items[Place(static_cast<long>(index))]; }
  constexpr const T& operator[](Index auto index) const { return items[Place(static_cast<long>(index))]; }
  static constexpr bool InRange(Index auto index) { return static_cast<size_t>(index) < N; }
  static constexpr int size() { return N; }
  constexpr void Fill(const T& value) { std::fill(begin(), end(), value); }
  constexpr T* begin() { return items; }
  constexpr T* end() { return items + N; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + N; }
  bool operator==(const Table&) const = default;

 private:
  static constexpr size_t Place(long index) {
    if (!InRange(index)) [[unlikely]]
      RaiseBadIndex(index, N);
    return static_cast<size_t>(index);
  }
};

/// A vector whose index is checked. For nodes and components use `RefList`.
template <class T>
class List : public std::vector<T> {
  using Vector = std::vector<T>;

 public:
  using Vector::Vector;
  List(Vector items) : Vector(std::move(items)) {}

  decltype(auto) operator[](Index auto index) { return Vector::operator[](Place(static_cast<long>(index))); }
  decltype(auto) operator[](Index auto index) const { return Vector::operator[](Place(static_cast<long>(index))); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[size() - 1]; }
  decltype(auto) back() const { return (*this)[size() - 1]; }
  int size() const { return static_cast<int>(Vector::size()); }
  bool InRange(Index auto index) const { return static_cast<size_t>(index) < Vector::size(); }
  bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }
  /// Takes out the first equal item, if there is one.
  bool Remove(const T& item) {
    const auto found = std::find(this->begin(), this->end(), item);
    if (found == this->end()) return false;
    this->erase(found);
    return true;
  }
  void RemoveAt(int index) { this->erase(this->begin() + Place(index)); }

 private:
  size_t Place(long index) const { return detail::Checked(index, Vector::size()); }
};

/// A list of slots for nodes or components; a slot whose object is gone is empty.
///
/// `for (auto zombie : list)` skips the empty slots and stays safe whatever the loop does to the list: it goes by
/// index, so it also meets what is added behind it. Walk a copy to meet only what was there at the start.
template <class T>
class RefList {
 public:
  struct End {};
  class Iterator {
   public:
    explicit Iterator(const RefList& list) : slots_(&list.slots_) { Settle(); }
    Ref<T> operator*() const { return (*slots_)[index_]; }
    void operator++() {
      ++index_;
      Settle();
    }
    bool operator==(End) const { return index_ >= slots_->size(); }

   private:
    void Settle() {
      while (index_ < slots_->size() && !(*slots_)[index_]) ++index_;
    }
    const std::vector<Ref<T>>* slots_;
    size_t index_ = 0;
  };

  RefList() = default;
  RefList(std::initializer_list<Ref<T>> items) : slots_(items) {}

  Iterator begin() const { return Iterator(*this); }
  End end() const { return {}; }
  Ref<T>& operator[](Index auto index) { return slots_[detail::Checked(static_cast<long>(index), slots_.size())]; }
  Ref<T> operator[](Index auto index) const { return slots_[detail::Checked(static_cast<long>(index), slots_.size())]; }

  /// The number of slots, empty ones included.
  int size() const { return static_cast<int>(slots_.size()); }
  /// The number of live objects.
  int Count() const { return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), IsLive)); }
  /// No object is live.
  bool empty() const { return begin() == end(); }
  Ref<T> First() const { return empty() ? Ref<T>() : *begin(); }
  template <class Test>
  Ref<T> FirstWhere(Test test) const {
    for (const Ref<T> item : *this) {
      if (test(item)) return item;
    }
    return {};
  }
  template <class Test>
  RefList Where(Test test) const {
    RefList found;
    for (const Ref<T> item : *this) {
      if (test(item)) found.Add(item);
    }
    return found;
  }
  /// The slot of a live object, or -1.
  int IndexOf(Ref<T> item) const {
    const auto found = std::find(slots_.begin(), slots_.end(), item);
    return item && found != slots_.end() ? static_cast<int>(found - slots_.begin()) : -1;
  }
  bool Contains(Ref<T> item) const { return IndexOf(item) >= 0; }

  /// Appends.
  void Add(Ref<T> item) { slots_.push_back(item); }
  /// Takes the first empty slot, else appends.
  void Put(Ref<T> item) {
    const auto free = std::find_if_not(slots_.begin(), slots_.end(), IsLive);
    if (free == slots_.end()) return Add(item);
    *free = item;
  }
  /// Takes an object's slot out, so that the later ones move up.
  bool Remove(Ref<T> item) {
    const int index = IndexOf(item);
    if (index >= 0) slots_.erase(slots_.begin() + index);
    return index >= 0;
  }
  /// Empties an object's slot, so that the others keep theirs.
  bool Vacate(Ref<T> item) {
    const int index = IndexOf(item);
    if (index >= 0) slots_[index] = nullptr;
    return index >= 0;
  }
  void RemoveEmpty() {
    std::erase_if(slots_, [](const Ref<T>& item) { return !item; });
  }
  void clear() { slots_.clear(); }

  /// For sorting, shuffling, inserting and resizing.
  std::vector<Ref<T>>& Slots() { return slots_; }
  const std::vector<Ref<T>>& Slots() const { return slots_; }

 private:
  static bool IsLive(const Ref<T>& item) { return static_cast<bool>(item); }

  std::vector<Ref<T>> slots_;
};

/// `OneOf(kind, A, B, C)`.
template <class T, class... Choices>
constexpr bool OneOf(const T& value, const Choices&... choices) {
  return ((value == choices) || ...);
}

}  // namespace engine
