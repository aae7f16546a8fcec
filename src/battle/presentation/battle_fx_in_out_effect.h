#pragma once

#include <string>
#include <vector>

#include "battle/presentation/in_out_effect_handler.h"
#include "battle/presentation/recyclable.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "core/game_enums.h"
#include "engine/base/curve.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace varnex {

class Material;
class ParticleSystem;

// Animates an effect's object in when it is shown, and by one of several animations out again.
class AcBattleFxInOutEffect final : public Component,
                                    public IInOutEffectHandler,
                                    public IRecyclable,
                                    public TeamColorReceiver {
 public:
  // The curves run over 0..1 of their phase.
  struct VectorAnimation {
    static void Describe(Schema<VectorAnimation>& schema);

    Vec3 At(float progress) const { return Lerp(From, To, Curve.Evaluate(progress)); }

    bool IsEnabled = false;
    varnex::Curve Curve = varnex::Curve::Linear(0, 0, 1, 1);
    Vec3 From = kZero;
    Vec3 To = kZero;
  };

  struct FloatAnimation {
    static void Describe(Schema<FloatAnimation>& schema);

    bool IsEnabled = false;
    varnex::Curve Curve = varnex::Curve::Linear(0, 0, 1, 1);
    float From = 0;
    float To = 0;
    // Fades the particles' first custom colour instead of the materials.
    bool UseCustomAlpha = false;
  };

  // Another effect, made at a moment of a phase.
  struct FxCreateEvent {
    VARNEX_MEMBER_ENUM(ParentType, World, ThisParent, ThisParentAndAttachPosition,
                       ThisParentSameOffset);
    static void Describe(Schema<FxCreateEvent>& schema);

    std::string Name;
    float Time = 0;
    Vec3 Offset = kZero;
    Vec3 Rotation = kZero;
    Vec3 Scale = kOne;
    bool IsRelativeInitialParent = true;
    ParentType m_ParentType = ParentType::World;
  };

  // One phase.
  struct FxEffect {
    static void Describe(Schema<FxEffect>& schema);

    void ChangeEventIndexByTime(float time);

    float Duration = 0;
    VectorAnimation Scale;
    VectorAnimation Rotation;
    VectorAnimation Position;
    FloatAnimation Alpha;
    // Ordered by time.
    std::vector<FxCreateEvent> OtherEffectEvents;
    size_t OtherEffectEventIndex = 0;
  };

  // Plays the effect out by itself.
  struct FxOutTimer {
    static void Describe(Schema<FxOutTimer>& schema);

    void Reset();

    bool IsEnabled = false;
    float Time = 0;
    bool IsOutFromStart = false;
    float CurrentTime = 0;
    bool IsComplete = false;
  };

  static void Describe(Schema<AcBattleFxInOutEffect>& schema);

  // Without `reset` each goes on from the mirrored point of the other phase.
  void PlayIn(bool reset) override;
  void PlayOut(bool reset, int outIndex, bool ignoreTimeScale) override;
  // Poses the effect without playing it.
  void SetCurrentTime(float normalizedTime, bool forward);
  void SetTimeScale(float scale) { timeScale = scale; }
  bool IsInPlayIn() const { return isForward; }
  // -1 if any system loops.
  float LongestParticleSystemLifeTime() const;
  Event<>& OnInEffectEnd() { return inEffectEndSubject; }
  Event<>& OnOutEffectEnd() { return outEffectEndSubject; }

  void SetTeamColor(EGroupId group) override { groupId = group; }
  void SetIsCacheEnabled(bool enabled) override { isCacheEnabled = enabled; }
  bool IsActive() const override { return Object().IsActiveSelf(); }
  void Reset() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

  FxEffect InEffect;
  std::vector<FxEffect> OutEffects;
  FxOutTimer OutTimer;
  // The out phase stops the emission, and its end waits for the last particle.
  bool IsStopEmissionWhenHide = true;
  bool IsOverwriteParticleScaleSetting = true;
  bool PlayInWhenEnabled = false;
  bool DestroyWhenOut = true;
  bool InactivateInsteadDestroyWhenOut = false;
  Vec3 InitialScale = kOne;

 private:
  FxEffect* CurrentOutEffect();
  float OutDuration();
  void AdvanceIn();
  void AdvanceOut();
  void AdvanceOutTimer(float deltaTime);
  void Apply(FxEffect* effect);
  void ApplyAlpha(const FloatAnimation& animation, float progress) const;
  void CreateOtherEffect(const FxCreateEvent& event);

  Event<> inEffectEndSubject;
  Event<> outEffectEndSubject;
  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Ptr<Material>> materialArrayList;
  bool isPlaying = false;
  bool isForward = true;
  bool isCacheEnabled = false;
  bool isIgnoreTimeScale = false;
  float currentTime = 0;
  float timeScale = 1;
  int outEffectIndex = 0;
  EGroupId groupId = EGroupId::None;
};

}  // namespace varnex
