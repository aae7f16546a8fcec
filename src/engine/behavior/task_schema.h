#pragma once

#include <functional>

#include "engine/behavior/task.h"
#include "engine/scene/schema.h"

namespace varnex {

// The context in which every task's fields are read.
struct TaskReadContext : ReadContext {
  TreeVariables* variables;
};

// A constant, or "$Name" for a variable of the tree.
template <class T>
void ReadValue(Shared<T>& field, const DataNode& node, const ReadContext& context) {
  const bool isVariable = node.IsScalar() && node.AsText().starts_with('$');
  const DataNode* written = &node;
  if (isVariable) {
    TreeVariables& variables = *static_cast<const TaskReadContext&>(context).variables;
    const std::string name = node.AsText().substr(1);
    bool isNew = false;
    try {
      field.Bind(variables.Cell<T>(name, &isNew));
    } catch (const ContentError& error) {
      node.Fail(error.what());
    }
    written = &variables.InitialValue(name);
    if (!isNew || written->IsNull()) return;
  } else {
    field.Bind(std::shared_ptr<T>(new T()));
  }
  if constexpr (std::is_scalar_v<T> || std::is_same_v<T, Vec3> || std::is_same_v<T, std::string>) {
    ReadValue(field.Value(), *written, context);
  } else {
    written->Fail("this field takes only a variable that is set from code");
  }
}

struct TaskType {
  std::function<Task*()> construct;
  const TypeInfo& (*describe)();
};

bool RegisterTaskType(const char* name, TaskType type);
std::vector<std::string> RegisteredTaskNames();

// Returns true so that it can initialise a namespace-scope constant.
template <class T>
bool RegisterTask(const char* name) {
  return RegisterTaskType(name, {[]() -> Task* { return new T(); }, &TypeOf<T>});
}

}  // namespace varnex

#define VARNEX_TASK(Class) static const bool kRegistered##Class = RegisterTask<Class>(#Class)
