/*
 * Runs one floating case that follows its owner, guards an ally and joins the hero skill. Nearly
 * everything hangs on m_target: equal to the owner it means home, and SetTarget turns a change
 * into either a recharge or a protection buff. The controller decides when to send, recall, hurt
 * or hide the trunk, and Setup must have run before any of that. OnUpdate then ages the recharge
 * and lets the animation follow. Snapshots carry target and HP to the copies, which apply them
 * through the same SetTarget.
 */
#include "battle/actions/hero_action_trunk.h"

#include "battle/actions/action_geometry.h"
#include "battle/actions/companions/trunk_helper.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/combat_notices.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/battle_fx_in_out_effect.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/scene/scene_extensions.h"
#include "engine/anim/animator.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"
#include "masterdata/sound/sound_tables.h"

namespace varnex {
namespace {

// An effect on a part of the model.
struct Fitting {
  const char* effect;
  const char* part;
  Vec3 offset;
  float roll;
};

constexpr Fitting kFlames[] = {{"fx_tm00_trunk_01_fire", "Left_Root", {-0.3f, -0.15f, -0.08f}, 0},
                               {"fx_tm00_trunk_02_fire", "Right_Root", {-0.3f, 0, 0}, 90}};
constexpr Fitting kSmoke{"fx_tm00_trunk_smoke", "Right_Root", {-0.5f, 0, 0}, 90};

constexpr const char* kEventStates[] = {"GameStart_Event", "GameStart_Event_Back", "GameWin1st",
                                        "GameWin1st_loop", "GameWin2nd",           "GameWin3rd"};
constexpr const char* kWinTriggers[] = {"trg_gamewin1st", "trg_gamewin2nd", "trg_gamewin3rd"};
// The slots of the action skill that hold the protection.
constexpr int kProtectionSlots[] = {1, 2};
constexpr int kOrbitEndVoice = 64;
constexpr float kMarkerSeconds = 1;

// Returns null when the model lacks the part or the effect does not spawn, so callers must allow
// for that.
SceneObject* Fit(const Fitting& fitting, const SceneObject& model) {
  SceneObject* part = model.FindDescendant(fitting.part);
  SceneObject* effect = part ? SkillEffects::SpawnUnder(fitting.effect, *part) : nullptr;
  if (!effect) return nullptr;
  effect->SetLocalPosition(fitting.offset);
  effect->SetLocalEulerAngles({0, 0, fitting.roll});
  return effect;
}

}  // namespace

void AcHeroActionTrunkControlParam::TrunkParam::Describe(Schema<TrunkParam>& schema) {
  schema.VARNEX_FIELD(defaultPosition);
  schema.VARNEX_FIELD(heroActionPosition);
}

void AcHeroActionTrunkControlParam::Describe(Schema<AcHeroActionTrunkControlParam>& schema) {
  schema.VARNEX_FIELD(m_TemplateTrunk1).Required();
  schema.VARNEX_FIELD(m_TemplateTrunk2).Required();
  schema.VARNEX_FIELD(m_Trunk1Param);
  schema.VARNEX_FIELD(m_Trunk2Param);
}

VARNEX_COMPONENT(AcHeroActionTrunkControlParam);
VARNEX_COMPONENT(AcHeroActionTrunk);

void AcHeroActionTrunk::Setup(const Ptr<AcHeroActionTrunkControl>& control,
                              AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill,
                              int index) {
  m_trunkControl = control;
  m_skillParamGrowth = std::move(skill);
  m_index = index;
  // A new trunk starts at home. Setting the field directly avoids SetTarget, which would treat
  // this first assignment as a change of hero.
  m_target = owner;
  m_remotePosOwnerId = owner.UserId();

  const auto& param = owner.Object().RequireComponent<AcHeroActionTrunkControlParam>();
  m_defaultPos = (index == Right ? param.m_Trunk2Param : param.m_Trunk1Param).defaultPosition;
  m_heroActionPos = param.m_Trunk1Param.heroActionPosition;
  m_heroActionPosSecond = param.m_Trunk2Param.heroActionPosition;
  Join(owner, index == Right ? *param.m_TemplateTrunk2 : *param.m_TemplateTrunk1, Object());

  // Comes after Join because m_model and, through GroupColorId, m_owner are needed, and nothing
  // earlier in Setup assigns them.
  m_trunkEffect = Fit(kFlames[index == Right ? Right : Left], *m_model);
  SkillEffects::SetTeam(m_trunkEffect, GroupColorId(), &owner);
  CreateMarker();
  if (AcBattleController::IsLobby()) return;
  Notices().trunkStood.Emit(control, *this, GroupId(), owner.BattlePlayer()->Id());
}

void AcHeroActionTrunk::CreateMarker() {
  SceneObject* marker = AcBattleFactory::Instance()->CreateEffect(
      "fx_tm00_trunk_target_ui", Object().Position(), kNoRotation, kOne, 1, nullptr, false, true);
  AcEffectMaker::MarkAs(marker, Object());
  m_targetUi = marker ? marker->GetComponent<ITrunkTargetMarker>() : nullptr;
  if (!m_targetUi) return;
  m_targetUi->SetPivot(Object());
  m_targetUi->SetTarget(m_owner->Hero(), m_owner->Hero()->Radius(),
                        IHeroTargetMarker::TargetType::Normal);
}

void AcHeroActionTrunk::OnDestroy() {
  // An ally still under guard would otherwise keep the protection after the trunk is gone. At home
  // there is nothing to take back, since the owner is never given the buff.
  if (m_owner && m_target && !IsHome()) RemoveBuff(*m_target);
  if (auto* marker = m_targetUi.As<Component>()) Destroy(&marker->Object());
  Notices().trunkFell.Emit(*this);
}

// A trunk in the middle of its hand-off counts as free even if its target is already an ally. The
// controller's count of working trunks, and with it the passive skill, therefore waits until
// m_transitionAfterAct is cleared.
bool AcHeroActionTrunk::IsFree() const { return !m_target || IsHome() || m_transitionAfterAct; }

void AcHeroActionTrunk::SetTarget(AcBattleHeroControl* target) {
  // Lets callers repeat themselves: the controller recalls trunks frame after frame and snapshots
  // name the same target again, and neither may restart the recharge.
  if (target == m_target) return;
  AcBattleHeroControl* previous = std::exchange(m_target, target);
  if (IsHome()) {
    m_rechargeTimer = m_skillParamGrowth->GetSkillParam(0).param4;
    // During the orbit the homecoming animation is left out, as it would break into the hero
    // skill.
    if (!m_isSpecialSkill) {
      m_animator->SetTrigger("trg_hero_action_end");
      m_transitionEndAct = true;
      m_transitionTimer = 0;
    }
  } else if (target) {
    TargetGrantBuff(*target);
  }
  // The owner is skipped because it holds no buff from this trunk. A null target also gets here,
  // so the former ally loses its protection.
  if (previous && previous != m_owner) RemoveBuff(*previous);
}

// Delivers the protection as an attack from the owner on the ally, carrying the skill's protection
// slots. RemoveBuff finds the effects again by record id, skill id and the owner's user id, so the
// two must stay in step.
void AcHeroActionTrunk::TargetGrantBuff(AcBattleHeroControl& target) const {
  AttackParam gift = AcBattleUtility::CreateSelfAttack(*m_owner->Hero());
  gift.attr = battle::ATK_ATTR::HERO_ACTION;
  gift.from_pos = m_owner->Position();
  gift.hit_pos = gift.to_pos = target.Position();
  for (const int slot : kProtectionSlots) gift.AddParam(m_skillParamGrowth->GetSkillParam(slot));
  gift.SetSkillRecordId(m_skillParamGrowth->RecordId());
  AcBattleController::NotifyAttack(m_owner, target.Hero(), gift);
}

void AcHeroActionTrunk::RemoveBuff(AcBattleHeroControl& target) const {
  for (const int slot : kProtectionSlots) {
    target.Hero()->RemoveBuffDebuff(m_skillParamGrowth->RecordId(),
                                    m_skillParamGrowth->GetSkillId(slot), m_owner->UserId());
  }
}

// Takes the share of a hit passed on by the controller. HP stops at zero: 300 damage against 120
// HP leaves 0 and IsDead turns true, but the recall itself is left to the controller. The guard
// animation is skipped while the hero skill plays.
void AcHeroActionTrunk::Damage(int damage, int userId, Vec3 fromPos) {
  if (!m_isSpecialSkill && !PlaysSpecialSkill()) m_animator->SetTrigger("trg_hero_action_guard");
  if (m_targetUi) m_targetUi->SetDisplayTime(kMarkerSeconds);
  m_hp = std::max(m_hp - damage, 0);
  m_TargetRotY = YawOf(fromPos - Object().Position());
  if (userId != AcBattlePlayerManager::GetBattlePlayerOwnerUserId()) return;
  const auto power = static_cast<float>(damage);
  const bool guardsOwnPlayer = m_target && m_target->BattlePlayer()->IsOwner();
  RaiseNotice<DamageShown>(&Object(), damage, power, power, false, guardsOwnPlayer, true, false,
                           true, kZero);
}

// State goes first, so the animation already sees a target that was reset to the owner in this
// frame.
void AcHeroActionTrunk::OnUpdate() {
  if (!m_owner || !m_target) return;
  const float deltaTime = AcGameTimer::Game().deltaTime();
  UpdateState(deltaTime);
  UpdateAnimator(deltaTime);
}

void AcHeroActionTrunk::UpdateState(float deltaTime) {
  if (m_target->IsDead() || Flow().IsGameEnded()) m_target = m_owner;
  if (IsRecharge()) m_rechargeTimer -= deltaTime;
  const auto control = m_trunkControl.lock();
  ShowReadiness(control && control->IsProtectedEnable() && !IsRecharge());
}

// Runs every frame. The flames are set each time, but the smoke acts only on a change, with
// m_rechargeSmokeFade remembering whether the trunk was last unready. When it turns unready, the
// exchange yields false against true and smoke is made; a frame later it yields true against true
// and returns.
void AcHeroActionTrunk::ShowReadiness(bool isReady) {
  if (m_trunkEffect) m_trunkEffect->SetActive(isReady && !IsName("GameStart_Event"));
  if (std::exchange(m_rechargeSmokeFade, !isReady) == !isReady) return;
  if (isReady) {
    SkillEffects::PlayOut(std::exchange(m_rechargeSmoke, nullptr));
    return;
  }
  m_rechargeSmoke = Fit(kSmoke, *m_model);
  if (m_rechargeSmoke) m_rechargeSmoke->GetOrAddComponent<AcBattleFxInOutEffect>().PlayIn(true);
}

// Winds up the hero skill and gathers the helpers of the whole group; the orbit flag waits for
// StartSpecialSkill. A hero that already has a helper keeps it, so both trunks can share one, and
// loopTime reaches only a helper made here.
void AcHeroActionTrunk::SpecialSkill(float loopTime, float loopRange) {
  // An end trigger left over from an earlier skill would cut this one short.
  m_animator->ResetTrigger("trg_sp_skill_end");
  m_animator->SetTrigger("trg_sp_skill");
  m_specialLoopTime = loopTime;
  m_specialLoopRange = loopRange;
  m_helpers.clear();
  for (AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    if (!hero || hero->Hero()->GroupId() != GroupId()) continue;
    if (!hero->GetComponent<AcHeroActionTrunkHelper>()) {
      hero->Object().AddComponent<AcHeroActionTrunkHelper>().SetUp(*hero, loopTime);
    }
    m_helpers.emplace_back(hero->GetComponent<AcHeroActionTrunkHelper>());
  }
}

void AcHeroActionTrunk::SpecialSkillEnd() {
  // Cleared before the check, so the orbit ends even when the owner or the animator is already
  // gone.
  m_isSpecialSkill = false;
  if (!m_owner || !m_animator) return;
  m_animator->SetTrigger("trg_sp_skill_end");
  // One trunk speaks for the pair, or the voice would play twice.
  if (m_index == Right) m_owner->SendVoice(HeroVoiceCue{.groupId = kOrbitEndVoice});
}

// Only the renderers are switched off, so the object stays active until Rebirth shows it again.
// SetVisible also records the state in m_isDeathVoxel, which the controller compares with the
// owner's death to call this once per death.
void AcHeroActionTrunk::Dead() {
  SceneObject* cubes = AcBattleFactory::Instance()->CreateEffect(
      "fx_death_cube_new", Object().Position(), Object().Rotation());
  AcEffectMaker::MarkAs(cubes, Object());
  const bool isBlue = GroupArg(GroupId()).Is(EGroupId::Blue);
  AcBattleUtility::AdaptTeamColor(cubes, isBlue ? EGroupId::Blue : EGroupId::Red);
  SetVisible(false);
}

void AcHeroActionTrunk::Rebirth() { SetVisible(true); }

void AcHeroActionTrunk::SetVisible(bool isVisible) {
  // Includes inactive children, such as flames switched off by ShowReadiness, which would
  // otherwise miss the change and be wrong once active again.
  for (Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->SetEnabled(isVisible);
  }
  m_isDeathVoxel = !isVisible;
}

void AcHeroActionTrunk::Jump() { m_animator->SetTrigger("trg_jump"); }

void AcHeroActionTrunk::CancelJump() { m_animator->ResetTrigger("trg_jump"); }

void AcHeroActionTrunk::HeroAction(bool heroActionEnabled) {
  m_animator->SetBool("bool_hero_action", heroActionEnabled);
}

void AcHeroActionTrunk::HeroActionAfter() {
  if (!PlaysSpecialSkill()) m_animator->SetTrigger("trg_hero_action_after");
  m_transitionTimer = 0;
  m_transitionAfterAct = true;
}

void AcHeroActionTrunk::OnOwnerGameStart(bool isFront) {
  m_animator->SetTrigger(isFront ? "trg_ganestart_event" : "trg_gamestart_event_back");
}

void AcHeroActionTrunk::OnOwnerGameWin(int rank) {
  // Ranks outside 1 to 3 have no animation; rank 2 picks index 1, trg_gamewin2nd.
  if (rank >= 1 && rank <= std::ssize(kWinTriggers)) m_animator->SetTrigger(kWinTriggers[rank - 1]);
}

void AcHeroActionTrunk::OnOwnerJump(bool jumps) {
  if (IsFree()) jumps ? Jump() : CancelJump();
}

bool AcHeroActionTrunk::IsEvent() const {
  return std::ranges::any_of(kEventStates, [this](const char* state) { return IsName(state); });
}

bool AcHeroActionTrunk::PlaysSpecialSkill() const {
  return IsName("SpecialSkill_Start") || IsName("SpecialSkill_Loop");
}

int AcHeroActionTrunk::GroupId() const { return m_owner->Hero()->GroupId(); }

int AcHeroActionTrunk::GroupColorId() const { return m_owner->Hero()->GroupColorId(); }

int AcHeroActionTrunk::GetStateHash() const {
  return m_animator ? m_animator->NewestStateName() : 0;
}

int AcHeroActionTrunk::GetStateTagHash() const {
  return m_animator ? m_animator->NewestStateTag() : 0;
}

std::string AcHeroActionTrunk::GetCurrentClipName() const {
  return m_animator ? AnimatorExtension::GetMostWeightedClipName(*m_animator) : "";
}

bool AcHeroActionTrunk::GetAnimatorEnabled() const { return m_animator && m_animator->IsEnabled(); }

void AcHeroActionTrunk::SendVoice(const HeroVoiceCue& cue) {
  if (!IsForThisPlayer(cue.flags)) return;
  const std::optional<std::string> file =
      AcBattleUtility::CueVoiceFile(cue, m_owner->BattlePlayer());
  if (!file) return;
  m_heroEffect->SendVoice(*file, cue.bone, cue.attach, m_owner->UserId(), cue.groupId);
}

void AcHeroActionTrunk::PrepareSync(structure::SyncHeroInfo& info) {
  info.orlickTrunks.push_back(MakePtr<structure::OrlickTrunk>(structure::OrlickTrunk{
      .id = m_owner->UserId(),
      .index = m_index,
      .followTarget = m_target ? AcNetworkUtility::CreateTargetId(m_target->Hero()) : nullptr,
      .rotY = Object().Rotation().y,
      .posOwnerId = m_target ? m_target->UserId() : 0,
      .hp = m_hp}));
}

void AcHeroActionTrunk::ApplySync(const structure::SyncHeroInfo& info) {
  // Matches on owner and index together, since both trunks of a hero write to the same list.
  const auto found = std::ranges::find_if(info.orlickTrunks, [this](const auto& record) {
    return record->id == m_owner->UserId() && record->index == m_index;
  });
  if (found == info.orlickTrunks.end()) return;
  const structure::OrlickTrunk& record = **found;
  if (record.followTarget && record.followTarget->type == ToWire(battle::TARGET_TYPE::PLAYER)) {
    // Going through SetTarget makes the recharge and the protection follow here as well, while a
    // repeated target changes nothing.
    SetTarget(Flow().GetPlayerHero(record.followTarget->id));
  }
  m_hp = record.hp;
  m_remotePosOwnerId = record.posOwnerId;
}

}  // namespace varnex
