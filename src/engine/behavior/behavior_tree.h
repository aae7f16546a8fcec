#pragma once

#include <memory>

#include "engine/behavior/task.h"
#include "engine/scene/asset.h"

namespace varnex {

// A tree as written in a `.tree.yaml` file; see docs/content/trees.md.
class TreeAsset final : public Asset {
 public:
  explicit TreeAsset(const DataNode& source);

  // New tasks, bound to `variables`. Throws ContentError.
  std::unique_ptr<Task> Build(TreeVariables& variables) const;

 private:
  void Resolve(DataNode& node, int depth);

  DataNode m_variables;
  DataNode m_root;
};

// One copy of a tree. Its owner ticks it; when the root ends, the next tick starts it anew.
class BehaviorTree {
 public:
  explicit BehaviorTree(const TreeAsset& asset);

  TreeVariables& Variables() { return m_variables; }

  // It starts disabled. Disabling ends the running tasks, so enabling starts at the root.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  // The root's answer; failure while it is disabled.
  TaskStatus Tick();

 private:
  TreeVariables m_variables;
  std::unique_ptr<Task> m_root;
  bool m_enabled = false;
  bool m_ticking = false;
};

}  // namespace varnex
