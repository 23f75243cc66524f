#pragma once

#include <map>
#include <string>

#include "bake/values.h"

namespace bake {

/// The values that `$name` and `${...}` stand for.
class Variables {
 public:
  /// `declared` may use each other. `given` are taken as they are, in place of the declared ones of their names.
  Variables(const Data& declared, const Data& given);

  void Set(const std::string& name, Data value) { values_[name] = std::move(value); }
  /// With every variable replaced, in keys too. A text that is one variable takes its value, of whatever kind.
  Data Fill(const Data& data);
  std::string FillText(const std::string& text);
  /// A fault if there is none.
  Data Get(const std::string& name);

 private:
  Data FillScalar(std::string_view text);

  Data declared_;
  std::map<std::string, Data> values_;
  int depth_ = 0;
};

}  // namespace bake
