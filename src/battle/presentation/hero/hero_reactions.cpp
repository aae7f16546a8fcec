/*
 * Polls a hero's state each frame and answers changes in it with bone scales, effects, colours,
 * voices and an idle blend. Most components derive from HeroReaction, which compares IsOn with its
 * last answer and calls OnChange on a difference; a subclass supplies the fact, the answer or
 * both. The idle blend and the HP voices stand apart, because they follow a gradual value instead
 * of a yes or no. Initialize has to run before the updates have any effect, since it finds the
 * hero that they read.
 */
#include <algorithm>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_event_receivers.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/presentation/hero_color_change.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace varnex {

// The components of a hero's template that answer to changes in its state.

namespace {

// Tells a subclass when one fact about its hero changes. The fact starts out false.
class HeroReaction : public Component, public IHeroComponent {
 public:
  void Initialize(int /*heroId*/, int /*variation*/) override {
    heroControl = GetComponent<AcBattleHeroControl>();
  }

  // Calls OnChange once per change, not once per frame. A fact that is already true at the first
  // update is reported then, while one that turns true and false again between two updates goes
  // unnoticed.
  void OnUpdate() override {
    if (!heroControl || IsOn() == m_wasOn) return;
    m_wasOn = !m_wasOn;
    OnChange(m_wasOn);
  }

 protected:
  virtual bool IsOn() const = 0;
  virtual void OnChange(bool isOn) = 0;

  // Needs heroControl to be set. OnUpdate checks that before it calls IsOn or OnChange, but code
  // that runs from Initialize has to check for itself.
  AcBattleHero& Hero() const { return *heroControl->Hero(); }
  SceneObject* Bone(const std::string& name) const {
    return Hero().HeroAnimation()->FindTransform(name);
  }

  Ref<AcBattleHeroControl> heroControl;

 private:
  bool m_wasOn = false;
};

// A dash attack counts as dashing.
class AcBattleFxWhenDashingBase : public HeroReaction {
  // Final, so that the classes below share one meaning of dashing and differ in their answer
  // alone.
  bool IsOn() const final { return Hero().IsDashingAll() || Hero().IsDashAttacking(); }
};

// Gives bones one scale during a dash and another outside it.
class AcBattleFxBoneScaleWhenDashing final : public AcBattleFxWhenDashingBase {
 public:
  struct InspectorSetting {
    static void Describe(Schema<InspectorSetting>& schema);

    std::string boneName;
    Vec3 dashScale = kOne;
    Vec3 nonDashScale = kOne;
  };

  static void Describe(Schema<AcBattleFxBoneScaleWhenDashing>& schema);

  void Initialize(int heroId, int variation) override {
    HeroReaction::Initialize(heroId, variation);
    // OnUpdate reports changes from false, so the scale outside a dash would not be applied until
    // the first dash had ended. The check is needed because Bone reads the hero.
    if (heroControl) OnChange(false);
  }

 private:
  void OnChange(bool isDashing) override {
    // The names bind by the order of the fields in InspectorSetting, not by their names. Swapping
    // the two scales there would still compile and would exchange their roles here.
    for (const auto& [name, dashScale, nonDashScale] : settings) {
      // A bone that the figure lacks is skipped, and the other settings still apply.
      if (SceneObject* bone = Bone(name)) bone->SetLocalScale(isDashing ? dashScale : nonDashScale);
    }
  }

  std::vector<InspectorSetting> settings;
};

void AcBattleFxBoneScaleWhenDashing::InspectorSetting::Describe(Schema<InspectorSetting>& schema) {
  schema.VARNEX_FIELD(boneName).Required();
  schema.VARNEX_FIELD(dashScale);
  schema.VARNEX_FIELD(nonDashScale);
}

void AcBattleFxBoneScaleWhenDashing::Describe(Schema<AcBattleFxBoneScaleWhenDashing>& schema) {
  schema.VARNEX_FIELD(settings);
}
VARNEX_COMPONENT(AcBattleFxBoneScaleWhenDashing);

// Plays effects as a dash starts and as it ends.
class AcBattleFxEffectWhenDashing final : public AcBattleFxWhenDashingBase {
 public:
  VARNEX_MEMBER_ENUM(EffectType, DASH_START, DASH_END);

  struct InspectorSetting {
    static void Describe(Schema<InspectorSetting>& schema);

    std::string effectName;
    std::string baseBoneName;
    EffectType effectType = EffectType::DASH_START;
    HeroAttachType heroAttachType = HeroAttachType::None;
    Vec3 position = kZero;
    Vec3 rotation = kZero;
    Vec3 scale = kOne;
  };

  static void Describe(Schema<AcBattleFxEffectWhenDashing>& schema);

 private:
  void OnChange(bool isDashing) override {
    for (const InspectorSetting& setting : settings) {
      // Keeps the settings whose type fits the direction of the change. When a dash starts,
      // isDashing is true and a DASH_END setting is skipped; when it ends, isDashing is false and
      // a DASH_START setting is skipped.
      if (isDashing != (setting.effectType == EffectType::DASH_START)) continue;
      heroControl->SendEffect(HeroEffectCue{Bone(setting.baseBoneName), setting.effectName,
                                            setting.position, setting.rotation, setting.scale, 1,
                                            true, setting.heroAttachType});
    }
  }

  std::vector<InspectorSetting> settings;
};

void AcBattleFxEffectWhenDashing::InspectorSetting::Describe(Schema<InspectorSetting>& schema) {
  schema.VARNEX_FIELD(effectName).Required();
  schema.VARNEX_FIELD(baseBoneName);
  schema.VARNEX_FIELD(effectType);
  schema.VARNEX_FIELD(heroAttachType);
  schema.VARNEX_FIELD(position);
  schema.VARNEX_FIELD(rotation);
  schema.VARNEX_FIELD(scale);
}

void AcBattleFxEffectWhenDashing::Describe(Schema<AcBattleFxEffectWhenDashing>& schema) {
  schema.VARNEX_FIELD(settings);
}
VARNEX_COMPONENT(AcBattleFxEffectWhenDashing);

// Fades a hero between its normal look and another.
class HeroColorReaction : public HeroReaction {
 public:
  static void Describe(Schema<HeroColorReaction>& schema);

  void Initialize(int heroId, int variation) override {
    HeroReaction::Initialize(heroId, variation);
    // Puts the hero into its normal look from the start. No check of heroControl is needed,
    // because OnChange works on the colour component alone.
    OnChange(false);
  }

 protected:
  // Looks up the colour component at each change and does nothing if there is none. Both
  // directions of the fade take TransitionTime.
  void OnChange(bool isOn) final {
    auto* colors = GetComponentInChildren<AcHeroColorChange>();
    if (colors)
      colors->SetColor(isOn ? m_otherColor : NormalColor,
                       isOn ? m_otherOutline : NormalOutlineAlphaScale, TransitionTime,
                       IgnoresTimeScale());
  }

  virtual bool IgnoresTimeScale() const = 0;

  // The look while the fact is true. Subclasses register these two fields under data names of
  // their own, so the shared Describe leaves them out.
  Color m_otherColor = kWhite;
  float m_otherOutline = 1;

 private:
  Color NormalColor = kWhite;
  float NormalOutlineAlphaScale = 1;
  float TransitionTime = 0;
};

void HeroColorReaction::Describe(Schema<HeroColorReaction>& schema) {
  schema.VARNEX_FIELD(NormalColor);
  schema.VARNEX_FIELD(NormalOutlineAlphaScale);
  schema.VARNEX_FIELD(TransitionTime);
}

// For a hero whose dash makes it invisible.
class AcBattleFxChangeHeroColorWhenDashing final : public HeroColorReaction {
 public:
  static void Describe(Schema<AcBattleFxChangeHeroColorWhenDashing>& schema) {
    schema.Extends<HeroColorReaction>();
    // The pointer has to be formed through this class: the field is protected in the base, and C++
    // does not allow a derived class to name it there as HeroColorReaction::m_otherColor.
    schema.Field("DashingColor", &AcBattleFxChangeHeroColorWhenDashing::m_otherColor);
    schema.Field("DashingOutlineAlphaScale", &AcBattleFxChangeHeroColorWhenDashing::m_otherOutline);
  }

 private:
  // The player's own hero and the heroes of others follow separate marks, so the same hero can
  // look different on two devices.
  bool IsOn() const override {
    const HeroMarks& marks = heroControl->Marks();
    return heroControl->IsLocalPlayer() ? marks.IsLocalInvisible : marks.IsRemoteInvisible;
  }

  bool IgnoresTimeScale() const override { return true; }
};
VARNEX_COMPONENT(AcBattleFxChangeHeroColorWhenDashing);

// For the length of the hero skill.
class AcBattleFxChangeHeroColorWhenHeroSkill final : public HeroColorReaction {
 public:
  static void Describe(Schema<AcBattleFxChangeHeroColorWhenHeroSkill>& schema) {
    schema.Extends<HeroColorReaction>();
    schema.Field("HeroSkillColor", &AcBattleFxChangeHeroColorWhenHeroSkill::m_otherColor);
    schema.Field("HeroSkillOutlineAlphaScale",
                 &AcBattleFxChangeHeroColorWhenHeroSkill::m_otherOutline);
  }

 private:
  bool IsOn() const override {
    // This hero's skill is a buff that outlasts its motion.
    constexpr int kLastingHero = 370;
    constexpr int kLastingBuff = 10300;
    // For the one special hero the colour follows the presence of the buff and ignores
    // IsSpecialAttaking, so it stays after the motion is over.
    return heroControl->HeroId() == kLastingHero ? Hero().HasBuffDebuffByEffectId(kLastingBuff)
                                                 : Hero().IsSpecialAttaking();
  }

  bool IgnoresTimeScale() const override { return false; }
};
VARNEX_COMPONENT(AcBattleFxChangeHeroColorWhenHeroSkill);

// Marks the moments in which a hero slips into hiding and out of it.
class AcBattleFxPlayVoiceForShivel final : public HeroReaction {
 public:
  static void Describe(Schema<AcBattleFxPlayVoiceForShivel>& schema);

 private:
  bool IsOn() const override { return heroControl->State().CanHide(); }

  // The sound plays on both changes, the voice only on going into hiding.
  void OnChange(bool isHiding) override {
    constexpr double kVoicePause = 1;
    // Limits the voice for a hero that hides repeatedly. If it speaks at 10.0, hiding again at
    // 10.6 is silent, and at 11.2 it speaks, since 1.2 is more than 1. A silent attempt does not
    // move lastPlayTime, so it does not lengthen the pause.
    if (isHiding && Time::Real() - lastPlayTime > kVoicePause) {
      lastPlayTime = Time::Real();
      heroControl->SendVoice(VoiceGroupId);
    }
    heroControl->SendSE("se_ng00_action_original01");
  }

  int VoiceGroupId = 0;
  // Starts at -1 so that the first hiding passes the pause test at any time above 0.
  double lastPlayTime = -1;
};

void AcBattleFxPlayVoiceForShivel::Describe(Schema<AcBattleFxPlayVoiceForShivel>& schema) {
  schema.VARNEX_FIELD(VoiceGroupId);
}
VARNEX_COMPONENT(AcBattleFxPlayVoiceForShivel);

// Blends to another idle pose while the hero carries a certain skill's buff.
class AcBattleFxHeroIdleMotionChange final : public Component, public IHeroComponent {
 public:
  static void Describe(Schema<AcBattleFxHeroIdleMotionChange>& schema);

  void Initialize(int /*heroId*/, int /*variation*/) override {
    battleHero = GetComponentInChildren<AcBattleHero>();
  }

  // Moves the animator's weight a step towards 1 or 0 each frame. The weight is read back from the
  // animator instead of being kept here, so a buff that ends halfway through the blend turns it
  // round from where it stands.
  void OnUpdate() override {
    constexpr int kWeight = AnimHash("param_idle_weight");
    if (!battleHero) return;
    const bool isOn =
        std::ranges::any_of(battleHero->GetBuffDebuffList(), [&](const BuffDebuffPtr& buff) {
          return buff->IsEnable && buff->SkillRecordId() == TargetWorkRecordId;
        });
    // The share of the full blend that this frame covers. A duration of 0.5 and a frame of 0.1
    // give 0.2, so the blend takes five frames. A duration of zero or less gives 1, which
    // completes the blend in one frame and avoids the division.
    const float step = TransitionDuration > 0 ? battleHero->deltaTime() / TransitionDuration : 1;
    battleHero->SetAnimatorFloatVariable(
        kWeight,
        MoveTowards(battleHero->GetAnimatorFloatVariable(kWeight), isOn ? 1.0f : 0.0f, step));
  }

 private:
  int TargetWorkRecordId = 0;
  float TransitionDuration = 0;
  Ref<AcBattleHero> battleHero;
};

void AcBattleFxHeroIdleMotionChange::Describe(Schema<AcBattleFxHeroIdleMotionChange>& schema) {
  schema.VARNEX_FIELD(TargetWorkRecordId);
  schema.VARNEX_FIELD(TransitionDuration);
}
VARNEX_COMPONENT(AcBattleFxHeroIdleMotionChange);

// Speaks each time that a living hero's HP falls through a threshold.
class AcBattleFxPlayVoiceByHp final : public Component, public IHeroComponent {
 public:
  struct VoiceItem {
    static void Describe(Schema<VoiceItem>& schema);

    std::vector<std::string> AssetNames;
    int GroupId = 0;
    float HpRatioThreshold = 0;
  };

  static void Describe(Schema<AcBattleFxPlayVoiceByHp>& schema);

  void Initialize(int /*heroId*/, int /*variation*/) override {
    heroControl = GetComponent<AcBattleHeroControl>();
  }

  // Compares the ratio of this frame with that of the last. With a threshold of 0.3, a fall from
  // 0.35 to 0.3 speaks, and staying at 0.3 does not, because 0.3 is not above 0.3. Healing above
  // the threshold arms it again. A hero that drops straight to 0 stays silent.
  void OnUpdate() override {
    if (!heroControl) return;
    const float ratio = heroControl->Hero()->GetRatioHp();
    // Binds by the order of the fields in VoiceItem, so that order must not change without this
    // line. One large drop can pass several thresholds, and then each of those items speaks.
    for (const auto& [names, group, threshold] : VoiceItems) {
      // With no asset names the cue carries an empty name, which leaves the group to identify the
      // voice.
      if (lastHpRatio > threshold && ratio > 0 && ratio <= threshold)
        heroControl->SendVoice(HeroVoiceCue{names.empty() ? "" : Random::Pick(names), group});
    }
    // Stored after the loop, so that every item is tested against the same earlier ratio.
    lastHpRatio = ratio;
  }

 private:
  std::vector<VoiceItem> VoiceItems;
  Ref<AcBattleHeroControl> heroControl;
  // Starts above any real ratio, so the first update counts as a fall. A living hero that begins
  // at or below a threshold therefore speaks at once.
  float lastHpRatio = kLargestFloat;
};

void AcBattleFxPlayVoiceByHp::VoiceItem::Describe(Schema<VoiceItem>& schema) {
  schema.VARNEX_FIELD(AssetNames);
  schema.VARNEX_FIELD(GroupId);
  schema.VARNEX_FIELD(HpRatioThreshold);
}

void AcBattleFxPlayVoiceByHp::Describe(Schema<AcBattleFxPlayVoiceByHp>& schema) {
  schema.VARNEX_FIELD(VoiceItems);
}
VARNEX_COMPONENT(AcBattleFxPlayVoiceByHp);

}  // namespace

}  // namespace varnex
