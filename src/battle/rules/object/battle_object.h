#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/rules/object/game_behaviour.h"
#include "core/game_enums.h"
#include "engine/base/event.h"
#include "engine/reactive/reactive_property.h"

namespace varnex {

class AcHeroActionWork;

// The states that a battle object's buffs and debuffs put it in, enabled or not.
enum class BuffDebuffFlag {
  NONE = 0,
  GUARD = 1 << 4,
  FREEZETIME = 1 << 5,
  REBIRTH = 1 << 6,
  SILENT = 1 << 20,
  STAN = 1 << 21,
  FLASH = 1 << 22,
  FREEZE = 1 << 23,
  BERSERK = 1 << 24,
  SKILL_LOCK = 1 << 25,
  PENALTY_STUN = 1 << 26,
  STUN_DISABLE = 1 << 27,
  RESTRAINT = 1 << 28,
};

constexpr BuffDebuffFlag operator|(BuffDebuffFlag a, BuffDebuffFlag b) {
  return static_cast<BuffDebuffFlag>(static_cast<int>(a) | static_cast<int>(b));
}

// Anything in a battle that can be targeted, take attacks or carry buffs. It queues the attacks
// that reach it; the hero controller and the battle controller resolve them.
class AcBattleObject : public AcGameBehaviour {
 public:
  using BuffDebuffTest = std::function<bool(const AcBattleObjectBuffDebuff&)>;

  static constexpr int BUFF_DEBUF_INDEX_OFFSET = 10000;

  AcBattleObject();
  ~AcBattleObject() override;

  static void Describe(Schema<AcBattleObject>& schema);

  // Identity. A hero's id is its player's user id; group 1 is blue and 2 red.
  void SetObjectInfo(battle::TARGET_TYPE type, int id, int groupId, int index);
  battle::TARGET_TYPE Type() const { return m_Type; }
  int Id() const { return m_Id; }
  int Index() const { return m_Index; }
  virtual int GroupId() const { return m_GroupId; }
  virtual int GroupColorId() const { return m_GroupColorId; }
  void SetGroupColorId(int groupId) { m_GroupColorId = groupId; }
  virtual EAttributeType AttributeType() const { return EAttributeType::None; }
  // Counts the object's lives, so that an attack on one does not hit the next.
  int GenerateCount() const { return m_GenerateCount; }
  void SetGenerateCount(int count) { m_GenerateCount = count; }

  // HP. The last three return the amount that was really added or taken.
  void SetObjectGaugeParam(int maxHp) { m_Hp = m_MaxHp = maxHp; }
  int Hp() const { return m_Hp; }
  int MaxHp() const { return m_MaxHp; }
  float GetRatioHp() const;
  void SetHp(int value) { m_Hp = value; }
  void ResetHp() { m_Hp = m_MaxHp; }
  void ResetDamage() { ResetHp(); }
  int AddHp(int amount);
  int SubHp(int amount);
  int AddDamage(int damage);

  // Status
  bool IsAlive() const { return Has(battle::STATUS::ALIVE); }
  bool IsDead() const { return !IsAlive(); }
  void SetAlive(bool alive);
  void SetDead() { SetAlive(false); }
  bool IsHide() const { return Has(battle::STATUS::HIDE); }
  void SetHide(bool on) { Set(battle::STATUS::HIDE, on); }
  void ResetHide() { SetHide(false); }
  bool IsInvisible() const { return Has(battle::STATUS::INVISIBLE); }
  void SetInvisible(bool on) { Set(battle::STATUS::INVISIBLE, on); }
  void ResetInvisible() { SetInvisible(false); }
  bool IsDavazoroStun() const { return Has(battle::STATUS::DAVAZORO_STUN); }
  void SetDavazoroStun(bool on) { Set(battle::STATUS::DAVAZORO_STUN, on); }
  void ResetDavazoroStun() { SetDavazoroStun(false); }
  bool IsDeadReserve() const { return Has(battle::STATUS::DEADRESERVE); }
  void SetDeadReserve(bool on) { Set(battle::STATUS::DEADRESERVE, on); }
  void ResetDeadReserve() { SetDeadReserve(false); }

  // Invulnerability. Being in a hiding area counts, except for IsMutekiNotHide.
  bool IsMuteki(bool checkMutekiTimer) const;
  bool IsMutekiNotHide(bool checkMutekiTimer) const;
  void SetMuteki(bool on) { Set(battle::STATUS::MUTEKI, on); }
  void ResetMuteki() { SetMuteki(false); }
  void SetMutekiTimer(float seconds) { m_MutekiTimer = seconds; }

  // Incoming attacks. They are dropped unless the lists were enabled.
  void EnableDamageList() { m_takesAttacks = true; }
  void SendAttack(const AttackParam& attack);
  void ReserveAttack(const AttackParam& attack, bool isWeak, bool isMuteki);
  std::vector<AttackParam>& GetDamageList() { return m_receiveAttackList; }
  std::vector<ReservedAttackParam>& GetReservedDamageList() { return m_reservedAttackList; }

  // Size and place
  Vec3 Position() const { return Object().Position(); }
  virtual float Height() const { return m_height; }
  virtual float Radius() const { return m_radius; }
  // The radius by which it is pushed out of others.
  virtual float DischargeRadius() const { return m_dischargeRadius; }
  virtual float HitEffectPosDistRate() const { return 1; }
  virtual float WarpDischargeRadiusRate() const { return 1; }
  // Whether something that lies `distY` below the object's feet reaches it.
  bool CheckHeight(float distY) const;
  Vec3 GetHitPosition() const;
  virtual void ChangeModelLayer(int layer) {}

  // How much of a push or pull it takes, with its buffs counted in.
  float ReceivePushRate() const { return m_receivePushRate * m_receivePushRateByWork; }
  float ReceivePullRate() const { return m_receivePullRate * m_receivePullRateByWork; }
  void SetReceivePushRate(float rate) { m_receivePushRate = rate; }
  void SetReceivePullRate(float rate) { m_receivePullRate = rate; }

  // What running hero actions have attached: a guard, a land expansion.
  std::vector<Ptr<AcHeroActionWork>>& HeroActionWorks() { return m_heroActionWorks; }

  // The model's spring bones and look-at, which stand still while the object is frozen.
  void SetSecondaryMotion(std::vector<Ref<Component>> components);

  // Buff ids. GetBuffDebuffIndex() uses one up.
  int GetBuffDebuffIndex() { return ConvBuffDebuffIndex(m_buffdebuffCount++); }
  void IncBuffDebuffIndex() { ++m_buffdebuffCount; }
  int BuffDebufIndex() const { return ConvBuffDebuffIndex(m_buffdebuffCount); }
  int ConvBuffDebuffIndex(int count) const;
  int BuffDebufCount() const { return m_buffdebuffCount; }
  void SetBuffDebuffCount(int count);

  // Adding and ageing buffs
  virtual void AddBuffDebuff(BuffDebuffPtr entry);
  void SetBuffDebuffEnabled(BuffDebuffPtr entry, bool enabled, bool invokeOnEnabledEvent);
  // Counts one application of the newest entry of that effect.
  void AddBuffDebuffCountint(int effectId);
  void PlayBuffDebuffVoice(AcBattleObjectBuffDebuff& entry);
  void UpdateBuffDebuff();

  // Removing raises OnBuffDebuffRemoved for each entry. True if any went. `skillId` is the id of
  // the skill's record.
  virtual bool RemoveBuffDebuff(const BuffDebuffTest& test);
  bool RemoveBuffDebuff(const BuffDebuffPtr& entry);
  bool RemoveBuffDebuff(int effectId);
  bool RemoveBuffDebuff(int skillId, int effectId, int userId);
  bool RemoveBuffDebuffBySkillId(int skillId);
  bool RemoveDebuffByEffectId(int effectId);
  bool RemoveDebuffByFilterId(int filterType);
  bool RemoveDebuffBySkillId(int skillId);
  bool ClearBuffDebuff();
  bool ClearPersonalBuffDebuff();

  // Destroying raises OnBuffDebuffDestroyed once for all.
  virtual bool DestroyBuffDebuff(const BuffDebuffTest& test);
  bool DestroyBuffDebuffByEffectId(int effectId);
  bool DestroyBuffDebuffByFilterId(int filterType);
  bool DestroyBuffDebuffBySkillId(int skillId);

  Event<BuffDebuffPtr>& OnBuffDebuffAdded() { return m_buffDebuffAdded; }
  Event<BuffDebuffPtr>& OnBuffDebuffEnabled() { return m_buffDebuffEnabled; }
  Event<BuffDebuffPtr>& OnBuffDebuffRemoved() { return m_buffDebuffRemoved; }
  Event<const BuffDebuffList&>& OnBuffDebuffDestroyed() { return m_buffDebuffDestroyed; }
  const ReactiveProperty<bool>& OnFreezeStatusChanged() const { return m_isFreeze; }

  // The live list, oldest first. Copy it before a loop that may add or remove.
  virtual const BuffDebuffList& GetBuffDebuffList() const { return m_buffDebuffList; }
  // Newest first.
  BuffDebuffList GetBuffDebuffListBySkillId(int skillId) const;
  // The oldest, or null.
  BuffDebuffPtr GetBuffDebuffByEffectId(int effectId) const;
  BuffDebuffPtr GetLongestBuffDebuff(int effectId) const;
  BuffDebuffPtr GetLongestBuffDebuff(std::span<const int> effectIds) const;
  bool HasBuffDebuffById(int id) const;
  bool HasBuffDebuffBySkillId(int skillId) const;
  bool HasBuffDebuffByEffectId(int effectId) const;
  bool HasEnabledBuffDebuffByEffectId(int effectId) const;
  float GetModifiledHealAmount(float heal) const;

  // States from buffs
  static BuffDebuffFlag AffectTypeToBuffDebuffFlag(int effectId);
  // True if it has any of the flags.
  bool HasBuffDebuffFlag(BuffDebuffFlag flags) const;
  bool IsGuardBuff() const;
  bool IsFreezeTimeBuff() const;
  bool IsRebirthBuff() const;
  bool IsEnableRebirthBuff() const;
  bool IsSpecialDashAttackBuff() const;
  bool IsStanDebuff() const;
  bool IsPenaltyStunDebuff() const;
  bool IsStanDisabledBuff() const;
  bool IsSilentDebuff() const;
  bool IsFreezeDebuff() const;
  bool IsBerserkDebuff() const;
  bool IsRestraintDebuff() const;
  bool IsSkillLock() const;
  bool IsSkillDisabledDebuff() const;
  bool IsSkillDisabledDebuff_IgnoreSilent() const;

 protected:
  void onAwake() override;
  void onUpdate() override;
  virtual void onDead() {}
  virtual void onDamage(int damage) {}
  virtual void StopAnimationByFreezeDebuff();

  int m_Id = 0;
  int m_GroupId = 0;
  int m_Index = 0;
  battle::TARGET_TYPE m_Type = battle::TARGET_TYPE::NONE;
  int m_GroupColorId = 0;
  int m_Hp = 0;
  int m_MaxHp = 0;
  float m_height = 1;
  float m_radius = 0.5f;
  float m_dischargeRadius = 0.5f;

 private:
  bool Has(battle::STATUS bit) const { return HasAny(m_Status, bit); }
  void Set(battle::STATUS bit, bool on) { m_Status = on ? m_Status | bit : m_Status & ~bit; }
  void EnableSecondaryMotion(bool enabled);
  void PlayVoiceGroup(int group);

  void RemoveDuplicatesOf(AcBattleObjectBuffDebuff& entry);
  void Age(const BuffDebuffPtr& entry);
  void ApplyHeldEffects();
  bool TakeOut(const BuffDebuffPtr& entry);
  void RebuildBuffDebuffFlag();

  battle::STATUS m_Status = battle::STATUS::NONE;
  float m_MutekiTimer = 0;
  int m_GenerateCount = 1;
  bool m_takesAttacks = false;
  std::vector<AttackParam> m_receiveAttackList;
  std::vector<ReservedAttackParam> m_reservedAttackList;
  float m_receivePushRate = 1;
  float m_receivePullRate = 1;
  float m_receivePushRateByWork = 1;
  float m_receivePullRateByWork = 1;
  std::vector<Ptr<AcHeroActionWork>> m_heroActionWorks;
  std::vector<Ref<Component>> m_secondaryMotion;

  BuffDebuffList m_buffDebuffList;
  BuffDebuffFlag m_BuffDebuffFlag = BuffDebuffFlag::NONE;
  int m_buffdebuffCount = 0;
  bool m_bPlayBuffVoice = false;
  bool m_bPlayDebuffVoice = false;
  Event<BuffDebuffPtr> m_buffDebuffAdded;
  Event<BuffDebuffPtr> m_buffDebuffEnabled;
  Event<BuffDebuffPtr> m_buffDebuffRemoved;
  Event<const BuffDebuffList&> m_buffDebuffDestroyed;
  ReactiveProperty<bool> m_isFreeze;
};

}  // namespace varnex
