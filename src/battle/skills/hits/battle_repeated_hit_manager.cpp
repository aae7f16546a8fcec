/*
 * Splits an attack that hits several times into single hits: the first is resolved as the attack
 * is added, the others from the frame update as game time builds up. An entry holds two attacks:
 * the original supplies the number of hits and their spacing, and the one-hit copy is what goes
 * out as damage. Entries stay in the singleton's list until their hits are used up or their target
 * is gone.
 */
#include "battle/skills/hits/battle_repeated_hit_manager.h"

#include "battle/hero/skill/hero_damage.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// A hit is shown on the devices that drive its victim or its attacker.
void CallPlayDamageAndEffect(AcBattleHeroControl& victim, const AttackParam& hit, bool isWeak,
                             bool wasFatal) {
  if (victim.IsLocalPlayer()) {
    if (wasFatal) victim.Damage().SetLastDamage(hit, isWeak);
  } else {
    const AcBattleHeroControl* attacker = AcBattleController::GetHeroOf(hit.owner);
    if (!attacker || !attacker->IsLocalPlayer()) return;
  }
  victim.Damage().PlayDamageAndEffect(hit.power, hit, isWeak);
}

}  // namespace

VARNEX_COMPONENT(AcBattleRepeatedHitManager);

// The count includes the hit landed on adding: with a count of 3, two are left for the updates. A
// missing target also ends the entry, which keeps Fire from dereferencing it.
bool AcBattleRepeatedHitManager::RepeatedHitStruct::IsOver() const {
  return !_damager || _repeatedHitCnt >= _originalAttackParam.repeatedHitCnt;
}

void AcBattleRepeatedHitManager::AddRepeatedHitStruct(AcBattleObject& damager,
                                                      const AttackParam& attack, bool isWeak,
                                                      bool isMuteki) {
  const auto entry =
      MakePtr<RepeatedHitStruct>(CreateRepeatedHitStruct(damager, attack, isWeak, isMuteki));
  // Resolved before it is listed, so an attack with a count of 1 is already over when the next
  // update sees it and gets no second hit.
  Resolve(*entry);
  Instance()->repeatedHitStructList.push_back(entry);
}

AcBattleRepeatedHitManager::RepeatedHitStruct AcBattleRepeatedHitManager::CreateRepeatedHitStruct(
    AcBattleObject& damager, const AttackParam& attack, bool isWeak, bool isMuteki) {
  RepeatedHitStruct entry{damager, attack, isWeak, isMuteki, attack.Clone()};
  entry._oneAttackParam.repeatedHitCnt = 1;
  entry._oneAttackParam.repeatedHitRate = 0;
  return entry;
}

void AcBattleRepeatedHitManager::Resolve(RepeatedHitStruct& entry) {
  ++entry._repeatedHitCnt;
  AcBattleController::NotifyDamageObject(entry._damager, entry._oneAttackParam, entry._isWeak,
                                         entry._isMuteki);
}

void AcBattleRepeatedHitManager::Fire(RepeatedHitStruct& entry) {
  const float interval = entry._originalAttackParam.repeatedHitRate;
  // Catches up after a long frame: with an interval of 0.2 and 0.5 gathered, two hits land and 0.1
  // is kept. The target is tested again before each hit, as the one before may have removed it.
  while (!entry.IsOver() && interval <= entry._intarvalWork) {
    entry._intarvalWork -= interval;
    // Read before the hit, so only the hit that takes the health from above 0 to below 1 counts as
    // fatal, not later ones on a fallen hero.
    const bool wasStanding = entry._damager->Hp() > 0;
    Resolve(entry);
    if (AcBattleHeroControl* victim = AcBattleController::GetHeroOf(entry._damager)) {
      CallPlayDamageAndEffect(*victim, entry._oneAttackParam, entry._isWeak,
                              wasStanding && entry._damager->Hp() < 1);
    }
  }
}

void AcBattleRepeatedHitManager::OnUpdate() {
  // By index, as resolving a hit may add an entry.
  for (size_t i = repeatedHitStructList.size(); i-- > 0;) {
    // The copied pointer keeps the entry valid if an added one makes the list move its storage.
    const Ptr<RepeatedHitStruct> entry = repeatedHitStructList[i];
    entry->_intarvalWork += AcGameTimer::Game().deltaTime();
    Fire(*entry);
  }
  std::erase_if(repeatedHitStructList, [](const auto& entry) { return entry->IsOver(); });
}

}  // namespace varnex
