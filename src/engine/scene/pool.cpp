/*
 * Hands out kept nodes before creating new ones, running the optional hooks on the way out and
 * back in.
 */
#include "engine/scene/pool.h"

namespace engine {

Pool::Pool(Rules rules) : rules_(std::move(rules)) { kept_.reserve(rules_.capacity); }

Ref<Node> Pool::Get() {
  Ref<Node> node;
  // Discards empty handles and doomed nodes until a usable one turns up.
  while (!node && !kept_.empty()) {
    if (kept_.back() && !kept_.back()->IsDoomed()) node = kept_.back();
    kept_.pop_back();
  }
  if (!node) node = rules_.create();
  if (rules_.onGet) rules_.onGet(node);
  return node;
}

void Pool::Release(Ref<Node> node) {
  if (!node) return;
  if (rules_.onRelease) rules_.onRelease(node);
  if (KeptCount() < rules_.mostKept) {
    kept_.push_back(node);
  } else if (rules_.onDestroy) {
    rules_.onDestroy(node);
  }
}

}  // namespace engine
