/*
 * Drives a giant's damage, sounds and effects, and keeps its animation close to the host's.
 * Contact callbacks only collect victims: body hits are struck from their list in the physics
 * step, while limb contacts wait for a stamp that SendSkill has queued and onUpdate resolves. Both
 * paths build one attack and send a copy of it for each victim. For synchronisation,
 * CreateSyncInfo describes the current clip and SyncInfo replays the host's clip when the local
 * one is too far off.
 */
#include "battle/stage/gimmicks/stage_titan.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/gimmicks/animator_reading.h"
#include "battle/stage/stage_cue_effect.h"
#include "battle/stage/stage_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "protocol/structure/sync_land.h"

namespace varnex {
namespace {

// In the order of HitTrigArea without ALL. A name's place here selects the limb's contact list,
// and ResolveStamps adds 1 to that place to get the area, so LeftFoot at 1 becomes area 2.
constexpr std::string_view kLimbNames[] = {"RightFoot", "LeftFoot", "RightHand", "LeftHand"};
constexpr float kBodyHitCooldown = 0.3f;
// How far a client's giant may run behind and ahead of the host's.
constexpr float kLagSeconds = 1.25f;
constexpr float kLeadSeconds = 2;

// The battle object of a collider, unless the list has it already.
AcBattleObject* NewVictim(const Collider& collider, const auto& hits) {
  if (collider.Object().Layer() != Layers::Index("BattleObj")) return nullptr;
  // Null for a collider without a battle object; the result is then null whether or not the list
  // matches.
  auto* object = collider.GetComponent<AcBattleObject>();
  const bool isListed =
      std::ranges::any_of(hits, [&](const auto& hit) { return hit.obj == object; });
  return isListed ? nullptr : object;
}

}  // namespace

void AcStageTitan::Describe(Schema<AcStageTitan>& schema) {
  schema.VARNEX_FIELD(m_titanId);
  schema.VARNEX_FIELD(m_shortName);
  schema.VARNEX_FIELD(m_footSeFileName);
  schema.VARNEX_FIELD(m_footSePitchRange);
  schema.VARNEX_FIELD(m_bodyHitAtkPower);
  schema.VARNEX_FIELD(m_stampHitAtkPower);
  schema.VARNEX_FIELD(m_bodyHitSkillId);
  schema.VARNEX_FIELD(m_stampHitSkillId);
  schema.VARNEX_FIELD(m_minSeDistance);
  schema.VARNEX_FIELD(m_maxSeDistance);
  schema.VARNEX_FIELD(m_stateList);
  schema.VARNEX_FIELD(voiceEnable);
}
VARNEX_COMPONENT(AcStageTitan);

void AcStageTitan::onAwake() {
  AcBattleObject::onAwake();
  SetAnimator(GetComponent<Animator>());
  m_heroAnim = GetComponent<AcBattleHeroAnimation>();
  if (m_heroAnim) {
    m_heroAnim->SetEventReciver(this);
    m_heroAnim->SetFootstepParam(Object());
  }
  SetObjectInfo(battle::TARGET_TYPE::TITAN, TitanId(), static_cast<int>(EGroupId::Free), 0);
}

void AcStageTitan::onStart() {
  if (AcBattleFactory::IsValid()) AcBattleFactory::Instance()->LoadHeroEffect(m_shortName, {});
  if (AcAudioManager::IsValid()) AcAudioManager::LoadSE(m_shortName);
  StartRoutine(RegistFxNohitCollider());
}

Routine AcStageTitan::RegistFxNohitCollider() {
  co_await Until(AcBattleController::IsReadyStage);
  // Inactive children are included, so that a collider switched on later is registered as well.
  AcBattleController::StageManager()->RegistFxNohitCollider(
      GetComponentsInChildren<Collider>(Inactive::Include));
}

SceneObject* AcStageTitan::GetBoneTransform(HumanBone bone) const {
  return animator() ? animator()->Bone(bone) : nullptr;
}

void AcStageTitan::onUpdate() {
  AcBattleObject::onUpdate();
  // The flag lets the end trigger be set once; the condition is tested on every update and could
  // otherwise set it again.
  if (!m_trgEnd && Flow().IsGameResultCutEnd()) {
    m_trgEnd = true;
    trg_end();
  }
  if (!m_atkRateList.empty()) ResolveStamps();
}

void AcStageTitan::OnPhysicsStep() {
  if (!m_bodyHitObjectList.empty()) ResolveBodyHits();
  // The limb lists start afresh with each physics step, so a stamp reaches only recent contacts.
  // The body list is kept, because its entries carry the cooldowns.
  for (HitList& touched : m_limbHitObjectLists) touched.clear();
}

AttackParam AcStageTitan::CreateAttack(int skillId, battle::ATK_ATTR_2 kind) {
  AttackParam attack;
  attack.owner = this;
  attack.sender = this;
  // One id covers all victims of this attack. Body hits and stamps draw on the same counter.
  attack.object_id = ++m_bodyHitAttackCount;
  attack.attr_ratio = 1;
  attack.attr = battle::ATK_ATTR::DAMAGE_SKILL;
  attack.attr2 = kind;
  // For an unknown skill the attack goes out without a parameter list.
  if (const auto skill = AcMasterDataCardSkill::GetById(skillId)) {
    attack.param = MakePtr<std::vector<float>>();
    AcBattleUtility::SkillRecordToParamList(*skill, 0, *attack.param);
  }
  return attack;
}

// Takes the attack by value, so the fields filled in for one victim don't reach the caller's copy.
// The hit's object must not be null; both callers test it first.
void AcStageTitan::Strike(const HitInfo& hit, AttackParam attack) {
  attack.targetGenerateCount = hit.obj->GenerateCount();
  attack.from_pos = hit.fromPos;
  attack.hit_pos = hit.hitPos;
  attack.to_pos = hit.obj->Position();
  AcBattleController::NotifyAttack(nullptr, hit.obj, attack);
}

// An object takes at most one stamp a frame.
void AcStageTitan::ResolveStamps() {
  AttackParam attack = CreateAttack(m_stampHitSkillId, battle::ATK_ATTR_2::TITANSTAMP);
  std::set<int> struck;
  // Emptying the queue here means that each stamp is resolved once, and is lost if its limbs touch
  // nothing at that moment.
  for (const AttackRate& stamp : std::exchange(m_atkRateList, {})) {
    // A power of 1000 at a rate of 0.5 gives 500.
    attack.power = ToInt(static_cast<float>(m_stampHitAtkPower) * stamp.rate);
    attack.attr = stamp.attr | battle::ATK_ATTR::DAMAGE_SKILL;
    for (size_t limb = 0; limb < m_limbHitObjectLists.size(); ++limb) {
      const auto area = static_cast<HitTrigArea>(limb + 1);
      if (stamp.area != HitTrigArea::ALL && stamp.area != area) continue;
      for (const HitInfo& hit : m_limbHitObjectLists[limb]) {
        // The set spans all queued stamps and limbs, so an object under both feet is struck by the
        // earliest matching stamp and skipped by the rest.
        if (hit.obj && struck.insert(hit.obj->InstanceId()).second) Strike(hit, attack);
      }
    }
  }
}

// A new entry has a timer of -1 and is struck at once, then stays listed for 0.3 seconds, about 15
// steps of 0.02. While listed, NewVictim refuses the object, which is what spaces the hits. Once
// the entry is erased, an object still in contact is added again and struck anew. An entry whose
// object has gone before being struck is erased on its first pass.
void AcStageTitan::ResolveBodyHits() {
  AttackParam attack = CreateAttack(m_bodyHitSkillId, battle::ATK_ATTR_2::TITANBODY);
  attack.power = m_bodyHitAtkPower;
  // Runs backwards so that erasing an entry doesn't shift those still to be visited.
  for (auto i = std::ssize(m_bodyHitObjectList) - 1; i >= 0; --i) {
    HitInfo& hit = m_bodyHitObjectList[i];
    if (hit.obj && hit.timer < 0) {
      Strike(hit, attack);
      hit.timer = kBodyHitCooldown;
      continue;
    }
    hit.timer -= Time::Delta();
    if (hit.timer <= 0) m_bodyHitObjectList.erase(m_bodyHitObjectList.begin() + i);
  }
}

void AcStageTitan::OnCollisionStay(const Collision& collision) {
  if (AcBattleObject* victim = NewVictim(collision.other, m_bodyHitObjectList)) {
    m_bodyHitObjectList.push_back({victim, Position(), collision.points.front().point});
  }
}

void AcStageTitan::ContactStayFromChild(const SceneObject& limb, const Collider& other) {
  const auto* name = std::ranges::find_if(kLimbNames, [&](std::string_view part) {
    return limb.Name().find(part) != std::string::npos;
  });
  if (name == std::end(kLimbNames)) return;
  HitList& touched = m_limbHitObjectLists[name - std::begin(kLimbNames)];
  AcBattleObject* victim = NewVictim(other, touched);
  if (!victim) return;
  // Puts the hit point on the victim's side facing the limb, at half its height. For a victim at
  // the origin with radius 0.5 and height 2, and a limb at (3, 4, 0), the direction flattens to
  // (1, 0, 0) and the point is (0.5, 1, 0).
  const Vec3 toLimb = Normalize(WithY(limb.Position() - victim->Position(), 0));
  const Vec3 surface = victim->Position() + toLimb * victim->Radius();
  touched.push_back({victim, limb.Position(), surface + kUp * (victim->Height() / 2)});
}

int32_t AcStageTitan::Neighbour(int32_t nameHash, int step) const {
  const auto count = std::ssize(m_stateList);
  for (int i = 0; i < count; ++i) {
    if (AnimHash(m_stateList[i]) == nameHash) {
      // Adding the count keeps the index from going negative: in a cycle of four, the one before 0
      // is (0 - 1 + 4) % 4 = 3.
      return AnimHash(m_stateList[(i + step + count) % count]);
    }
  }
  return 0;
}

void AcStageTitanBase::trg_start() const {
  if (animator()) animator()->SetTrigger(trg_startHash);
}

void AcStageTitanBase::trg_end() const {
  if (animator()) animator()->SetTrigger(trg_endHash);
}

void AcStageTitanBase::Resettrg_start() const {
  if (animator()) animator()->ResetTrigger(trg_startHash);
}

void AcStageTitanBase::Resettrg_end() const {
  if (animator()) animator()->ResetTrigger(trg_endHash);
}

int AcStageTitanBase::int_motion() const {
  return animator() ? animator()->GetInt(int_motionHash) : 0;
}

void AcStageTitanBase::int_motion(int value) const {
  if (animator()) animator()->SetInt(int_motionHash, value);
}

int32_t AcStageTitanBase::CurrentAnimatorStateHash() const {
  return AnimatorReading(animator()).hash;
}

float AcStageTitanBase::CurrentAnimatorNormalizedTime() const {
  return AnimatorReading(animator()).normalizedTime;
}

float AcStageTitanBase::CurrentAnimatorLength() const { return AnimatorReading(animator()).length; }

float AcStageTitanBase::CurrentAnimatorRestTime() const {
  return AnimatorReading(animator()).RestTime();
}

structure::StageTitanSyncInfo AcStageTitan::CreateSyncInfo() const {
  structure::StageTitanSyncInfo info;
  info.titanId = TitanId();
  info.animationHash = CurrentAnimatorStateHash();
  info.animationTimeNormal = CurrentAnimatorNormalizedTime();
  // Sent in seconds because a receiver in a different state knows only the length of its own clip.
  info.animationTimeRest = CurrentAnimatorRestTime();
  return info;
}

void AcStageTitan::SyncInfo(const structure::StageTitanSyncInfo& host) {
  const AnimatorReading local(animator());
  if (local.hash == host.animationHash) {
    // Normalized times are scaled to seconds: 0.1 apart in a 10-second clip is 1 second and
    // tolerated, 0.2 apart is 2 seconds and replayed.
    const float drift = std::abs(local.normalizedTime - host.animationTimeNormal) * local.length;
    if (drift <= kLagSeconds) return;
  } else {
    // One state behind is accepted if the local clip is about to end and move on by itself.
    if (local.hash == GetPrevNameHash(host.animationHash) && local.RestTime() < kLagSeconds) return;
    const bool isAhead = local.hash == GetNextNameHash(host.animationHash);
    // One state ahead is accepted if the host is about to follow, for instance with 1.5 seconds
    // left.
    if (isAhead && host.animationTimeRest < kLeadSeconds) return;
  }
  if (animator()) animator()->Play(host.animationHash, 0, host.animationTimeNormal);
}

void AcStageTitan::SendSkill(int index, float rate, int attr) {
  // Only queued here; the next onUpdate matches it against the limb contacts. An index of 0 means
  // all limbs.
  m_atkRateList.push_back(
      {static_cast<HitTrigArea>(index), rate, static_cast<battle::ATK_ATTR>(attr)});
}

void AcStageTitan::PlaySound(const std::string& name, const SceneObject* place, Vec3 offset,
                             float pitch, SceneObject* follow) const {
  if (Flow().IsGameEnded()) return;
  // Without a place the sound comes from the giant itself. The offset is added as it is, not
  // turned with the bone.
  const Vec3 position = (place ? place->Position() : Position()) + offset;
  AcAudioManager::PlaySe3D(name, position, 0, pitch, false, false, follow, m_minSeDistance,
                           m_maxSeDistance);
}

void AcStageTitan::SendSE(const std::string& name) {
  PlaySound(name, m_effectEmitterPos, kZero, 0);
}

void AcStageTitan::SendSE(const HeroSoundCue& cue) {
  // Only an attached cue follows its bone; any other stays where it began.
  PlaySound(cue.name, cue.bone, cue.offset, cue.pitch, cue.attach ? cue.bone.Get() : nullptr);
}

void AcStageTitan::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  PlaySound(m_footSeFileName, bone, offset, Random::Range(-m_footSePitchRange, m_footSePitchRange));
}

void AcStageTitan::SendVoice(const HeroVoiceCue& cue) {
  if (!voiceEnable || Flow().IsGameEnded()) return;
  AcAudioManager::PlayVoice3D(cue.name, Position(), 0, 0, cue.bone, cue.attach, 0, cue.groupId);
}

void AcStageTitan::SetEmitterPos(const std::string& name) {
  // Kept until the next call, for the sounds and effects that are sent by name alone. While it is
  // null they use the giant's own object.
  m_effectEmitterPos = m_heroAnim ? m_heroAnim->FindTransform(name) : nullptr;
}

void AcStageTitan::SendEffect(const std::string& name) {
  CreateEffectAt("fx_hero_skill00", m_effectEmitterPos ? *m_effectEmitterPos : Object());
}

void AcStageTitan::SendEffect(const HeroEffectCue& cue) {
  CreateStageCueEffect(cue, Object(), LooseOffset::BoneAxes);
}

}  // namespace varnex
