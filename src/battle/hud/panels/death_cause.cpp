/*
 * Turns a fatal attack into the words of the death window and the id of the killer to show.
 * DeathCause::Of first settles the causes that show no player, then AttackText picks one kind of
 * attack by its attributes and hands over to the function that words it. The first test that
 * matches wins, so the order of the tests is the order of precedence. Whatever cannot be named
 * falls back to the text for an unknown cause.
 */
#include "battle/hud/panels/death_cause.h"

#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/skill_param_growth.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/object/attack_param.h"
#include "battle/rules/object/battle_object.h"
#include "engine/base/format.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;

constexpr int kFirstPassiveId = 6000;
constexpr int kPassiveCount = 40;
constexpr int kFirstActionId = 7000;
constexpr int kActionCount = 50;
// Skill ids go up in tens, so the 40 passives run from 6000 to 6390 and the 50 actions from 7000
// to 7490.
constexpr int kSkillIdStep = 10;
// Further forms of an action, which share its name.
constexpr std::array kActionVariantIds{7271, 7411, 7412};

// A card that has its own line in the hands of two heroes.
constexpr int kSignatureCardId = 600129;
constexpr int kSignatureHeroId = 90;
constexpr std::array kSecondSignatureHeroIds{310, 311};

std::string Text(TextKey key) { return AcMasterDataText::GetText(key); }

std::string Unknown() { return Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_UNKNOWN")); }

// Turns a skill id into the number of its text, counted from 1 and padded to four digits: passive
// 6030 gives (6030 - 6000) / 10 + 1 = 4, so the key ends in 0004. An id outside the range or
// between the steps gives an empty string, which callers take as "not one of these".
std::string NumberedName(std::string_view stem, int skillId, int firstId, int count) {
  if (skillId < firstId || skillId >= firstId + count * kSkillIdStep || skillId % kSkillIdStep != 0)
    return {};
  return Text(TEXT_ID_CARD(fmt::format("{}{:04}", stem, (skillId - firstId) / kSkillIdStep + 1)));
}

std::string TryGetHeroPassiveName(int skillId) {
  return NumberedName("TX_HERO_P_SKILL", skillId, kFirstPassiveId, kPassiveCount);
}

std::string TryGetHeroActionName(int skillId) {
  // A variant is brought down to its base id, or the step test would reject it: 7412 becomes 7410,
  // which is action 42.
  if (std::ranges::count(kActionVariantIds, skillId) > 0) skillId -= skillId % kSkillIdStep;
  return NumberedName("TX_HERO_ACTION", skillId, kFirstActionId, kActionCount);
}

std::string HeroSkillText(const Ptr<AcBattlePlayer>& killer) {
  const auto skill =
      killer ? killer->BattleHeroReal()->HeroSpecialParamGrowth()->SkillParamLink() : nullptr;
  return skill ? Format(Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_HERO_SPECIAL")), skill->Name())
               : Unknown();
}

std::string CardText(int cardId, const Ptr<AcBattlePlayer>& killer) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  if (!card) return Unknown();
  // The hero matters only for the signature card. For other cards, or with no killer found, the id
  // stays 0, which matches none of the special heroes, and the ordinary line with the card's name
  // is used.
  const int heroId = cardId == kSignatureCardId && killer ? killer->GetHeroId() : 0;
  if (heroId == kSignatureHeroId) return Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_JNCARD_JN"));
  if (std::ranges::count(kSecondSignatureHeroIds, heroId) > 0)
    return Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_JNCARD_13"));
  return Format(Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_CARD_SKILL")), card->Name());
}

std::string ActionText(const AttackParam& attack) {
  const std::string name = TryGetHeroActionName(attack.GetSkillRecordId());
  return name.empty()
             ? Unknown()
             : Format(Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_HERO_ACTION_TEMPLATE")), name);
}

std::string BlowText(const AttackParam& attack, bool isWeak) {
  // The passive is tried first, so a dash whose skill id is a passive's is named after the
  // passive. isWeak counts only if neither applies.
  if (const std::string name = TryGetHeroPassiveName(attack.GetSkillRecordId()); !name.empty()) {
    return Format(Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_HERO_PASSIVE_TEMPLATE")), name);
  }
  if (attack.HasAttr(ATK_ATTR::DASH)) return Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_DASH_ATTACK"));
  return Text(isWeak ? TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_WEAK_ATTACK")
                     : TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_NORMAL_ATTACK"));
}

// Needs an attack with an owner, which Of has checked. The owner may still match no player, so the
// functions that take the killer accept null.
std::string AttackText(const AttackParam& attack, bool isWeak) {
  const auto killer = AcBattlePlayerManager::GetBattlePlayerByUserId(attack.owner->Id());
  if (attack.HasAttr(ATK_ATTR::SUSPEND_PENALTY))
    return Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_SUSPEND_PENALTY"));
  if (attack.HasAttr(ATK_ATTR::SPECIAL)) return HeroSkillText(killer);
  if (attack.HasAttr(ATK_ATTR::SKILL)) return CardText(attack.card_id, killer);
  return attack.HasAttr(ATK_ATTR::HERO_ACTION) ? ActionText(attack) : BlowText(attack, isWeak);
}

}  // namespace

DeathCause DeathCause::Of(const AttackParam& attack, bool isWeak) {
  // This test comes first because the last line reads the owner; even a fall without an owner is
  // reported as unknown.
  if (!attack.owner) return {0, Unknown()};
  if (attack.HasAttr(ATK_ATTR::FALL))
    return {0, Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_FALL_HELL"))};
  if (attack.HasAttr(battle::ATK_ATTR_2::TITANBODY))
    return {0, Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_TITAN_BODY"))};
  if (attack.HasAttr(battle::ATK_ATTR_2::TITANSTAMP))
    return {0, Text(TEXT_ID_BATTLE("TX_BATTLE_UI_DEATH_TITAN_STAMP"))};
  return {attack.owner->Id(), AttackText(attack, isWeak)};
}

}  // namespace varnex
