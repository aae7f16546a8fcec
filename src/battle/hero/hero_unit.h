#pragma once

#include "battle/hero/battle_hero_control.h"
#include "core/layer_id.h"

namespace varnex {

struct AcMasterDataHeroRecord;

// Floors and walls.
inline constexpr int kBackgroundLayers = LayerFlag::Default | LayerFlag::StageCollider;

// One concern of a hero's controller. The controller owns its units and outlives them.
class HeroUnit {
 public:
  explicit HeroUnit(AcBattleHeroControl& control)
      : m_control(control), m_latches(control.Latches()) {}
  HeroUnit(const HeroUnit&) = delete;
  HeroUnit& operator=(const HeroUnit&) = delete;

 protected:
  ~HeroUnit() = default;

  // All of these take null.
  static bool IsHero(const AcBattleObject* object);
  static bool IsLand(const AcBattleObject* object);
  static battle::TARGET_TYPE TypeOf(const AcBattleObject* object);
  static int IdOf(const AcBattleObject* object);
  static int GenerationOf(const AcBattleObject* object);

  AcBattleHero& Hero() const { return *m_control.Hero(); }
  const AcMasterDataHeroRecord& HeroRecord() const;
  bool IsLocal() const { return m_control.IsLocalPlayer(); }
  bool IsManual() const { return m_control.IsManualPlayer(); }
  // On the frame in which the body's state tag changes: resets the state flags and returns true.
  bool EnterState() const;
  // The value after the body's speed buffs.
  float WithSpeedBuffs(float value) const;

  AcBattleHeroControl& m_control;
  HeroLatches& m_latches;
};

}  // namespace varnex
