/*
 * Declares the component that ties a hero's sounds and voices to conditions on its state. The
 * events hold both the settings named in their Describe methods and the running state that
 * Initialize and the updates fill in.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/hero/hero_interfaces.h"
#include "battle/presentation/hero/hero_condition.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class IAnimatorHolder;

// A hero's own sounds and voices, each running while its condition holds.
class AcBattleFxUniqueHeroState final : public Component, public IHeroComponent {
 public:
  // Has no virtual methods: the owner keeps sounds and voices in separate lists and calls
  // OnActivated, OnDeactivated and OnUpdate on the concrete types.
  struct StateEvent : HeroCondition {
    static void Describe(Schema<StateEvent>& schema);

    std::string AssetName;
    std::string BoneName;
    bool DisableWhenDeadReserved = false;
    bool IsLoop = false;

    // AssetName adapted to the hero's variation by Initialize; sounds play this one, and an empty
    // name plays nothing.
    std::string ReplacedAssetName;
    Ref<SceneObject> BoneTransform;
    bool IsActivated = false;
  };

  struct SeStateEvent : StateEvent {
    static void Describe(Schema<SeStateEvent>& schema);

    void OnActivated();
    void OnDeactivated();
    void OnUpdate(float deltaTime);
    int Play(bool isLooped) const;

    // Above 0, a loop repeats the sound at this interval instead of looping its clip.
    float LoopDuration = 0;
    bool OnPlayActivated = false;
    bool OnPlayDeactivated = false;
    Vec3 Offset = kZero;
    float FadeOutDuration = 0;
    bool IsIgnoreLoopFadeIn = false;

    float ElapsedTime = 0;
    // The id of a clip that loops by itself, or -1 while none is held; interval loops leave it at
    // -1.
    int seId = -1;
  };

  struct VoiceStateEvent : StateEvent {
    static void Describe(Schema<VoiceStateEvent>& schema);

    void OnActivated();
    void OnDeactivated() const;
    void OnUpdate(float deltaTime);
    void Play() const;

    int VoiceGroupId = 0;
    // The pause between the lines of a loop.
    float IntervalTime = 0;

    int EmitterId = 0;
    // Set to 0 on activation, so that a loop's first line is due at the next update.
    float leftTimeToNextPlay = 0;
  };

  static void Describe(Schema<AcBattleFxUniqueHeroState>& schema);

  void Initialize(int heroId, int variation) override;
  void OnUpdate() override;

 private:
  void UpdateState(bool isForced);
  void Activate(const AnimatorSnapshot& state);

  std::vector<SeStateEvent> SeEvents;
  std::vector<VoiceStateEvent> VoiceEvents;
  Ref<IAnimatorHolder> heroAnimatorHolder;
  Ref<AcBattleHero> heroWorkHolder;
  std::vector<Subscription> workSubscriptions;
  AnimatorSnapshot m_last;
};

}  // namespace varnex
