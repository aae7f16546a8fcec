#pragma once

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace varnex {

class UiCanvas;

// A screen overlay that shows only while the camera follows one of its owners, and ends after a
// time, with an effect if it has one.
class AcBattleFxCamera2D final : public Component {
 public:
  void SetUp(const BattleObjectList& owners, UiCanvas* canvas, bool showInReplay, float seconds,
             const Ref<SceneObject>& toDestroy, const Ref<SceneObject>& inOut,
             const Ref<SceneObject>& outPoint);

  void OnUpdate() override;

 private:
  bool IsSeen() const;
  void End();

  BattleObjectList m_cameraOwnerList;
  Ref<UiCanvas> m_taregetCanvas;
  bool m_replayShow = false;
  float m_destroyTime = 0;
  float m_destroyTimer = 0;
  Ref<SceneObject> m_destroySceneObject;
  Ref<SceneObject> m_inOutSceneObject;
  Ref<SceneObject> m_outEffectTransform;
};

}  // namespace varnex
