#pragma once

#include "app/prelude.h"

/// Adds a component by its registered name, so that the level tables need no header of the rules that run on their own.
inline void AddLevelPart(Node& map, Name className) {
  const ComponentClass* part = ComponentClass::Named(className);
  if (!part) return NotBuilt(className.Text());
  map.Attach(std::unique_ptr<Component>(part->make()), part->steps);
}
