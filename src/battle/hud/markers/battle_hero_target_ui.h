#pragma once

#include "battle/hero/hero_target_marker.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class Tween;
class UiImage;
class UiRect;

// A marker flat on the ground, with an arrow from its carrier to a target.
class HudTargetArrow : public Component {
 public:
  using TargetType = IHeroTargetMarker::TargetType;

  static void Describe(Schema<HudTargetArrow>& schema);

  // The line ends `radius` short of the target. Null takes the arrow away.
  void SetTarget(AcBattleObject* target, float radius, TargetType type);
  void OnStart() override;

 protected:
  void MoveTo(const SceneObject& carrier) const;
  void ShowArrow(bool isShown) const;
  void Tint(Color color) const;
  bool AimsAtOwnHero() const;

  Ref<AcBattleObject> m_targetObject;
  TargetType m_targetType = TargetType::Normal;

 private:
  Ref<SceneObject> m_uiTransTargetPivot;
  Ref<UiRect> m_uiTransTargetDist;
  std::vector<Ref<UiImage>> m_uiImageTargets;
  Ref<Tween> m_targetTweener;
  float m_uiShadowOffsetY = 0.03f;
  float m_uiTargetArrowDistOffset = -0.4f;
  float m_targetRadius = 0;
};

// A hero's marker: the ring of its reach, and the arrow. Another hero's arrow shows only when it
// threatens the own one.
class AcBattleHeroTargetUI : public HudTargetArrow, public IHeroTargetMarker {
 public:
  static void Describe(Schema<AcBattleHeroTargetUI>& schema);

  void Initialize(AcBattleHeroBase& hero) override;
  void Initialize(AcBattleHeroReziri& companion) override;
  void SetPivot(AcBattleObject& carrier) override;
  void SetTarget(AcBattleObject* target, float radius, TargetType type) override {
    HudTargetArrow::SetTarget(target, radius, type);
  }

  bool IsEnableSearchAreaUI() const override { return m_isEnableSearchRange; }
  void EnableSearchAreaUI(bool enable) override;
  void DisableSearchAreaUI() { EnableSearchAreaUI(false); }
  void SetIsEnemyInSearchArea(bool isInside) override { m_isEnemyInSearchArea = isInside; }
  void SetSearchRangeUISize(float range, float offset) override;
  float SearchRangeAreaUIRadius() const override { return m_searchAreaRadius; }
  float SearchRangeAreaUIOffset() const override { return m_searchAreaOffset; }

  void OnLateUpdate() override;

 private:
  Ref<UiRect> m_uiTransSearchRange;
  // What the ring's picture adds to its diameter.
  float m_uiSearchRangeTexSpace = 1.3f;
  Ref<AcBattleObject> m_pivotObject;
  float m_searchAreaRadius = 0;
  float m_searchAreaOffset = 0;
  bool m_isEnableSearchRange = true;
  bool m_isEnemyInSearchArea = false;
};

// A red arrow from a trunk that has just been hit to its owner, which only the owner sees.
class AcBattleHeroTargetUITrunk final : public HudTargetArrow, public ITrunkTargetMarker {
 public:
  void SetPivot(SceneObject& carrier) override;
  void SetTarget(AcBattleObject* target, float radius, TargetType type) override {
    HudTargetArrow::SetTarget(target, radius, type);
  }
  void SetDisplayTime(float seconds) override { m_displayTime = seconds; }
  void OnLateUpdate() override;

 private:
  Ref<SceneObject> m_pivotObject;
  float m_displayTime = 0;
};

}  // namespace varnex
