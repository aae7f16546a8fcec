#pragma once
#include "battle/rules/object/attack_param.h"
#include "core/singleton.h"

namespace varnex {

// Resolves an attack that hits several times as single hits, spaced in time.
class AcBattleRepeatedHitManager final : public Singleton<AcBattleRepeatedHitManager> {
 public:
  // The first hit lands at once.
  static void AddRepeatedHitStruct(AcBattleObject& damager, const AttackParam& attack, bool isWeak,
                                   bool isMuteki);

  struct RepeatedHitStruct {
    bool IsOver() const;

    // The object that takes the hits.
    Ref<AcBattleObject> _damager;
    AttackParam _originalAttackParam;
    bool _isWeak = false;
    bool _isMuteki = false;
    AttackParam _oneAttackParam;
    float _intarvalWork = 0;
    int _repeatedHitCnt = 0;
  };

  // An entry that has landed nothing yet; its one-hit attack shares nothing with the attack given.
  static RepeatedHitStruct CreateRepeatedHitStruct(AcBattleObject& damager,
                                                   const AttackParam& attack, bool isWeak,
                                                   bool isMuteki);

 private:
  void OnUpdate() override;
  static void Resolve(RepeatedHitStruct& entry);
  static void Fire(RepeatedHitStruct& entry);

  std::vector<Ptr<RepeatedHitStruct>> repeatedHitStructList;
};

}  // namespace varnex
