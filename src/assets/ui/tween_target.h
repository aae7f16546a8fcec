#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class AlphaTween;
class AnchoredPositionTween;
class PositionTween;
class RotationTween;
class ScaleTween;
class UiGraphic;
class UiGroup;
class UiRect;

// A widget, with the tweens whose start pose it takes before they play. All fields are optional.
class AcTweenTarget {
 public:
  static void Describe(Schema<AcTweenTarget>& schema);

  void Initialize(bool isDisableTarget);
  void SetIsTargetActive(bool active) const;
  UiRect* GetTargetRectTransform() const;
  // Sets the y at which its position tweens end.
  void SetEndHeight(float y) const;
  void SetTarget(SceneObject* target) { m_goTarget = target; }

 private:
  void TakeStartPose(SceneObject& target) const;

  Ref<SceneObject> m_goTarget;
  Ref<PositionTween> m_twInitialPosition;
  Ref<AnchoredPositionTween> m_twInitialAnchoredPosition;
  Ref<ScaleTween> m_twInitialScale;
  Ref<RotationTween> m_twInitialRotate;
  Ref<UiGraphic> m_alphaTarget;
  Ref<UiGroup> m_alphaTargetCanvas;
  Ref<AlphaTween> m_twInitialAlpha;
};

// Several targets that are prepared and shown together.
class AcTweenTargetList {
 public:
  static void Describe(Schema<AcTweenTargetList>& schema);

  void Initialize(bool isDisableTarget);
  void SetIsTargetActive(bool active) const;

 private:
  std::vector<AcTweenTarget> m_twtgtList;
};

// Gives a target its start pose when the component starts.
class AcTweenTargetBehaviour final : public Component {
 public:
  static void Describe(Schema<AcTweenTargetBehaviour>& schema);

  void OnStart() override { m_twTarget.Initialize(false); }

 private:
  AcTweenTarget m_twTarget;
};

}  // namespace varnex
