/*
 * Fits effects and voice lines to the hero, team and skill that they belong to. The Adapt
 * functions work alike: PartsOf gathers the components of one type below the effect, and each of
 * them is handed the same values. Effect names are rewritten by string work alone, from the skill
 * record's file and, for a hero's own effects, the hero's short name. A voice cue passes a timing
 * check first, then a check of who may hear its group, and only then is a line drawn at random.
 */
#include "battle/rules/presentation/effect_utility.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/hero_event_receivers.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_color_filter.h"
#include "battle/presentation/battle_fx_attribute_color_setting_property.h"
#include "battle/presentation/battle_fx_sub_object.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/teams.h"
#include "battle/skills/hits/battle_skill_fx_collider.h"
#include "common/game_define.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex::AcBattleUtility {
namespace {

// Who hears a group of a hero's lines.
enum PlayTarget { kEveryone = 10, kOwner = 20, kFriends = 30, kEnemies = 40, kOwnerOrEnemies = 50 };

// The Adapt functions rely on this for a null effect: they get an empty list, so their loops do
// nothing.
template <class Part>
std::vector<Part*> PartsOf(const SceneObject* effect, Inactive inactive) {
  return effect ? effect->GetComponentsInChildren<Part>(inactive) : std::vector<Part*>{};
}

constexpr int kInBattleOnlyVoice = 78;

// Takes a plain int because the value comes from the voice table. One that matches no target is
// heard by nobody.
bool _checkPlayTarget(int playTarget, const AcBattlePlayer& player) {
  switch (playTarget) {
    case kEveryone: return true;
    case kOwner: return player.IsOwner();
    case kFriends: return player.IsFriend();
    case kEnemies: return !player.IsFriend();
    // Leaves out only the friends who are not the owner.
    case kOwnerOrEnemies: return player.IsOwner() || !player.IsFriend();
    default: return false;
  }
}

}  // namespace

void AdaptTeamColor(SceneObject* effect, GroupArg group) {
  // The cast below is reached only with a red or blue id. AdaptColorFilterOwner has no such test
  // and passes on whatever id it gets.
  if (!IsGroupIdRedOrBlue(group)) return;
  for (auto* part : PartsOf<ITeamColorEffectHandler>(effect, Inactive::Include))
    part->SetTeamColor(static_cast<EGroupId>(group.id));
}

void AdaptAttributeColor(SceneObject* effect, EAttributeType attribute) {
  if (attribute == EAttributeType::None) return;
  for (auto* part : PartsOf<AcBattleFxAttributeColorSettingProperty>(effect, Inactive::Include))
    part->AdaptProperty(attribute);
}

void AdaptColorFilterOwner(SceneObject* effect, int ownerUserId, GroupArg group) {
  for (auto* filter : PartsOf<AcBattleColorFilter>(effect, Inactive::Include)) {
    filter->SetOwnerUserId(ownerUserId);
    filter->SetOwnerGroupId(static_cast<EGroupId>(group.id));
  }
}

void AdaptSkillFxCollider(SceneObject* effect, const Ref<AcBattleHeroControl>& hero,
                          const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial) {
  if (!hero || !skill) return;
  // Inactive children are skipped here, unlike in the colour functions, so a collider that is
  // inactive at this moment gets no emitter from this call.
  for (auto* collider : PartsOf<AcBattleSkillFxCollider>(effect, Inactive::Skip))
    collider->RegistEmitter(hero, skill, cardSlot, isSpecial);
}

void AdaptFxSubObject(SceneObject* effect, const Ref<AcBattleHeroControl>& hero,
                      const Ptr<AcSkillParamGrowth>& skill, int cardSlot, bool isSpecial,
                      GroupArg group, EAttributeType attribute) {
  for (auto* part : PartsOf<AcBattleFxSubObject>(effect, Inactive::Skip))
    part->SetParam(hero, skill, cardSlot, isSpecial, static_cast<EGroupId>(group.id), attribute);
}

// Keeps the last part of the generic name and swaps the middle for the record's file. With the
// file "slash", "fx_skill_hit_a_02" has the suffix "_02" and becomes "fx_skill_hit_slash_02". A
// name that is not generic, or a record that is missing or has no file, gives the name back
// unchanged. The hero is read only on the last line, so it may be null for the other outcomes but
// not for that one.
std::string GetSkillEffectName(const std::string& name, const SkillRecordPtr& record,
                               const Ref<AcBattleHeroControl>& hero, int slot) {
  const bool isGeneric = name.starts_with("fx_skill_") && name != "fx_skill_base_oneself00_01";
  if (!isGeneric || !record || record->file.empty()) return name;
  const std::string suffix = name.substr(name.rfind('_'));
  const std::string ending = record->file + suffix;
  if (name.starts_with("fx_skill_hit_")) return "fx_skill_hit_" + ending;
  if (!record->IsHeroFx()) {
    // From this slot on, a shared effect ignores the record's file and keeps only the suffix, so
    // "_02" gives "fx_skill_reflect_attack02_02".
    const bool isCounter = slot >= AcGameDefine::CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK;
    return isCounter ? "fx_skill_reflect_attack02" + suffix : "fx_skill_" + ending;
  }
  if (name.starts_with("fx_skill_cmn_")) return "fx_skill_cmn_" + ending;
  return "fx_" + hero->BattlePlayer()->GetHeroShortcutName() + "_skill_" + ending;
}

Ptr<const SoundVoiceRow> GetVoiceRecordRandom(const Ptr<AcBattlePlayer>& player, int voiceGroupId,
                                              const Ptr<const SoundVoiceRow>& avoid) {
  if (!player) return nullptr;
  const auto group = AcMasterDataSoundVoice::GetVoiceGroup(player->GetHeroId(), voiceGroupId);
  return group && _checkPlayTarget(group->PlayTarget(), *player) ? group->GetRecordRandom(avoid)
                                                                 : nullptr;
}

void PlayVoice(const Ref<AcBattleObject>& object, int voiceGroupId) {
  if (AcBattleHeroControl* hero = AcBattleController::GetHeroOf(object))
    hero->SendVoice(voiceGroupId);
}

// Flow() is asked only for the restricted group, and only once a game is known to be running.
bool IsVoiceGroupDue(int voiceGroupId) {
  return voiceGroupId != kInBattleOnlyVoice ||
         (AcBattleController::IsGameRunning() && !Flow().IsGameResultCutting());
}

// The timing check comes first, so it holds back a file named by the cue as well. A name then wins
// over the group. Callers must tell an empty string from no value, since a cue with neither name
// nor group gives the former.
std::optional<std::string> CueVoiceFile(const HeroVoiceCue& cue,
                                        const Ptr<AcBattlePlayer>& player) {
  if (!IsVoiceGroupDue(cue.groupId)) return std::nullopt;
  if (!cue.name.empty() || cue.groupId == 0) return cue.name;
  const auto line = GetVoiceRecordRandom(player, cue.groupId);
  if (!line) return std::nullopt;
  return line->file;
}

}  // namespace varnex::AcBattleUtility
