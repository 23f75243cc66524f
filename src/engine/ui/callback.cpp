/*
 * Turns a template's event name, alone or with a node path, into a setter that makes the field
 * send that event.
 */
#include "engine/ui/callback.h"

#include <fmt/core.h>

#include "engine/assets/component_class.h"

namespace engine {

FieldSetter FieldType<Callback>::Prepare(const Data& data, const TemplateView& view) {
  const bool own = data.Is(Data::Kind::Text);
  if (!own) data.AllowOnly({"node", "event"});
  const std::string path = own ? "." : data["node"].Text();
  const Name event = Name::Of((own ? data : data["event"]).Text());
  const int index = view.NodeIndex(path);
  if (!view.HasEvent(index, event)) RaiseFault(fmt::format("nothing on '{}' has the event {}", path, event.Text()));
  // The index holds for every copy of the template, so each copy's callback reaches its own node,
  // and does nothing once that node is gone.
  return [index, event](void* field, std::span<Node* const> copy) {
    *static_cast<Callback*>(field) = [receiver = Ref(copy[index]), event] {
      if (receiver) SendEvent(*receiver, event);
    };
  };
}

}  // namespace engine
