#pragma once

#include <functional>

#include "engine/assets/fields.h"

namespace engine {

/// Whom a widget tells. Code assigns a function; a template names an `EVENT`, as `{node: Panel, event: SetSun}` or,
/// on the widget's own node, as `SetSun`.
class Callback {
 public:
  Callback& operator=(std::function<void()> call) {
    call_ = std::move(call);
    return *this;
  }
  void operator()() const {
    // A copy, since the receiver may assign another.
    if (const auto call = call_) call();
  }

 private:
  std::function<void()> call_;
};

template <>
struct FieldType<Callback> {
  static FieldSetter Prepare(const Data& data, const TemplateView& view);
};

}  // namespace engine
