#pragma once

#include <vector>

#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"
#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// Gives every player's hero its aura and its unleash effect, and holds the auras' colours. Without
// one the operations do nothing and the colours are the defaults.
class AcBattleFxSetupper final : public Singleton<AcBattleFxSetupper> {
 public:
  using Param = Ptr<AcBattleFxHeroExecSkillParam>;

  static void Describe(Schema<AcBattleFxSetupper>& schema);

  // False while the player's hero is not linked.
  static bool SetupAura(const Ptr<AcBattlePlayer>& player);
  static bool SetupUnleash(const Ptr<AcBattlePlayer>& player);
  static void ChangeAuraColor(const Ptr<AcBattlePlayer>& player, int groupId);

  static Param HeroExecSkillParam();
  static Param HeroExecSkillParamLow();
  static Param HeroExecSkillParamNonHdr();

  void OnUpdate() override;

 private:
  static Param Defaults() { return MakePtr<AcBattleFxHeroExecSkillParam>(); }

  Param m_heroExecSkillParam = Defaults();
  Param m_heroExecSkillParamLow = Defaults();
  Param m_heroExecSkillParamNonHdr = Defaults();
  std::vector<int> m_BigOutLineHeroIdList;
  bool m_hasStageShadowColors = false;
};

}  // namespace varnex
