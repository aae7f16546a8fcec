/*
 * Compares the buffs and debuffs of each registered hero with the effects on show, and creates,
 * shows or hides effects to match. Once the battle runs, each update handles one player at a time:
 * first the paired up and down effects, which depend on a computed ratio, then the unique ones,
 * which depend on single records. Effects are created when first needed and then kept in the
 * player's PlayerInfo, so later changes only scale them in or out. Below the required quality
 * level the updates stop.
 */
#include "battle/skills/buffs/battle_buff_debuff_effect_manager.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/buffs/buff_debuff_player_effect_info.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {

using namespace MASTER_CARD_ID;
using Manager = AcBattleBuffDebuffEffectManager;

// A value that shows one effect while its buffs outweigh its debuffs, and another in reverse.
struct Manager::UpDownPair {
  EBuffDebuffPotencyType potency;
  int upType;
  int downType;
  // Pointers to members let one constant table serve the manager; the setting itself is read from
  // the instance when the pair is updated.
  Setting Manager::* up;
  Setting Manager::* down;
};

void Manager::Describe(Schema<Manager>& schema) {
  schema.VARNEX_FIELD(m_effBuffBase);
  schema.VARNEX_FIELD(m_effAttackUp);
  schema.VARNEX_FIELD(m_effAttackDown);
  schema.VARNEX_FIELD(m_effDeffenceUp);
  schema.VARNEX_FIELD(m_effDefenceDown);
  schema.VARNEX_FIELD(m_effSpeedUp);
  schema.VARNEX_FIELD(m_effSpeedDown);
  schema.VARNEX_FIELD(m_effTimeUp);
  schema.VARNEX_FIELD(m_effTimeDown);
  schema.VARNEX_FIELD(m_effAttackSpeedUp);
  schema.VARNEX_FIELD(m_effAttackSpeedDown);
  schema.VARNEX_FIELD(m_effNomalAttackToLife);
  schema.VARNEX_FIELD(m_effHeal);
  schema.VARNEX_FIELD(m_effStun);
  schema.VARNEX_FIELD(m_effSilent);
  schema.VARNEX_FIELD(m_effFlash);
  schema.VARNEX_FIELD(m_effDamageOverTime);
  schema.VARNEX_FIELD(m_effHeroTeamBuff);
  schema.VARNEX_FIELD(m_effHeroRebirthBuff);
  schema.VARNEX_FIELD(m_effHeroSetHpPer);
  schema.VARNEX_FIELD(m_effHeroFreezeTime);
  schema.VARNEX_FIELD(m_effLnTeamBuff);
  schema.VARNEX_FIELD(m_effKorvBuff);
  schema.VARNEX_FIELD(m_effKorvBuff2);
  schema.VARNEX_FIELD(m_effDavazoroHA);
  schema.VARNEX_FIELD(m_effNerethHS);
  schema.VARNEX_FIELD(m_effHeroModeChange);
  schema.VARNEX_FIELD(m_effHeroModeChangeDragonForm);
  schema.VARNEX_FIELD(m_timeEffectIgnoreSkills);
}
VARNEX_COMPONENT(AcBattleBuffDebuffEffectManager);

Manager::AcBattleBuffDebuffEffectManager() = default;
Manager::~AcBattleBuffDebuffEffectManager() = default;

// The effects of a kind of record that has its own; none for the rest.
std::vector<Manager::Setting> Manager::_getEffectSetting(int skillType) const {
  // The types that share a case share one look. An empty result means that _updateUniqueEffect
  // adds nothing for the type, which is how types without a unique effect pass through it.
  switch (skillType) {
    case SKILL_STAN:
    case SKILL_STUN_SUICIDE:
    case SKILL_PENALTY_STUN: return {m_effStun};
    case SKILL_SILENT:
    case SKILL_SILENT_SUICIDE: return {m_effSilent};
    case SKILL_FLASH:
    case SKILL_FLASH_SUICIDE: return {m_effFlash};
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE: return {m_effDamageOverTime};
    case SKILL_LN_HA_EFFECT: return {m_effLnTeamBuff};
    case SKILL_DAVAZORO_HA_EFFECT: return {m_effDavazoroHA};
    case SKILL_HERO_TEAM_BUFF: return {m_effHeroTeamBuff};
    case SKILL_HERO_MODE_CHANGE: return m_effHeroModeChange;
    case SKILL_HERO_FREEZE_TIME: return {m_effHeroFreezeTime};
    case SKILL_HERO_REBIRTH: return {m_effHeroRebirthBuff};
    case SKILL_HERO_LATE_HP_SET: return {m_effHeroSetHpPer};
    case SKILL_DASH_ATTACK_NODEFENCE_BUFF: return {m_effKorvBuff, m_effKorvBuff2};
    case SKILL_HOLY_DISPEL: return {m_effNerethHS};
    case SKILL_HERO_MODE_CHANGE_DRAGONFORM: return m_effHeroModeChangeDragonForm;
    default: return {};
  }
}

// The player is not in the list when this returns; the routine adds it once its hero is ready.
// Duplicates are not looked for, so each player should be registered once.
void Manager::RegistPlayer(Ptr<AcBattlePlayer> player) {
  if (!IsValid() || !player) return;
  Instance()->StartRoutine(Instance()->RegisterWhenReady(std::move(player)));
}

// The pointer is taken by value so that the routine's own copy keeps the player alive while it
// waits; a reference could dangle after the first suspension.
Routine Manager::RegisterWhenReady(Ptr<AcBattlePlayer> player) {
  co_await Until([&] { return player->HeroLink() && player->HeroLink()->IsReady(); });
  m_playerInfoList.push_back(std::make_unique<PlayerInfo>(player, m_effBuffBase));
}

// This reaches only effects that already exist for the player, and an effect added later is not
// touched. The flag is read in the next _updateUniqueEffect, which skips common effects, so it has
// no influence on the up and down pairs.
void Manager::EnableUniqueEffect(const AcBattlePlayer* player, const std::string& effectName,
                                 bool enable) {
  if (!IsValid()) return;
  for (const std::unique_ptr<PlayerInfo>& info : Instance()->m_playerInfoList) {
    if (&info->Player() != player) continue;
    for (PlayerInfo::AcEffectInfo& effect : info->Effects()) {
      if (effect.EffectName == effectName) effect.IsEnableUniqueFromCustomEvent = enable;
    }
  }
}

// At a sufficient level there is nothing to do, since the next OnUpdate shows what is due. Below
// it OnUpdate returns early, so the hiding and the closing LastUpdate must both happen here.
void Manager::OnQualityLevelChanged(int level) {
  if (level >= AcConfigQualityLevelDefine::ENABLE_FX_BUFF_DEBUFF) return;
  for (const std::unique_ptr<PlayerInfo>& info : m_playerInfoList) {
    info->HideAll();
    info->LastUpdate();
  }
}

void Manager::OnStart() { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }

void Manager::OnUpdate() {
  // The start is latched: once seen, it is not asked for again, and the effects begin with the
  // update after it.
  if (!m_hasBattleStarted) {
    m_hasBattleStarted = AcBattleUtility::IsBattleRunning();
    return;
  }
  if (!AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_FX_BUFF_DEBUFF)) {
    return;
  }
  for (const std::unique_ptr<PlayerInfo>& info : m_playerInfoList) {
    // The functions below dereference the hero without a check, so a player whose hero is not
    // linked must be left out here.
    if (info->Player().IsHeroControllerLinked()) UpdatePlayer(*info);
  }
}

void Manager::UpdatePlayer(PlayerInfo& info) {
  using enum EBuffDebuffPotencyType;
  constexpr UpDownPair kPairs[] = {
      {Attack, SKILL_UP_ATTACK, SKILL_DOWN_ATTACK, &Manager::m_effAttackUp,
       &Manager::m_effAttackDown},
      {Defence, SKILL_UP_DEFENCE, SKILL_DOWN_DEFENCE, &Manager::m_effDeffenceUp,
       &Manager::m_effDefenceDown},
      {Speed, SKILL_UP_SPEED, SKILL_DOWN_SPEED, &Manager::m_effSpeedUp, &Manager::m_effSpeedDown},
      {Clock, SKILL_UP_TIME, SKILL_DOWN_TIME, &Manager::m_effTimeUp, &Manager::m_effTimeDown},
      {NomalAttackToLife, SKILL_NORMAL_DAMAGE_STEAL_LIFE, SKILL_NORMAL_DAMAGE_LOST_LIFE,
       &Manager::m_effNomalAttackToLife, &Manager::m_effNomalAttackToLife}};
  for (const UpDownPair& pair : kPairs) _updateUpDownEffect(info, pair);
  _updateUniqueEffect(info);
  info.LastUpdate();
}

// The records are applied to a base of 1, so the result shows which side prevails: 1.2 shows the
// up effect and hides the down effect, 0.8 does the reverse, and exactly 1 hides both.
void Manager::_updateUpDownEffect(PlayerInfo& info, const UpDownPair& pair) {
  const AcBattleHero& hero = *info.Player().HeroLink();
  std::span<const int> ignoredSkills;
  if (pair.potency == EBuffDebuffPotencyType::Clock) ignoredSkills = m_timeEffectIgnoreSkills;
  const float ratio = AcBattleUtility::CalcBuffDebuffParam(
      1, hero.GetBuffDebuffList(), pair.potency, battle::ATK_ATTR::NONE, nullptr, ignoredSkills);
  const auto update = [&](int skillType, const Setting& setting, bool applies) {
    // Both effects are also hidden during a special attack and come back after it if the ratio
    // still calls for them.
    const bool show = applies && !hero.IsSpecialAttaking();
    if (show && !info.HasEffect(skillType)) info.Add(skillType, true, setting);
    info.PlayTweenScale(skillType, show);
  };
  update(pair.upType, this->*pair.up, ratio > 1);
  update(pair.downType, this->*pair.down, ratio < 1);
}

void Manager::_updateUniqueEffect(PlayerInfo& info) {
  const AcBattleHero& hero = *info.Player().HeroLink();
  for (const BuffDebuffPtr& entry : hero.GetBuffDebuffList()) {
    // The check stands outside the inner loop because one type can have several settings.
    // SKILL_DASH_ATTACK_NODEFENCE_BUFF has two; checked per setting, the second would be dropped
    // once the first was added.
    if (!entry->ParamLink || info.HasEffect(entry->AffectType())) continue;
    for (const Setting& setting : _getEffectSetting(entry->AffectType())) {
      info.Add(entry->AffectType(), false, setting);
    }
  }
  for (PlayerInfo::AcEffectInfo& effect : info.Effects()) {
    // Common effects are steered by _updateUpDownEffect; handling them here as well would set the
    // two against each other.
    if (effect.IsCommonBuffDebuff) continue;
    // An effect outlives its record: when the hero no longer has an enabled one, it is scaled away
    // but stays in the list for the next time.
    info.PlayTweenScale(effect, effect.IsEnableUniqueFromCustomEvent &&
                                    hero.HasEnabledBuffDebuffByEffectId(effect.SkillType));
  }
}

void Manager::OnDestroy() {
  Singleton::OnDestroy();
  for (const std::unique_ptr<PlayerInfo>& info : m_playerInfoList) info->Clear();
}

}  // namespace varnex
