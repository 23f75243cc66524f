/*
 * Destroys its node, either a set time after the first frame or when told to.
 */
#include "engine/animation/lifetime.h"

#include "engine/assets/component_class.h"

namespace engine {

void Lifetime::FirstFrame() {
  if (seconds > 0) Destroy(node, seconds);
}

void Lifetime::DestroySelf() { Destroy(node); }

COMPONENT(Lifetime, Component, FIELD(seconds), EVENT(DestroySelf));

}  // namespace engine
