#pragma once

#include <string>

#include "engine/assets/data.h"

namespace bake {

/// Only `true`, `false`, `null` and plain numbers are other than texts. Bad syntax or a repeated key is a fault.
engine::Data ParseYaml(const std::string& text);

}  // namespace bake
