/*
 * Keeps a battle object's HP, life status, invulnerability and reach, and queues the attacks sent
 * to it without resolving them. HP and life are separate states: taking the last HP here does not
 * clear ALIVE, which changes through SetAlive(), and that also runs onDead().
 */
#include "battle/rules/object/battle_object.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {
namespace {

constexpr int kBuffVoiceGroup = 73;
constexpr int kDebuffVoiceGroup = 74;
constexpr float kReachAboveHead = 0.05f;
constexpr float kReachBelowInHeights = 1.5f;

}  // namespace

AcBattleObject::AcBattleObject() = default;
AcBattleObject::~AcBattleObject() = default;

void AcBattleObject::Describe(Schema<AcBattleObject>& schema) {
  schema.VARNEX_FIELD(m_Id);
  schema.VARNEX_FIELD(m_GroupId);
  schema.VARNEX_FIELD(m_Index);
  schema.VARNEX_FIELD(m_Type);
  schema.VARNEX_FIELD(m_receivePushRate);
  schema.VARNEX_FIELD(m_receivePullRate);
}
VARNEX_COMPONENT(AcBattleObject);

void AcBattleObject::onAwake() {
  SetTimerType(TIMER::OBJ);
  // Without a capsule the object keeps its default height and radii.
  if (const auto* capsule = GetComponent<CapsuleCollider>()) {
    m_height = capsule->Height();
    m_radius = m_dischargeRadius = capsule->Radius();
  }
  m_buffdebuffCount = 0;
  SetAlive(true);
}

void AcBattleObject::onUpdate() {
  if (m_MutekiTimer > 0) m_MutekiTimer -= AcGameTimer::Game().deltaTime();
  // The exchange clears the request as it reads it, so several requests between two updates play
  // the voice once.
  if (std::exchange(m_bPlayBuffVoice, false)) PlayVoiceGroup(kBuffVoiceGroup);
  if (std::exchange(m_bPlayDebuffVoice, false)) PlayVoiceGroup(kDebuffVoiceGroup);
}

void AcBattleObject::SetObjectInfo(battle::TARGET_TYPE type, int id, int groupId, int index) {
  m_Type = type;
  m_Id = id;
  m_GroupId = m_GroupColorId = groupId;
  m_Index = index;
}

float AcBattleObject::GetRatioHp() const {
  return m_MaxHp == 0 ? 0 : static_cast<float>(m_Hp) / static_cast<float>(m_MaxHp);
}

// Amounts come from peers too, so the sums are made in 64 bits, and no heal takes HP below 0.
int AcBattleObject::AddHp(int amount) {
  const int64_t before = m_Hp;
  // Never below 0, so that the clamp's lower bound cannot pass its upper one.
  const int64_t most = std::max(m_MaxHp, 0);
  // With 90 of 100 HP, adding 30 gives 100 and returns 10. A negative amount stops at 0, or at the
  // old value if HP was already negative.
  m_Hp = static_cast<int>(std::clamp<int64_t>(before + amount, std::min<int64_t>(before, 0), most));
  return static_cast<int>(m_Hp - before);
}

int AcBattleObject::SubHp(int amount) {
  const int64_t before = m_Hp;
  // The upper bound is the range of int, not m_MaxHp, so a negative amount can lift HP over the
  // maximum.
  m_Hp = static_cast<int>(std::clamp<int64_t>(before - amount, 0, INT32_MAX));
  return static_cast<int>(before - m_Hp);
}

int AcBattleObject::AddDamage(int damage) {
  const int taken = m_Hp > 0 ? SubHp(damage) : 0;
  // Gets the full damage, even at 0 HP: a hit of 50 on 30 HP returns 30 but reports 50.
  onDamage(damage);
  return taken;
}

void AcBattleObject::SetAlive(bool alive) {
  Set(battle::STATUS::ALIVE, alive);
  // Runs after the bit is cleared, so onDead() sees a dead object. It runs again if the object was
  // dead already.
  if (!alive) onDead();
}

bool AcBattleObject::IsMuteki(bool checkMutekiTimer) const {
  return IsHide() || IsMutekiNotHide(checkMutekiTimer);
}

bool AcBattleObject::IsMutekiNotHide(bool checkMutekiTimer) const {
  // `checkMutekiTimer` leaves out only the timer; the status bit and the absolute guard buff count
  // either way.
  return (checkMutekiTimer && m_MutekiTimer > 0) || Has(battle::STATUS::MUTEKI) ||
         HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_HERO_ABSOLUTE_GUARD);
}

void AcBattleObject::SendAttack(const AttackParam& attack) {
  if (m_takesAttacks) m_receiveAttackList.push_back(attack);
}

void AcBattleObject::ReserveAttack(const AttackParam& attack, bool isWeak, bool isMuteki) {
  // Cloned because it is held for later: changes to the sender's lists must not reach it.
  // SendAttack() makes a plain copy, which still shares them.
  if (m_takesAttacks) m_reservedAttackList.push_back({attack.Clone(), isWeak, isMuteki});
}

bool AcBattleObject::CheckHeight(float distY) const {
  // `distY` grows downwards. At height 2, it accepts from -2.05, just over the head, to 3, below
  // the feet.
  return distY + kReachAboveHead >= -Height() && distY <= Height() * kReachBelowInHeights;
}

Vec3 AcBattleObject::GetHitPosition() const {
  const Vec3 back = -Object().Forward() * Radius() * HitEffectPosDistRate();
  return Position() + back + kUp * (Height() * 0.5f);
}

void AcBattleObject::SetSecondaryMotion(std::vector<Ref<Component>> components) {
  m_secondaryMotion = std::move(components);
}

void AcBattleObject::EnableSecondaryMotion(bool enabled) {
  for (const Ref<Component>& component : m_secondaryMotion) {
    // A component may have gone since it was registered, so each reference is tested.
    if (component) component->SetEnabled(enabled);
  }
}

void AcBattleObject::StopAnimationByFreezeDebuff() {
  if (animator()) animator()->SetSpeed(0);
  EnableSecondaryMotion(false);
}

}  // namespace varnex
