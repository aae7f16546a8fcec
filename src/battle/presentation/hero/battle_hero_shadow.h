#pragma once

#include <optional>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroBase;
class AcBattleHeroReziri;
class UiImage;

// A blob under a hero, cast onto the stage while the hero is in the air. Its parent lies flat under
// the hero, with x along the world's x, y along its z, and z pointing down.
class AcBattleHeroShadow : public Component {
 public:
  static void Describe(Schema<AcBattleHeroShadow>& schema);

  void InitializeAsync(AcBattleHeroBase* hero);

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

 protected:
  // A body that is no AcBattleHero answers these through a subclass.
  virtual bool IsOwnerDead() const;
  // None in the air.
  virtual std::optional<Vec3> GroundNormal() const;

  Ref<AcBattleHeroBase> m_parentHero;

 private:
  Routine Bind();
  bool IsHidden() const;
  void Show(float drop, const Vec3& normal);

  HumanBone m_attachBone = HumanBone::Spine;
  Ref<UiImage> m_image;
  float m_minScale = 0.1f;
  Ref<SceneObject> m_attachTrans;
  float m_baseScale = 1;
  float airShadowTimer = 0;
};

// The same under the healing companion, which has no HP of its own: it is gone while it lies dying.
class AcBattleHeroShadowReziri final : public AcBattleHeroShadow {
 public:
  void InitializeAsync(AcBattleHeroReziri* companion);

 protected:
  bool IsOwnerDead() const override;
  std::optional<Vec3> GroundNormal() const override;
};

}  // namespace varnex
