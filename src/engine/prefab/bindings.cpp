/*
 * Turns the event handlers written in a prefab into slots that call a named operation on a
 * component or set an object active or inactive. ReadBindings finds the receiver once, while
 * reading, and keeps a reference to it, so a later call does not search the hierarchy.
 * CopyBindings duplicates such slots for another event and remaps their targets.
 */
#include <fmt/format.h>

#include "engine/prefab/references.h"
#include "engine/scene/component.h"
#include "engine/scene/field_values.h"
#include "engine/scene/operations.h"

namespace varnex {
namespace {

// The one operation of objects themselves.
constexpr std::string_view kSetActive = "SetActive";

// An event handler written in a prefab: a call of a named operation.
struct Binding final : EventBase::Slot {
  void Call(void* arguments) override {
    // A `with` value wins over what the event passes; `with: ~` counts as none.
    const DataNode argument = constant.IsNull() ? firstArgument(arguments) : constant;
    if (auto* component = target.As<Component>()) CallOperation(*component, operation, argument);
    // The operation's name needs no test here, since FindReceiver gives an object only for
    // SetActive.
    if (auto* object = target.As<SceneObject>()) object->SetActive(argument.AsBool());
  }

  Ref<Entity> target;
  std::string operation;
  DataNode constant;
  detail::ArgumentReader firstArgument = nullptr;
};

// The first component with the operation, on the object or else on those above it.
Entity& FindReceiver(SceneObject& start, const DataNode& name, const DataNode& constant) {
  for (SceneObject* object = &start; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      const TypeInfo& info = component->GetComponentType().describe();
      const OperationInfo* operation = info.FindOperation(name.AsText());
      if (!operation) continue;
      // Runs once while the binding is read, without a component. If it throws, the binding is not
      // attached.
      operation->call(nullptr, constant, {object});
      return *component;
    }
    // Tested after the start object's own components, so an operation of that name on one of them
    // comes first. SetActive does not climb to a parent, as this returns in the first round.
    if (name.AsText() == kSetActive) return start;
  }
  name.Fail(fmt::format("no component here or above has the operation \"{}\"", name.AsText()));
}

}  // namespace

void detail::ReadBindings(EventBase& event, const DataNode& node, const ReadContext& context,
                          ArgumentReader firstArgument) {
  for (const DataNode& written : node.OneOrMany()) {
    for (const DataNode& entry : written.Items()) {
      if (entry.Key() != "call" && entry.Key() != "with" && entry.Key() != "target") {
        entry.Fail("a binding has the keys call, with and target");
      }
    }
    // A bare `Open` means the same as `{call: Open}`.
    const DataNode& name = written.IsMap() ? written.At("call") : written;
    const auto binding = std::make_shared<Binding>();
    binding->operation = name.AsText();
    binding->constant = written["with"];
    binding->firstArgument = firstArgument;
    SceneObject& start = ResolveObject(written["target"], context.scope);
    binding->target = FindReceiver(start, name, binding->constant);
    event.Attach(binding);
  }
}

void detail::CopyBindings(EventBase& to, const EventBase& from, const CopyContext& context) {
  for (const auto& slot : from.Slots()) {
    // Slots of other types stay behind; just the bindings read from data are copied.
    const auto* original = dynamic_cast<const Binding*>(slot.get());
    if (!original) continue;
    const auto copy = std::make_shared<Binding>(*original);
    RemapReference(copy->target, context);
    to.Attach(copy);
  }
}

}  // namespace varnex
