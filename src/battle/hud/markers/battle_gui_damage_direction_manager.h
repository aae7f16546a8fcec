#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/lc_behaviour.h"
#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// A mark round the middle of the screen that points at one enemy, and flashes when that one hits.
class AcBattleGuiDamageDirection final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiDamageDirection>& schema);

  void RegistTargetPlayer(const Ptr<AcBattlePlayer>& enemy) { m_targetLink = enemy; }
  bool IsTarget(int objectId) const;
  void EmitDamage();
  void OnUpdate() override;

 private:
  void _onAwake() override;

  AcTweenTarget m_twTarget;
  AcUiTweenGroup m_twgrpEmitDamage;
  Ptr<AcBattlePlayer> m_targetLink;
};

// Shows where the own hero is hit from.
class AcBattleGuiDamageDirectionManager final
    : public Singleton<AcBattleGuiDamageDirectionManager> {
 public:
  static void Describe(Schema<AcBattleGuiDamageDirectionManager>& schema);

  static void EmitDamage(int attackerId);
  void OnStart() override { StartRoutine(BindEnemies()); }

 private:
  Routine BindEnemies();

  std::vector<Ref<AcBattleGuiDamageDirection>> m_damageDirList;
};

}  // namespace varnex
