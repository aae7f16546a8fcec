#pragma once

#include "battle/presentation/battle_color_filter_request.h"
#include "core/singleton.h"

namespace varnex {

// Owns the speed of the battle: the rule's ratio times the replay's, and the freeze of a hero skill
// that stops time. Without a manager time is not frozen and every ratio is 1.
class AcBattleTimeScaleManager final : public Singleton<AcBattleTimeScaleManager> {
 public:
  enum class Mode { NONE, FREEZE_ACTION_TIME, FREEZE_PRODUCTION_TIME, END_FREEZE_TIME };
  // The closing seconds of a freeze.
  static constexpr float PRODUCTION_TIME = 4.67f;
  static constexpr float OVERDUE_TIME = PRODUCTION_TIME;

  static void Describe(Schema<AcBattleTimeScaleManager>& schema);

  // The battle stays slow, even once the seconds have passed, until the end is asked for: by the
  // caster's animation, or by the manager itself when that has not come `OVERDUE_TIME` later, as
  // for a caster cut off in the middle of the skill.
  static void RequestFreezeTime(float seconds);
  static void RequestEndFreezeTime();
  static void SetCustomRuleSpeedRatio(float ratio);
  static void SetReplaySpeedRatio(float ratio);

  static bool IsFreezeTime() { return IsInFreezeActionTime() || IsInFreezeProductionTime(); }
  static bool IsInFreezeActionTime() { return Now().m_mode == Mode::FREEZE_ACTION_TIME; }
  static bool IsInFreezeProductionTime() { return Now().m_mode == Mode::FREEZE_PRODUCTION_TIME; }
  static bool IsInFreezeTime() { return IsInFreezeActionTime() && FreezeTimeTimer() > 0; }
  static float GetCurrentTimeScale() { return Now().m_currentTimeScale; }
  static float FreezeTimeTimer() { return Now().m_freezeTimeTimer; }
  static float FreezeTimeDuration() { return Now().m_freezeTimeDuration; }
  static float ReplaySpeedRatio() { return Now().m_replayTimeScale; }
  static float CustomSpeedRatio() { return Now().m_customRuleTimeScale; }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  struct State {
    Mode m_mode = Mode::NONE;
    float m_currentTimeScale = 1;
    float m_freezeTimeTimer = 0;
    float m_freezeTimeDuration = 0;
    float m_overdueSeconds = 0;
    float m_customRuleTimeScale = 1;
    float m_replayTimeScale = 1;
  };

  static const State& Now();
  float GameSpeedRatio() const { return m_state.m_customRuleTimeScale * m_state.m_replayTimeScale; }
  void ApplyGameSpeed();

  float m_inTimeScaleInter = 4;
  Ptr<BattleColorFilter> m_freezeTimeColorFilterParam = MakePtr<BattleColorFilter>();
  State m_state;
};

}  // namespace varnex
