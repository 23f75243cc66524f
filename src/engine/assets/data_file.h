#pragma once

#include <string>
#include <string_view>

#include "engine/assets/data.h"

namespace engine {

/// The bytes of a baked file, in which equal values are stored once.
std::string PackData(const Data& data);
/// Equal values come back with one `Identity`. Damaged bytes are a fault.
Data UnpackData(std::string_view bytes);

}  // namespace engine
