// Conditions on the bot's own state, and on how it stands against its target.

#include "battle/ai/bot_task.h"
#include "battle/players/cards/card_deck.h"
#include "battle/rules/queries/hero_queries.h"
#include "common/game_utility.h"

namespace varnex::bots {
namespace {

float LifePercent(const AcBattleObject& object) {
  // The casts keep the fraction: 450 of 600 gives 75, where whole-number division would give 0.
  // LifeRatio is therefore a percentage, so half life is 50 and not 0.5.
  return static_cast<float>(object.Hp()) / static_cast<float>(object.MaxHp()) * 100;
}

bool HasCard(Bot& bot, Field<"CardId", int> cardId) {
  const Ptr<AcCardDeck>& deck = bot.player.CardDeckLink();
  // No deck counts as not having the card, and empty entries are skipped.
  return deck && std::ranges::any_of(deck->CardRealList(), [&](const Ptr<AcCardReal>& card) {
           return card && card->Id() == cardId;
         });
}

void AddSelf() {
  AddTask("BtCndAttackingAny", [](Bot& bot) { return bot.hero.IsAnyAttacking(); });
  // Tests whether the hero is hidden; no position is compared.
  AddTask("BtCndInRespwanPoint", [](Bot& bot) { return bot.hero.IsHide(); });
  AddTask("BtCndSelfCapturing", [](Bot& bot) { return bot.hero.IsLandCaptureSuccess(); });
  AddTask("BtCndSelfHasCard", HasCard);
  // Fails for a hero that is not the owner's, even while its AI is enabled.
  AddTask("BtCndSelfIsAI",
          [](Bot& bot) { return bot.player.IsOwner() && bot.control.IsEnableAI(); });
  AddTask("BtCndSelfSpGaugeMax", [](Bot& bot) { return bot.player.IsSkillGagueMax(); });
  AddTask("BtCndSelfSpGaugeNotMax", [](Bot& bot) { return !bot.player.IsSkillGagueMax(); });
  AddTask("BtCndSelfAttackedGEqual", [](Bot& bot, Count count) {
    return AcBattleUtility::GetAttackedCount(bot.control.BattlePlayer()) >= count;
  });
  AddTask("BtCndSelfLifeGEqual", [](Bot& bot, LifeRatio percent) {
    // A maximum of 0 fails this test and the next one alike, and keeps the division from being
    // reached. At exactly the given percentage both succeed.
    return bot.hero.MaxHp() > 0 && LifePercent(bot.hero) >= percent;
  });
  AddTask("BtCndSelfLifeLEqual", [](Bot& bot, LifeRatio percent) {
    return bot.hero.MaxHp() > 0 && LifePercent(bot.hero) <= percent;
  });
  AddTask("BtCndSelfNotControllable", [](Bot& bot) {
    const AcBattleHero& hero = bot.hero;
    return hero.IsSkillAttacking() || hero.IsLandCapturing() || hero.IsSpecialAttaking() ||
           hero.IsTaunting();
  });
}

// Equal attributes neither win nor lose; having none loses both ways.
template <bool kWins>
bool Matchup(Bot& bot, GroupId group) {
  const Ptr<AcBattlePlayer> enemy = bot.TargetEnemyOf(group);
  if (!enemy) return false;
  const EAttributeType own = bot.player.GetCurrentEquipAttribute();
  const EAttributeType theirs = enemy->GetCurrentEquipAttribute();
  // Ties are excluded before the comparison; otherwise the losing form, which accepts whatever
  // does not win, could take them for losses.
  return own != theirs && AcGameUtility::IsWinAttributeType(own, theirs) == kWins;
}

template <class Compare>
bool TargetLife(Bot& bot, GroupId group, LifeRatio percent) {
  // The first test also guards the dereference: without a fitting target it fails, and Target() is
  // not read.
  return bot.TargetEnemyOf(group) && Compare()(LifePercent(*bot.Target()), percent);
}

template <class... Fields>
auto WhileAttacking(bool (*test)(Bot&, Fields...)) {
  // The lambda has fixed parameter types, deduced from the function passed in, because AddTask
  // works out the task's fields from its signature.
  return [test](Bot& bot, Fields... fields) {
    return bot.hero.IsAnyAttacking() && test(bot, fields...);
  };
}

void AddTarget() {
  using AtLeast = std::greater_equal<float>;
  using AtMost = std::less_equal<float>;
  AddTask("BtCndTargetAttributeWin", Matchup<true>);
  AddTask("BtCndTargetAttributeLose", Matchup<false>);
  AddTask("BtCndTargetLifeGEqual", TargetLife<AtLeast>);
  AddTask("BtCndTargetLifeLEqual", TargetLife<AtMost>);
  AddTask("BtCndAttackingAttributeWin", WhileAttacking(Matchup<true>));
  AddTask("BtCndAttackingAttributeLose", WhileAttacking(Matchup<false>));
  AddTask("BtCndAttackingTargetLifeGEqual", WhileAttacking(TargetLife<AtLeast>));
  AddTask("BtCndAttackingTargetLifeLEqual", WhileAttacking(TargetLife<AtMost>));
  AddTask("BtCndTargetIsAttacking", [](Bot& bot) {
    const Ptr<AcBattlePlayer> other = bot.TargetPlayer();
    return other && other->IsAnyAttacking();
  });
}

// Initialising this constant is what registers both groups; its value is not used here.
const bool kRegistered = AddTaskGroups({AddSelf, AddTarget});

}  // namespace
}  // namespace varnex::bots
