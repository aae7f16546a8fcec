#pragma once

#include <optional>

#include "battle/hero/hero_unit.h"
#include "core/game_enums.h"

namespace varnex {

class AcBattleFxGuard;
class AcSkillParamGrowth;
struct AcBattleObjectBuffDebuff;

// Turns the events of a hero's animations into flags, effects, sounds and voices.
class HeroEventSink : public HeroUnit {
 public:
  // Stands for the skill's own first effect.
  static constexpr int kFirstEffect = -1;
  using HeroUnit::HeroUnit;

  void InitializeGuardEffectComponent();
  const Ref<AcBattleFxGuard>& GuardEffectSetting() const { return guardEffectSetting; }
  bool IsNeedGuardEffect(const AcBattleObjectBuffDebuff* entry) const;
  bool IsNeedGuardEffect(const AcSkillParamGrowth* skill, int affectType) const;
  static bool IsSelfManageEffect(const AcSkillParamGrowth* skill);

  // The hero skill or the card that is running, or null.
  Ptr<AcSkillParamGrowth> GetSkillParamGrowth() const;
  void SetEffectTarget(AcBattleObject* target);
  void OnTargetChanged() { m_ElvanePassiveVoiceCallEnd = false; }

  void SendTrg(const HeroTrgEvent& event);
  void SendEffect(const HeroEffectCue& cue);
  void SendSkillEffect(const HeroEffectCue& cue);
  // The lobby's: every camera shows it, in the colour of the motion that played it.
  void SendSkillEffect(const HeroEffectCue& cue, EAttributeType attribute);
  void SendSE(const HeroSoundCue& cue);
  void SendFootStepSE(SceneObject* bone, Vec3 offset);
  void SendVoice(const HeroVoiceCue& cue);
  void SendVoice(int groupId);

 private:
  bool IsForThisPlayer(uint32_t flags) const;
  bool IsForThisCamera(uint32_t flags) const;
  bool IsAudience(int playTarget) const;
  // In the card's colour unless one is given.
  void ShowSkillEffect(const HeroEffectCue& cue, std::optional<EAttributeType> attribute);
  int ChooseVoiceGroup(int groupId);
  void PlayVoice(const Ptr<const SoundVoiceRow>& line, SceneObject* bone, bool attach, int groupId);

  Ref<AcBattleFxGuard> guardEffectSetting;
  Ref<AcBattleObject> m_effectTargetObj;
  bool m_ElvanePassiveVoiceCallEnd = false;
};

}  // namespace varnex
