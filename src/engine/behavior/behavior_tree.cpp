#include "engine/behavior/behavior_tree.h"

#include "engine/base/log.h"
#include "engine/behavior/task_schema.h"

namespace varnex {
namespace {

constexpr int kDeepestTree = 100;

std::map<std::string, TaskType>& TaskTypes() {
  static std::map<std::string, TaskType> types;
  return types;
}

Ptr<Asset> DecodeTree(const AssetFile& file) {
  const auto tree = MakePtr<TreeAsset>(file.ParseData());
  if (AssetLibrary::IsChecking()) BehaviorTree trial(*tree);
  return tree;
}

const bool kRegistered = AssetLibrary::RegisterKind("tree", DecodeTree);

}  // namespace

bool RegisterTaskType(const char* name, TaskType type) {
  return TaskTypes().emplace(name, std::move(type)).second;
}

std::vector<std::string> RegisteredTaskNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : TaskTypes()) names.push_back(name);
  return names;
}

// Makes tasks from `Name`, `Name: [children]` and `Name: {fields, do: children}`.
class TreeBuilder {
 public:
  static std::unique_ptr<Task> Build(const DataNode& node, TreeVariables& variables) {
    if (!node.IsScalar() && (!node.IsMap() || node.Size() != 1)) node.Fail("expected one task");
    const std::string& name = node.IsScalar() ? node.AsText() : node.At(0).Key();
    const auto type = TaskTypes().find(name);
    if (type == TaskTypes().end()) node.Fail("unknown task \"" + name + "\"");

    DataNode fields = node.IsScalar() ? DataNode() : node.At(0);
    const DataNode children = fields.IsMap() ? fields.Take("do") : std::exchange(fields, {});
    fields.SetPlace(node);
    std::unique_ptr<Task> task(type->second.construct());
    type->second.describe().Read(dynamic_cast<void*>(task.get()), fields,
                                 TaskReadContext{{}, &variables});
    for (const DataNode& child : children.OneOrMany()) {
      task->m_children.push_back(Build(child, variables));
    }
    if (task->TakesChildren() == task->m_children.empty()) {
      node.Fail(name + (task->TakesChildren() ? " needs children" : " takes no children"));
    }
    task->OnAwake(variables);
    return task;
  }
};

TreeAsset::TreeAsset(const DataNode& source)
    : m_variables(source["variables"]), m_root(source.At("root")) {
  Resolve(m_root, 0);
}

// Puts each used tree's root in the place of its `use`, and takes over its variables.
void TreeAsset::Resolve(DataNode& node, int depth) {
  if (depth > kDeepestTree) node.Fail("trees use each other in a circle");
  if (const DataNode* path = node.Find("use")) {
    const Ptr<const DataNode> used = AssetLibrary::FindData(path->AsText());
    if (!used) path->Fail("there is no tree \"" + path->AsText() + "\"");
    for (const DataNode& variable : (*used)["variables"].Items()) {
      if (!m_variables.Find(variable.Key())) m_variables.Set(variable.Key(), variable);
    }
    const std::string key = node.Key();
    node = DataNode::Map().Set(key, used->At("root"));
    return Resolve(node, depth + 1);
  }
  for (DataNode& item : node.Items()) Resolve(item, depth + 1);
}

std::unique_ptr<Task> TreeAsset::Build(TreeVariables& variables) const {
  for (const DataNode& variable : m_variables.Items()) variables.Declare(variable.Key(), variable);
  return TreeBuilder::Build(m_root, variables);
}

BehaviorTree::BehaviorTree(const TreeAsset& asset) : m_root(asset.Build(m_variables)) {}

void BehaviorTree::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (!enabled && !m_ticking) m_root->Abort();
}

TaskStatus BehaviorTree::Tick() {
  TaskStatus status = TaskStatus::Failure;
  if (!m_enabled) return status;
  m_ticking = true;
  const bool sound = Guarded("behaviour tree", [&] { status = m_root->Tick(); });
  m_ticking = false;
  if (!sound || !m_enabled) m_root->Abort();
  return status;
}

}  // namespace varnex
