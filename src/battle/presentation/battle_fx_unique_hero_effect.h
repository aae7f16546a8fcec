#pragma once

#include <string>
#include <vector>

#include "battle/hero/hero_interfaces.h"
#include "battle/presentation/hero/effect_placement.h"
#include "battle/presentation/hero/hero_condition.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class IAnimatorHolder;
class LcLinkModel;

// A hero's own lasting effects, each kept on a bone and shown while its condition holds.
class AcBattleFxUniqueHeroEffect final : public Component, public IHeroComponent {
 public:
  VARNEX_MEMBER_ENUM(Visibility, All, ManualPlayerOnly, NonManualPlayerOnly);

  struct EffectWrapper : HeroCondition {
    static void Describe(Schema<EffectWrapper>& schema);

    std::string EffectName;
    std::string BoneName;
    // Hidden, it goes on running on a layer that no camera sees.
    bool UpdateBackground = false;
    Visibility VisibilityType = Visibility::All;
    // A fixed value ignores the bone's own axes, and may ignore the figure's too.
    Vec3 Position = kZero;
    bool FixPosition = false;
    bool NotUseRootRotationForPosition = false;
    Vec3 Rotation = kZero;
    bool FixRotation = false;
    bool NotUseRootRotationForRotation = false;
    Vec3 Scale = kOne;
    bool FixScale = false;
    bool UseEffectScale = false;

    Ref<SceneObject> EffectObject;
    Ref<SceneObject> BoneTransform;
    int EffectObjectDefaultLayer = 0;
  };

  static void Describe(Schema<AcBattleFxUniqueHeroEffect>& schema);

  // In a battle the templates come from the factory; elsewhere the caller brings them.
  void Initialize(int heroId, int variation) override {
    Initialize(EffectTemplateLists{}, variation);
  }
  void Initialize(const EffectTemplateLists& templates, int variation,
                  const LcLinkModel* linkModel = nullptr);
  int OwnerUserId() const { return ownerUserId; }
  void SetOwnerUserId(int userId) { ownerUserId = userId; }

  void OnUpdate() override { UpdateState(false); }
  void OnLateUpdate() override;

 private:
  SceneObject* CreateEffect(const EffectWrapper& entry, const EffectTemplateLists& templates,
                            int variation) const;
  void Adopt(EffectWrapper& entry) const;
  void UpdateState(bool isForced);
  void Activate(const AnimatorSnapshot& state);
  bool IsVisibleHere(const EffectWrapper& entry) const;
  void Place(const EffectWrapper& entry) const;

  std::vector<EffectWrapper> Effects;
  Ref<IAnimatorHolder> heroAnimatorHolder;
  Ref<AcBattleHero> heroWorkHolder;
  Ref<SceneObject> parentTransform;
  std::vector<Subscription> workSubscriptions;
  AnimatorSnapshot m_last;
  int ownerUserId = 0;
};

}  // namespace varnex
