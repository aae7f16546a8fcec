/*
 * Finds operations by name in a component's type description and calls them through a stored
 * function and byte offset.
 */
#include "engine/scene/operations.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace varnex {

bool CallOperation(Component& component, std::string_view name, const DataNode& argument) {
  const OperationInfo* operation = component.GetComponentType().describe().FindOperation(name);
  if (!operation || component.IsDestroyed()) return false;
  // The cast to void* yields the start of the complete object, whichever base the reference names.
  char* self = static_cast<char*>(dynamic_cast<void*>(&component)) + operation->offset;
  Guarded(name, [&] { operation->call(self, argument, {&component.Object()}); });
  return true;
}

int SendOperation(SceneObject& object, std::string_view name, const DataNode& argument) {
  int receivers = 0;
  // Walks a copy, since an operation may add or remove components.
  for (Component* component : std::vector(object.Components())) {
    receivers += CallOperation(*component, name, argument);
  }
  return receivers;
}

}  // namespace varnex
