/*
 * Declares the scene-wide manager that turns the buff and debuff records of heroes into visible
 * effects. Players enter through the static RegistPlayer, and the private update methods then work
 * through the list of registered players. The look of each effect comes from the Setting fields,
 * which Describe lists for the schema.
 */
#pragma once
#include "app/config_param.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/buffs/battle_buff_debuff_effect_setting.h"
#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;
class AcBuffDebuffPlayerEffectInfo;

// Shows on every hero the effects of the buffs and debuffs that it carries.
class AcBattleBuffDebuffEffectManager final : public Singleton<AcBattleBuffDebuffEffectManager>,
                                              public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcBattleBuffDebuffEffectManager>& schema);
  // Constructor and destructor are defined in the .cpp because PlayerInfo is only declared here,
  // and destroying m_playerInfoList needs the complete type.
  AcBattleBuffDebuffEffectManager();
  ~AcBattleBuffDebuffEffectManager() override;

  // Both do nothing if the scene has no manager.
  static void RegistPlayer(Ptr<AcBattlePlayer> player);
  static void EnableUniqueEffect(const AcBattlePlayer* player, const std::string& effectName,
                                 bool enable);
  // Called on a change of the quality setting, and once by OnStart to apply the level in force.
  void OnQualityLevelChanged(int level) override;

 private:
  using Setting = AcBattleBuffDebuffEffectSetting;
  using PlayerInfo = AcBuffDebuffPlayerEffectInfo;
  // Nested, so that its table can point to the private settings.
  struct UpDownPair;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // Runs as a coroutine over several frames, until the player's hero is ready.
  Routine RegisterWhenReady(Ptr<AcBattlePlayer> player);
  void UpdatePlayer(PlayerInfo& info);
  void _updateUpDownEffect(PlayerInfo& info, const UpDownPair& pair);
  void _updateUniqueEffect(PlayerInfo& info);
  std::vector<Setting> _getEffectSetting(int skillType) const;

  // Handed to each PlayerInfo when it is created.
  Setting m_effBuffBase;
  Setting m_effAttackUp;
  Setting m_effAttackDown;
  Setting m_effDeffenceUp;
  Setting m_effDefenceDown;
  Setting m_effSpeedUp;
  Setting m_effSpeedDown;
  Setting m_effTimeUp;
  Setting m_effTimeDown;
  Setting m_effAttackSpeedUp;
  Setting m_effAttackSpeedDown;
  Setting m_effNomalAttackToLife;
  Setting m_effHeal;
  Setting m_effStun;
  Setting m_effSilent;
  Setting m_effFlash;
  Setting m_effDamageOverTime;
  Setting m_effHeroTeamBuff;
  Setting m_effHeroRebirthBuff;
  Setting m_effHeroSetHpPer;
  Setting m_effHeroFreezeTime;
  Setting m_effLnTeamBuff;
  Setting m_effKorvBuff;
  Setting m_effKorvBuff2;
  Setting m_effDavazoroHA;
  Setting m_effNerethHS;
  std::vector<Setting> m_effHeroModeChange;
  std::vector<Setting> m_effHeroModeChangeDragonForm;
  // Skills whose records do not count for the time effects.
  std::vector<int> m_timeEffectIgnoreSkills;

  // One entry for each registration, added when the hero is ready and cleared in OnDestroy.
  std::vector<std::unique_ptr<PlayerInfo>> m_playerInfoList;
  // Never goes back to false, so a manager serves one battle.
  bool m_hasBattleStarted = false;
};

}  // namespace varnex
