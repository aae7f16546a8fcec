// What a hero's kit can make of a battle's heals, hero actions and attribute changes, by the
// sample tables, in a battle of 184 s of game time between two teams of three.
#include "standin/game/battles/play_limits.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/paths.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "protocol/common/regulation.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "standin/game/battles/battle_clock.h"

namespace varnex::standin {
namespace {

using namespace MASTER_HERO_ID;

constexpr double kGameSeconds = 184;
// As often as the half second lets it in 184 s, the first at once.
constexpr int kPaced = 369;
constexpr double kShortestSkillSeconds = 0.5;

Ptr<structure::Player> Seat(int groupId, int heroId, const std::vector<int>& cards = {}) {
  auto deck = MakePtr<structure::BattleDeckInfo>();
  Ptr<structure::CardInfo>* slots[] = {&deck->card1, &deck->card2, &deck->card3, &deck->card4};
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    *slots[slot] = MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cards[slot]});
  }
  auto player = MakePtr<structure::Player>(structure::Player{.groupId = groupId});
  player->heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = heroId});
  player->battleDeckInfo = deck;
  return player;
}

class PlayLimitsTest : public testing::Test {
 protected:
  // The player's seat first, in a battle of three a team.
  RoomPlan PlanOf(const Ptr<structure::Player>& player) {
    RoomPlan plan;
    plan.players = {player, Seat(1, 40), Seat(1, 40), Seat(2, 40), Seat(2, 40), Seat(2, 40)};
    return plan;
  }

  PackedTables tables{Paths::PackedContent()};
};

// A card heals once for each hero that a use reaches at once: 120001 its user alone every 25 s,
// 410001 its team of three every 42 s; 420003's area heals over time whoever of the six stands in
// it, every 45 s. A deck of hits heals nothing.
TEST_F(PlayLimitsTest, CardHealsAreEachHealCardsUsesTimesTheHeroesThatItReaches) {
  const struct {
    std::vector<int> deck;
    int heals;
  } cases[] = {{{120001}, 8},         {{410001}, 5 * 3},
               {{420003}, 5 * 6},     {{120001, 410001}, 8 + 15},
               {{100001, 100002}, 0}, {{}, 0}};
  for (const auto& [deck, heals] : cases) {
    const Ptr<structure::Player> player = Seat(1, 40, deck);
    EXPECT_EQ(
        PlayLimits::CardHeals(tables, PlanOf(player), *player, kGameSeconds, kShortestSkillSeconds),
        heals)
        << deck.size() << " cards, the first " << (deck.empty() ? 0 : deck.front());
  }
}

// Only an action that heals as it is held heals: TK_JN00's each 0.8 s its team of three, the first
// a whole pulse after it begins, 229 pulses (the record's 0.8 is a little more as a float, so the
// 230th comes just after 184 s); hero 40's strike never. Only a heal aura or a healing companion
// makes hero skill heals: MK00's aura ticks each second for its team, SI00's companion heals its
// owner as often as the half second lets it. A hero without an action carries out none.
TEST_F(PlayLimitsTest, ActionAndHeroSkillHealsAndActionsComeOnlyOfAKitThatMakesThem) {
  const struct {
    int heroId;
    int actionHeals;
    int heroSkillHeals;
    int heroActions;
  } cases[] = {{40, 0, 0, kPaced},
               {TK_JN00, 3 * 229, 0, kPaced},
               {MK00, 0, 3 * 185, kPaced},
               {SI00, 0, kPaced, 0},
               {RB00, 0, 0, 0}};
  for (const auto& [heroId, actionHeals, heroSkillHeals, heroActions] : cases) {
    const Ptr<structure::Player> player = Seat(1, heroId);
    const RoomPlan plan = PlanOf(player);
    EXPECT_EQ(PlayLimits::ActionHeals(tables, plan, *player, kGameSeconds, kShortestSkillSeconds),
              actionHeals)
        << heroId;
    EXPECT_EQ(
        PlayLimits::HeroSkillHeals(tables, plan, *player, kGameSeconds, kShortestSkillSeconds),
        heroSkillHeals)
        << heroId;
    EXPECT_EQ(PlayLimits::HeroActions(tables, *player, kGameSeconds, kShortestSkillSeconds),
              heroActions)
        << heroId;
  }
}

// The hero begins with no card's attribute: a deck of fire cards changes it once, at the first
// card equipped; a deck of fire and nature as often as the player equips another card.
TEST_F(PlayLimitsTest, AttributeChangesAreOneForADeckOfOneAttribute) {
  const struct {
    std::vector<int> deck;
    int changes;
  } cases[] = {{{100001, 100002}, 1}, {{100001, 120001}, kPaced}, {{}, 0}};
  for (const auto& [deck, changes] : cases) {
    EXPECT_EQ(PlayLimits::AttributeChanges(tables, *Seat(1, 40, deck), kGameSeconds,
                                           kShortestSkillSeconds),
              changes)
        << deck.size();
  }
}

// A hero's life is its cards' lives added up, times its own, each grown from its least to its most
// by level, times its worn life medals and the rules' life factors; so none has more than its
// cards' most lives (120001 2,400, 410001 3,100) times the most life of any hero or form (2, the
// sample roster's), the medals at their best colour (the top one 1 + 0.05 + 0.02, a little more as
// floats, so that 5,136 rounds up to 5,137) and the rules' every hero's and a role's most (2 and
// 1.5 make 3; a rule that is off adds nothing). Without a deck, or of a hero that the tables lack,
// nothing is known.
TEST_F(PlayLimitsTest, MostLifeIsTheCardsMostLivesTimesTheMostOfAHerosLifeMedalsAndRules) {
  using Regulation = common::BattleRegulation::RegulationType;
  const auto rule = [](Regulation type, float value, bool enabled = true) {
    return MakePtr<common::BattleRegulation>(
        common::BattleRegulation{.type = type, .enabled = enabled, .valueFloat = value});
  };
  const auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations = {rule(Regulation::HERO_LIFE, 2), rule(Regulation::TANK_LIFE, 1.5f),
                        rule(Regulation::ATTACKER_LIFE, 1.2f),
                        rule(Regulation::GUNNER_LIFE, 9, false)};
  const BattleClock ruled = ClockOf(tables, rules);
  EXPECT_DOUBLE_EQ(ruled.lifeFactor, 3);
  EXPECT_DOUBLE_EQ(ClockOf(tables, nullptr).lifeFactor, 1);

  const auto medalled = Seat(1, 40, {120001});
  medalled->heroInfo->medalList.push_back(MakePtr<structure::HeroMedalInfo>(
      structure::HeroMedalInfo{.heroId = 40, .medalId = MEDAL_LIFE_LIMIT05}));
  const struct {
    Ptr<structure::Player> seat;
    std::optional<BattleClock> clock;
    std::optional<int64_t> life;
  } cases[] = {{Seat(1, 40, {120001}), {}, 4'800},
               {Seat(1, 40, {120001, 410001}), {}, 11'000},
               {medalled, {}, 5'137},
               {Seat(1, 40, {120001}), ruled, 14'400},
               {Seat(1, 40), {}, std::nullopt},
               {Seat(1, 999'999, {120001}), {}, std::nullopt}};
  for (const auto& [seat, clock, life] : cases) {
    RoomPlan plan = PlanOf(seat);
    plan.clock = clock;
    EXPECT_EQ(PlayLimits::MostLife(tables, plan, *seat), life)
        << seat->heroInfo->heroId << " " << (clock ? "ruled" : "");
  }
}

}  // namespace
}  // namespace varnex::standin
