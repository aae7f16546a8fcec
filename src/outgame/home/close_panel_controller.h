#pragma once

#include "engine/scene/component.h"

namespace varnex {
class Tween;
}  // namespace varnex

namespace varnex::Main {

// The buttons that lead out of a view below a top view.
class ClosePanelController final : public Component {
 public:
  static void Describe(Schema<ClosePanelController>& schema);

  void SetVisible(bool visible);
  void OnCreate() override;

 private:
  Ref<Tween> backgroundTweener;
  // For a view one level deep, and for deeper ones, which can also close all.
  Ref<SceneObject> m_singleLevel;
  Ref<SceneObject> m_deeper;
  bool m_isVisible = false;
};

}  // namespace varnex::Main
