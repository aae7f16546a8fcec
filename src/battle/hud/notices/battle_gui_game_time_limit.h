#pragma once

#include "core/singleton.h"

namespace varnex {

class Tween;
class UiText;

// The battle's clock, with the voices and calls that warn of its end.
class AcBattleGuiGameTimeLimit final : public Singleton<AcBattleGuiGameTimeLimit> {
 public:
  static void Describe(Schema<AcBattleGuiGameTimeLimit>& schema);

  static void SetIsEnable(bool isEnabled);
  static bool Rematch();

  void OnStart() override;
  void OnUpdate() override;

 private:
  enum class ETimeLimitState {
    Initialize,
    WaitGameStart,
    Last3Min,
    Last2Min,
    Last1Min,
    Last30Sec,
    Last10Sec,
    GameEnd
  };

  void AwaitStart(float remaining);
  void Warn(ETimeLimitState next, const char* voice, bool (*call)());
  void EndClock();
  void Refresh(float remaining);

  Ref<UiText> m_txtTimeLimit;
  Ref<Tween> m_twRotate;
  Ref<Tween> m_twColor;
  // Shown while one team holds every land and the clock runs fast.
  Ref<SceneObject> m_goTimeSpeed;
  int m_lastUpdateSec = -1;
  ETimeLimitState m_timeLimitState = ETimeLimitState::Initialize;
};

}  // namespace varnex
