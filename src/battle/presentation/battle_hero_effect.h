#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/hero/hero_event_receivers.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxCardStock;
class AcBattleFxInOutEffect;
class AcBattleHeroControl;
class AcBattleTimelineEffectOverride;
class AcCardReal;
class AcSkillParamGrowth;
struct AttackParam;

// Plays the effects, sounds and voices of one hero or companion, on this device only. Its
// controller decides when.
class AcBattleHeroEffect final : public Component {
 public:
  // Comes before every other call.
  void SetupInfo(AcBattleHeroControl& owner, EGroupId group);

  // Hits on this hero
  void PlayHit(AcBattleHeroControl& victim, const Vec3& position, bool isDash, bool isWeak,
               bool isMuteki, const AttackParam& attack, int heroId, bool isGuarded,
               SceneObject* parent = nullptr);
  void PlayMuteki(const Vec3& position, const std::string& name, int heroId);

  // Animation events
  void SetEmitterPos(const std::string& name) { m_effectEmitterPos = BoneOrRoot(name); }
  void PlayAnimationEventSE(const std::string& name);
  void PlayAnimationEventEffect(const std::string& name);
  void SendEffect(const HeroEffectCue& cue);
  void SendSkillEffect(const HeroEffectCue& cue, EAttributeType attribute,
                       const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial);
  void SendSE(SceneObject* bone, const std::string& name, float pitch, Vec3 offset, bool attach);

  // Voices
  void SendVoice(const std::string& name, SceneObject* bone, bool attach, int emitterId,
                 int groupId);
  // A line of such a group cuts off the one before.
  static bool IsOnePlayVoice(int groupId);
  bool IsPlayVoice(int emitterId, int groupId) const;
  void StopVoice(int emitterId, int groupId) const;
  bool VoiceEnable() const { return voiceEnable; }
  void SetVoiceEnable(bool enable) { voiceEnable = enable; }

  // Cards: the one that starts, and the markers of those that wait
  void PlaySkill(const Ptr<AcCardReal>& card);
  void PushCardStock();
  void PopCardStock();
  void ClearCardStock();

  // Guards, by their skill's record. An ordinary end counts one guard off; a break ends them all.
  void PlayDefaultGuardOutEffect(int skillRecordId);
  void PlayBreakGuardOutEffect(int skillRecordId, const std::string& seName = "");

  // An effect that stays until it is removed or another takes its id. Null without its template.
  SceneObject* CreateTrackableEffect(const std::string& id, const std::string& name,
                                     const Vec3& position = kZero,
                                     const Quat& rotation = kNoRotation, const Vec3& scale = kOne,
                                     float particleScale = 1, const std::string& parentBone = "",
                                     bool isLocal = true, bool isReplaceStack = false,
                                     bool isWorldParent = false);
  bool RemoveTrackableEffect(const std::string& id, int outEffectIndex = 0,
                             bool isIgnoreTimeScale = false);

  void OnStart() override;

 private:
  struct StackableEffect {
    int Stack = 0;
    Ref<AcBattleFxInOutEffect> InOutEffect;
  };

  SceneObject& BoneOrRoot(const std::string& name) const;
  // Marks an effect that this hero made as its own, for the views that leave the hero out.
  SceneObject* Made(SceneObject* effect) const;
  SceneObject& Emitter() const { return m_effectEmitterPos ? *m_effectEmitterPos : Object(); }
  EGroupId ColorGroup() const;
  int UserId() const;
  bool PlaySkillHit(AcBattleHeroControl& victim, Vec3 position, const AttackParam& attack,
                    int heroId, SceneObject* parent);
  void AimAtTarget(SceneObject& effect) const;
  void StackGuard(int skillRecordId, SceneObject& effect);
  void ApplyOverride(int overrideId, SceneObject& effect) const;
  Routine SetUpCardStock();
  void ShowCardStock(int index);
  Routine ShowCardStockOnceHidden(int index);

  Ref<SceneObject> m_effectEmitterPos;
  EGroupId m_groupId = EGroupId::None;
  Ref<AcBattleHeroControl> m_heroControlLink;
  // May exceed the number of markers.
  int m_useReservedCardEffectCount = 0;
  int m_topReservedCardEffectIndex = 0;
  std::vector<Ref<AcBattleFxCardStock>> m_reservedCardEffectList;
  std::map<int, StackableEffect> m_guardEffects;
  std::map<std::string, Ref<SceneObject>> m_generalEffects;
  Ref<AcBattleTimelineEffectOverride> effectOverride;
  bool voiceEnable = true;
};

}  // namespace varnex
