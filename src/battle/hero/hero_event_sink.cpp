/*
 * Sorts the events raised by a hero's animations and turns them into latches, effects, sounds and
 * voice lines. Cues first pass a test of their flags against who controls the hero and, for most
 * effects and for sounds, whether the hero owns the player camera; what passes goes to the hero's
 * effect object. Skill effects also depend on the running skill, found through the executing card
 * slot that the hero's units share in the latches. A voice line is taken by name or drawn from a
 * group, and moves the face as well as making a sound.
 */
#include "battle/hero/hero_event_sink.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/proxy_event_receiver.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/timeline/hero_events.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/battle_fx_guard.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/effect_utility.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

constexpr int kFootstepGroup = 10;
constexpr int kAttackVoice = 40;
constexpr int kMarkedTargetVoice = 77;

// Values of a voice row's play_target. IsAudience lets nobody hear a row with any other number.
enum PlayTarget {
  kEveryone = 10,
  kOwnHero = 20,
  kOwnTeam = 30,
  kOtherTeam = 40,
  kOwnHeroOrOtherTeam = 50
};

// For these effects ShowSkillEffect replaces the cue's effect name with one fixed name.
bool ActsFromAfar(int effectId) {
  return effectId == SKILL_REMOTE_DAMAGE || effectId == SKILL_REMOTE_LARGE_DAMAGE ||
         effectId == SKILL_REMOTE_UPPER_DAMAGE || effectId == SKILL_REMOTE_HEAL ||
         effectId == SKILL_REMOTE_HEAL_OVER_TIME;
}

}  // namespace

// Until this has found a guard component among the hero's children, IsNeedGuardEffect answers
// false for every skill, and ShowSkillEffect holds nothing back on its account.
void HeroEventSink::InitializeGuardEffectComponent() {
  guardEffectSetting = m_control.GetComponentInChildren<AcBattleFxGuard>();
  if (guardEffectSetting) guardEffectSetting->Initialize();
}

bool HeroEventSink::IsNeedGuardEffect(const AcBattleObjectBuffDebuff* entry) const {
  return entry && IsNeedGuardEffect(entry->ParamLink.get(), entry->AffectType());
}

bool HeroEventSink::IsNeedGuardEffect(const AcSkillParamGrowth* skill, int affectType) const {
  if (!guardEffectSetting || !skill || !skill->IsValid()) return false;
  const AcMasterDataCardSkillRecord& record = *skill->SkillParamLink();
  // kFirstEffect is replaced by the record's skill_type1; any other value is taken as the effect
  // id itself.
  const int effectId = affectType == kFirstEffect ? record.skill_type1 : affectType;
  return record.skill_filter_type == SKILL_TYPE_GUARD || effectId == SKILL_COUNTER_ATTACK ||
         effectId == SKILL_BULWARK_BARRIER;
}

bool HeroEventSink::IsSelfManageEffect(const AcSkillParamGrowth* skill) {
  const int id = skill ? skill->RecordId() : 0;
  return id == CS_FALLEN_ANGEL_WING || id == CS_SNOWMAN || id == CS_CHERRYPIE;
}

// A hero skill goes before a card, even if a card slot is still set. With neither running the
// result is null, which callers have to expect.
Ptr<AcSkillParamGrowth> HeroEventSink::GetSkillParamGrowth() const {
  const AcBattlePlayer& player = *m_control.BattlePlayer();
  if (Hero().IsSpecialAttaking()) return player.GetSpecialSkillParamGrowth();
  return m_latches.m_execCardSlot < 0 ? nullptr
                                      : player.GetSkillParamGrowth(m_latches.m_execCardSlot);
}

void HeroEventSink::SetEffectTarget(AcBattleObject* target) { m_effectTargetObj = target; }

void HeroEventSink::SendTrg(const HeroTrgEvent& event) {
  using enum HeroEventType;
  const HeroEventType type = event.EventType();
  switch (type) {
    case MutekiOn:
    case MutekiOff: Hero().SetMuteki(type == MutekiOn); break;
    case EnableCard:
    case DisableCard: m_latches.m_canSkillCancel = type == EnableCard; break;
    case AttackRigid:
      // Taken only during an attack, because HeroState::CanMove refuses to move the hero while
      // this latch is set.
      if (m_latches.m_isAttacking) m_latches.m_isAttackRigid = true;
      break;
    case ResetAttackRigid: m_latches.m_isAttackRigid = false; break;
    case LODAutoOn: Hero().ReleaseFixedLODLevel(); break;
    case IgnoreBeltConveyor:
    case EnableBeltConveyor: m_latches.m_ignoreBeltConveyor = type == IgnoreBeltConveyor; break;
    default: break;
  }
}

// On a manually played hero, OnlyTarget cues are dropped along with OnlyRemote ones. On any other
// hero, OnlyManual cues are dropped, and an OnlyTarget cue passes only if the object last given to
// SetEffectTarget is the manual player.
bool HeroEventSink::IsForThisPlayer(uint32_t flags) const {
  if (IsManual()) return !(flags & (TimelineEvent::OnlyRemote | TimelineEvent::OnlyTarget));
  if (flags & TimelineEvent::OnlyManual) return false;
  return !(flags & TimelineEvent::OnlyTarget) ||
         AcBattleController::IsManualPlayer(m_effectTargetObj);
}

bool HeroEventSink::IsForThisCamera(uint32_t flags) const {
  const bool ownsCamera = AcBattleController::IsPlayerCameraOwner(m_control);
  return IsForThisPlayer(flags) && !(flags & (ownsCamera ? TimelineEvent::OnlyRemoteCamera
                                                         : TimelineEvent::OnlyManualCamera));
}

void HeroEventSink::SendEffect(const HeroEffectCue& cue) {
  if (!IsForThisCamera(cue.flags)) return;
  HeroEffectCue shown = cue;
  // Only x follows the direction of movement; y and z stay as the cue gave them. The change is
  // made on a copy, since the cue belongs to the caller.
  if (cue.flags & TimelineEvent::MoveDirRot)
    shown.rotation.x = ToEuler(LookRotation(Normalize(Hero().Speed()))).x;
  m_control.Effect()->SendEffect(shown);
}

void HeroEventSink::SendSkillEffect(const HeroEffectCue& cue) {
  if (IsForThisCamera(cue.flags)) ShowSkillEffect(cue, std::nullopt);
}

void HeroEventSink::SendSkillEffect(const HeroEffectCue& cue, EAttributeType attribute) {
  if (IsForThisPlayer(cue.flags)) ShowSkillEffect(cue, attribute);
}

void HeroEventSink::ShowSkillEffect(const HeroEffectCue& cue,
                                    std::optional<EAttributeType> attribute) {
  const AcBattleHero& hero = Hero();
  if (hero.IsHpZero() || hero.IsDeadReserve() || hero.IsDeading()) return;
  const Ptr<AcSkillParamGrowth> skill = GetSkillParamGrowth();
  if (IsNeedGuardEffect(skill.get(), kFirstEffect) || IsSelfManageEffect(skill.get())) return;
  // Without a running skill, a hero in a caught state shows no skill effect.
  if (!skill && hero.IsTag(AcBattleHero::CaughtHash)) return;

  HeroEffectCue shown = cue;
  if (skill && skill->IsValid() && ActsFromAfar(skill->GetSkillId(0)))
    shown.name = "fx_skill_base_oneself00_01";
  // Tested after the renaming above, so a skill that acts from afar is shown even if its cue
  // carried a guard name.
  if (shown.name.starts_with("fx_skill_guard_")) return;
  const int slot = m_latches.m_execCardSlot;
  if (!attribute) attribute = m_control.BattlePlayer()->GetCardAttribute(slot);
  m_control.Effect()->SendSkillEffect(shown, *attribute, skill, slot, hero.IsSpecialAttaking());
}

void HeroEventSink::SendSE(const HeroSoundCue& cue) {
  if (IsForThisCamera(cue.flags)) PlaySoundCue(*m_control.Effect(), m_control.HeroId(), cue);
}

// The cue has no flags, so it passes every test in IsForThisCamera, whoever plays the hero.
void HeroEventSink::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  SendSE({.bone = bone, .groupId = kFootstepGroup, .offset = offset});
}

void HeroEventSink::SendVoice(const HeroVoiceCue& cue) {
  if (!IsForThisPlayer(cue.flags) || !AcBattleUtility::IsVoiceGroupDue(cue.groupId)) return;
  // A name goes before a group. Group 0 counts as no group, so such a cue is also sent by its
  // name.
  if (!cue.name.empty() || cue.groupId == 0) {
    if (const auto& face = m_control.BattlePlayer()->HeroFaceTextureController())
      face->PlayLipSync(cue.name, m_control.HeroId());
    m_control.Effect()->SendVoice(cue.name, cue.bone, cue.attach, m_control.UserId(), cue.groupId);
    return;
  }
  const int groupId = ChooseVoiceGroup(cue.groupId);
  if (const auto line = AcBattleUtility::GetVoiceRecordRandom(m_control.BattlePlayer(), groupId)) {
    PlayVoice(line, cue.bone, cue.attach, groupId);
  }
}

// One hero greets each new target once, while its passive skill is on.
int HeroEventSink::ChooseVoiceGroup(int groupId) {
  if (groupId != kAttackVoice || !m_control.Traits().callsOutMarkedTarget ||
      m_ElvanePassiveVoiceCallEnd)
    return groupId;
  const BuffDebuffList entries = Hero().GetBuffDebuffListBySkillId(HR_PASSIVE26);
  if (entries.empty() || !entries.front()->IsEnable) return groupId;
  // Set as soon as the group is chosen, whether or not a line is then found. After a change of
  // target the first request for group 40 becomes 77, and later ones stay 40 until OnTargetChanged
  // clears this.
  m_ElvanePassiveVoiceCallEnd = true;
  return kMarkedTargetVoice;
}

// Here the audience is a property of the row, so it can be tested only after the draw. A line
// meant for others ends in silence, not in a second draw.
void HeroEventSink::SendVoice(int groupId) {
  const auto line = AcBattleUtility::GetVoiceRecordRandom(m_control.BattlePlayer(), groupId);
  if (line && IsAudience(line->play_target)) PlayVoice(line, nullptr, false, groupId);
}

// Friend or foe is seen from the local player's group. With kOwnHeroOrOtherTeam, an opponent's
// line is heard, but not that of a teammate whom somebody else plays.
bool HeroEventSink::IsAudience(int playTarget) const {
  const bool isFriend = Hero().GroupId() == AcBattleController::GetLocalPlayerGroupId();
  switch (playTarget) {
    case kEveryone: return true;
    case kOwnHero: return IsManual();
    case kOwnTeam: return isFriend;
    case kOtherTeam: return !isFriend;
    case kOwnHeroOrOtherTeam: return IsManual() || !isFriend;
    default: return false;
  }
}

void HeroEventSink::PlayVoice(const Ptr<const SoundVoiceRow>& line, SceneObject* bone, bool attach,
                              int groupId) {
  // The face controller is optional; without it the line is still heard.
  if (const auto& face = m_control.BattlePlayer()->HeroFaceTextureController())
    face->PlayLipSync(line, 0, 0);
  m_control.Effect()->SendVoice(line->file, bone, attach, m_control.UserId(), groupId);
}

}  // namespace varnex
