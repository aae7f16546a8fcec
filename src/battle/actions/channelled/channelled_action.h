#pragma once

#include "battle/actions/hero_action.h"

namespace varnex {

// An action that works for as long as it is held, and does nothing on release.
class ChannelledAction : public AcHeroAction {
 public:
  void Dispose() override;

 protected:
  // Beats at most once an update, first after a whole interval. The surplus is dropped.
  class Pulse {
   public:
    explicit Pulse(float interval) : m_interval(interval) {}

    void Restart() { *this = Pulse(m_interval); }
    bool Advance(float seconds);
    bool IsFirstBeat() const { return m_beats <= 1; }

   private:
    float m_interval;
    float m_elapsed = 0;
    int m_beats = 0;
  };

  void CancelInternal() override;

  // An effect on the hero that lasts until the hold ends.
  void CreateFx(const std::string& name);
  void DisposeFx();

  // A share of the target's HP. Only the first heal of a hold is announced as a new one.
  AttackParam MakeHeal(const AcBattleObject& target, float ratio, const Pulse& pulse) const;
  void HealTarget(AcBattleObject& target, float ratio, const Pulse& pulse) const;
  // One effect, without power.
  void Afflict(AcBattleObject& target, battle::ATK_ATTR attr, const Parameter& effect) const;

 private:
  Ref<SceneObject> m_fxObject;
};

}  // namespace varnex
