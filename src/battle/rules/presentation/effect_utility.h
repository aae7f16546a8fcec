#pragma once

#include <optional>
#include <string>

#include "battle/rules/battle_types.h"

namespace varnex {
class AcSkillParamGrowth;
class SceneObject;
struct HeroVoiceCue;
struct SoundVoiceRow;
}  // namespace varnex

// Fitting effects and voices to the hero and the skill that they belong to.
namespace varnex::AcBattleUtility {

// Each passes its values to the components below `effect` that want them. Null is ignored.
void AdaptTeamColor(SceneObject* effect, GroupArg group);
void AdaptAttributeColor(SceneObject* effect, EAttributeType attribute);
void AdaptColorFilterOwner(SceneObject* effect, int ownerUserId, GroupArg group);
void AdaptSkillFxCollider(SceneObject* effect, const Ref<AcBattleHeroControl>& hero,
                          const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial);
void AdaptFxSubObject(SceneObject* effect, const Ref<AcBattleHeroControl>& hero,
                      const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial,
                      GroupArg group, EAttributeType attribute);

// Turns the generic name that an animation gives into the skill's own effect.
std::string GetSkillEffectName(const std::string& name, const SkillRecordPtr& record,
                               const Ref<AcBattleHeroControl>& hero, int slot);

// Null if the hero has no such line, or the local player is not meant to hear it.
Ptr<const SoundVoiceRow> GetVoiceRecordRandom(const Ptr<AcBattlePlayer>& player, int voiceGroupId,
                                              const Ptr<const SoundVoiceRow>& avoid = nullptr);
void PlayVoice(const Ref<AcBattleObject>& object, int voiceGroupId);
// One group speaks only while a battle runs, and not while its result is shown.
bool IsVoiceGroupDue(int voiceGroupId);
// The file that a cue names, or else one drawn from its group, which may be empty when the cue
// names neither. Nothing when its group has no line for the player, or may not sound now.
std::optional<std::string> CueVoiceFile(const HeroVoiceCue& cue, const Ptr<AcBattlePlayer>& player);

}  // namespace varnex::AcBattleUtility
