#pragma once

#include "engine/core/named_enum.h"

/// The ground of a cell.
NAMED_ENUM(BoxType, Grass = 0, Water = 1, Dirt = 2, Roof = 3);
