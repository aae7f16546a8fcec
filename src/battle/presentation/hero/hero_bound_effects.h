#pragma once

#include "battle/presentation/effect_contracts.h"
#include "engine/base/ptr.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class AcBattleHeroControl;
class AcBattlePlayer;

// Flashes in the colour of the equipped card when a player's hero is unleashed.
class AcBattleFxHeroUnleash final : public Component {
 public:
  void SetParam(const Ptr<AcBattlePlayer>& player, const SceneObject* effectTemplate);
  void Rematch();
  void EndBattle();

  void OnUpdate() override;

 private:
  enum class EMainState { Empty, Setup, Wait, Running };

  void ShowEffect(const AcBattlePlayer& player);

  EMainState m_state = EMainState::Setup;
  WeakPtr<AcBattlePlayer> m_battlePlayerLink;
  Ref<SceneObject> m_goEffect;
};

// Runs a skill's effect at its hero's own speed.
class AcBattleFxHeroSyncedEffect final : public Component, public IHeroDependEffect {
 public:
  void Initialize(AcBattleHeroControl& hero) override;

  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ApplyTimeScale();

  Ref<AcBattleHeroControl> heroControl;
  float currentTimeScale = 0;
};

// Runs its particles at a multiple of a hero's speed.
class AcBattleFxFitParticleSpeedToHero final : public Component {
 public:
  static void Describe(Schema<AcBattleFxFitParticleSpeedToHero>& schema);

  void SetBattleHero(AcBattleHero* hero);

  void OnUpdate() override;
  void OnDisable() override { SetBattleHero(nullptr); }

 private:
  float ReferenceSpeed = 1;
  Ref<AcBattleHero> m_acBattleHero;
  float m_particleSpeed = 0;
};

// Plays its animators faster the nearer the target is.
class AcBattleFxChangeAnimatorSpeedByTargetInverseDistance final : public Component,
                                                                   public ITargetDistanceHandler {
 public:
  static void Describe(Schema<AcBattleFxChangeAnimatorSpeedByTargetInverseDistance>& schema);

  void SetDistance(float distance) override;

 private:
  float ReferenceDistance = 10;
};

}  // namespace varnex
