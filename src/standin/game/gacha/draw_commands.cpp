// Drawing card and hero gachas.

#include "engine/base/math.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/gacha.h"
#include "protocol/structure/deck.h"
#include "protocol/user_print.h"
#include "standin/game/commands.h"
#include "standin/game/gacha/gacha_state.h"
#include "standin/game/ledger.h"
#include "standin/game/missions/missions.h"

namespace varnex::standin {
namespace {

using namespace MASTER_GACHA_ID;
using message::ResPlayCardGacha;

// A drawn copy brings this much battle experience for each star of its card, before the
// pattern's rate.
constexpr float kBattleExpPerStar = 10;
constexpr int kRarityUr = 4;
constexpr int kRaritySr = 3;

int Rank(const Account& me) { return static_cast<int>(me.User().mostBattleRank); }

template <class Row>
const Row& RequireRow(GameServer& server, int gachaId) {
  const Row* row = server.Tables().Find(&Row::id, gachaId);
  Require(row != nullptr);
  return *row;
}

// Takes the first row of the gacha whose rank range holds the player's rank, both ends included.
// Where two ranges overlap, the order of the rows decides.
template <class PriceRow>
const PriceRow& RequirePrice(const Account& me, int gachaId) {
  const auto& rows = me.Server().Tables().Rows<PriceRow>();
  const auto found = std::ranges::find_if(rows, [&](const PriceRow& row) {
    return row.gacha_id == gachaId && row.ge_battle_rank <= Rank(me) &&
           Rank(me) <= row.le_battle_rank;
  });
  Require(found != rows.end());
  return *found;
}

// Returns the slot in the map itself, making the state on first use, so the call changes the
// player's stored plays. Whoever needs to know whether a state existed must ask before calling
// this.
template <class State>
Ptr<State>& StateOf(std::map<int, Ptr<State>>& states, int gachaId) {
  Ptr<State>& state = states[gachaId];
  if (!state) state = MakePtr<State>(State{.gachaId = gachaId});
  return state;
}

// A print that was not sent is refused just like one that differs.
void RequirePrint(const std::optional<Bytes>& sent, const Bytes& expected) {
  Require(sent && *sent == expected, packet::Result::ERROR_MONEY_INSUFFICIENT);
}

// ---- cards

struct CardButton {
  int count = 0;
  int price = 0;
  int ticket = 0;
};

// The button whose draws and price the request names.
CardButton RequireButton(const CardGachaPriceRow& price, const message::ReqPlayCardGacha& request) {
  const CardButton buttons[] = {{price.button1_count, price.button1_price, price.button1_ticket},
                                {price.button2_count, price.button2_price, price.button2_ticket}};
  for (const CardButton& button : buttons) {
    // The price sent must equal the row's, so a request cannot set its own. A count of 0 marks a
    // button that is not offered, and without that test a request for 0 draws could match it.
    if (button.count > 0 && button.count == request.playNum && button.price == request.cost) {
      return button;
    }
  }
  throw Refusal(packet::Result::ERROR_BAD_PARAMERTER);
}

// Picks a rarity by weight; index 0 is rarity 1. With weights 70, 25 and 5 and a roll of 80, the
// first leaves 10 and the second takes it to -15, so the rarity is 2.
int DrawRarity(GameServer& server, const CardGachaPatternRow& pattern) {
  const auto& weights = pattern.ratio_rare;
  float roll = server.Dice().Range(0.0f, std::reduce(weights.begin(), weights.end()));
  for (size_t i = 0; i < weights.size(); ++i) {
    roll -= weights[i];
    // The test of the weight keeps an entry of weight 0 from winning when the roll is exactly 0.
    if (weights[i] > 0 && roll <= 0) return static_cast<int>(i) + 1;
  }
  // Reached when no weight is above 0, or when float rounding leaves a little of the roll after
  // the last one.
  return 1;
}

// A rarity without any candidate refuses the whole request, which also undoes a payment already
// taken for it.
int DrawCard(GameServer& server, int rarity) {
  const std::vector<int> candidates = CardsDrawnAt(server, rarity);
  Require(!candidates.empty(), packet::Result::ERROR_UNKOWN);
  return server.Dice().Pick(candidates);
}

// The gacha's currency, not the request, decides what is spent. The button's price is an amount of
// money for two of the currencies and a number of tickets for the ticket one; the ticket id is
// read only there.
void PayCardGacha(Ledger& ledger, int currency, const CardButton& button,
                  ResPlayCardGacha& answer) {
  switch (currency) {
    case GACHA_MB_FREE: break;
    case GACHA_MB_NORMAL: ledger.SpendMoney(button.price); break;
    case GACHA_MB_PAID: ledger.SpendPaidMoney(button.price); break;
    case GACHA_MB_CARDTICKET:
      answer.useTicketInfo.push_back(ledger.SpendTickets(button.ticket, button.price));
      break;
    default: throw Refusal(packet::Result::ERROR_BAD_PARAMERTER);
  }
}

// Counts the play towards the gacha's ticket rewards, and gives those that it reaches.
void CountTicketRewards(Ledger& ledger, const Account& me, const CardGachaRow& gacha,
                        structure::CardGacha& state, ResPlayCardGacha& answer) {
  // Counts plays, not cards: with `every` at 10, nine plays raise the counter to 9 and the tenth
  // resets it to 0 and grants the reward. A rule without an interval or a reward leaves its
  // counter untouched. The two rules below count independently, so one play can reach both.
  const auto reach = [&](int& counted, int every, int rewardId) {
    if (every <= 0 || rewardId == 0) return;
    if (++counted < every) return;
    counted = 0;
    ledger.Grant(rewardId);
    answer.getRewardId.push_back(rewardId);
    const RewardRow* reward = me.Server().Tables().Find(&RewardRow::id, rewardId);
    if (reward && reward->ticket_id != 0) {
      // The lookup throws if the player has no entry for the ticket, so it has to follow the
      // grant.
      answer.getTicketInfo.push_back(me.Owned().tickets.at(reward->ticket_id));
    }
  };
  reach(state.current_count, gacha.ticket_reward_num, gacha.ticket_reward_id);
  reach(state.current_count2, gacha.ticket_reward_num2, gacha.ticket_reward_id2);
}

// The best card decides, and the number of draws matters only at SR: a best rarity of 3 gives SR
// for one draw and SR_OVER for ten, while 4 gives UR for either.
ResPlayCardGacha::FixedResult FixedResultOf(int bestRarity, int draws) {
  using enum ResPlayCardGacha::FixedResult;
  if (bestRarity >= kRarityUr) return UR;
  if (bestRarity == kRaritySr) return draws > 1 ? SR_OVER : SR;
  return NONE;
}

bool IsInADeck(const Account& me, int cardId) {
  return std::ranges::any_of(me.Owned().decks, [cardId](const Ptr<structure::DeckInfo>& deck) {
    // A deck slot may be null, so it is tested before its cards are read.
    return deck && (deck->card1 == cardId || deck->card2 == cardId || deck->card3 == cardId ||
                    deck->card4 == cardId);
  });
}

// The tutorial's draw gives a card that the deck tour can put into a deck: one that none holds,
// of the drawn rarity or the nearest lower one that has such a card.
int DrawTutorialCard(const Account& me, int rarity) {
  GameServer& server = me.Server();
  for (; rarity >= 1; --rarity) {
    std::vector<int> candidates;
    for (const CardRow& card : server.Tables().Rows<CardRow>()) {
      if (card.is_event == 0 && card.star_max == rarity && !IsInADeck(me, card.id)) {
        candidates.push_back(card.id);
      }
    }
    if (!candidates.empty()) return server.Dice().Pick(candidates);
  }
  // Every card that is not an event card, from the drawn rarity down to 1, is in a deck already.
  // The player still gets a card, a UR one that is not checked against the decks here.
  return DrawCard(server, kRarityUr);
}

// Draws everything first, then merges copies of a card into one entry, and only then adds the
// cards to the account. The lists forEffect, forUpdate, addBbattleExp and addBattleExpPrime
// therefore run in parallel: one element per different card, in the order first drawn. They must
// be filled together.
void DrawCards(Ledger& ledger, const Account& me, const CardGachaPatternRow& pattern, int draws,
               bool isTutorial, ResPlayCardGacha& answer) {
  GameServer& server = me.Server();
  std::vector<int> drawn;
  for (int i = 0; i < draws; ++i) {
    const int rarity = DrawRarity(server, pattern);
    // The decks do not change during the loop, so a tutorial play of several cards can still draw
    // one card twice.
    drawn.push_back(isTutorial ? DrawTutorialCard(me, rarity) : DrawCard(server, rarity));
  }
  int bestRarity = 1;
  for (const int cardId : drawn) {
    const auto entry = std::ranges::find(answer.forEffect, cardId, &structure::CardInfo::cardId);
    if (entry != answer.forEffect.end()) {
      ++(*entry)->count;
      continue;
    }
    answer.forEffect.push_back(
        MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardId, .count = 1}));
  }
  for (const Ptr<structure::CardInfo>& entry : answer.forEffect) {
    const CardRow& card = *server.Tables().Find(&CardRow::id, entry->cardId);
    bestRarity = std::max(bestRarity, card.star_max);
    // Two copies of a three-star card at a rate of 1.5 bring 2 * 3 * 10 * 1.5 = 90. Rounding
    // happens once per entry, after the copies are merged.
    const int exp = ToInt(std::round(static_cast<float>(entry->count * card.star_max) *
                                     kBattleExpPerStar * pattern.energy_rate));
    const int bonus = me.PrimeCardExpBonus(exp);
    const Ptr<structure::CardInfo> owned = ledger.AddCard(entry->cardId, entry->count);
    // In the effect list, exp carries the battle experience gained with its bonus, not the
    // experience of the card itself. The stored card goes into forUpdate.
    entry->exp = exp + bonus;
    entry->limitBreak = owned->limitBreak;
    answer.forUpdate.push_back(MakePtr<structure::CardInfo>(*owned));
    answer.addBbattleExp.push_back(exp);
    answer.addBattleExpPrime.push_back(bonus);
    me.User().battleExp += exp + bonus;
  }
  answer.fixedResult = FixedResultOf(bestRarity, draws);
}

// Every check of the request comes before the ledger is used: gacha, pattern, button, limits, then
// print. After that it pays, draws, and updates the counters, and the totals are read at the end.
void PlayCardGacha(const Call& call, const message::ReqPlayCardGacha& request,
                   ResPlayCardGacha& answer) {
  const Account me = call.Me();
  const CardGachaRow& gacha = RequireRow<CardGachaRow>(call.server, request.gachaId);
  // Selection gachas are served by ExchangeCard, with its own daily limit, and cannot be played
  // here.
  Require(gacha.type != GACHA_TYPE_SELECTION && gacha.type != GACHA_TYPE_SEPARATOR);
  const CardGachaPatternRow& pattern = GachaChecks::RequireRunning(me, gacha, request.pattern);
  const CardButton button = RequireButton(RequirePrice<CardGachaPriceRow>(me, gacha.id), request);
  auto& states = me.State<GachaPlays>().cards;
  // Must be read before StateOf, which creates the entry; afterwards a first play would look like
  // a repeated one.
  const bool hasState = states.contains(gacha.id);
  Ptr<structure::CardGacha>& state = StateOf(states, gacha.id);
  GachaChecks::RequirePlayable(me, gacha.type, gacha.type_param1, state->last_play_date,
                               state->total_count, hasState);
  // Compared before DrawCards adds battle experience to the user record from which the expected
  // print is made.
  RequirePrint(request.userPrint, UserEx::UserPrintForZudOzori(me.User()));

  Ledger ledger(me);
  PayCardGacha(ledger, gacha.currency, button, answer);
  DrawCards(ledger, me, pattern, button.count, IsTutorialGacha(call.server, gacha.id, 1), answer);
  // One play adds 1 here however many cards it draws, while the mission below advances by the
  // button's count: a play of ten cards counts as 1 and as 10.
  ++state->total_count;
  state->last_play_date = call.server.Now();
  CountTicketRewards(ledger, me, gacha, *state, answer);
  CountMissionDeed(me, MASTER_MISSION_ID::TYPE_GACHA, button.count);

  answer.gachaInfo = state;
  // The totals are read only now, because the ticket rewards are granted after the draw and would
  // otherwise be left out.
  answer.totalBattleExp = me.User().battleExp;
  answer.moneyCharge = me.User().moneyCharge;
  answer.moneyFree = me.User().moneyFree;
  answer.ticketHeroGacha = HeroTicketsHeld(me);
}

// ---- heroes

void PayHeroGacha(Ledger& ledger, const Account& me, const HeroGachaRow& gacha,
                  const HeroGachaPriceRow& price, const message::ReqPlayHeroGacha& request,
                  message::ResPlayHeroGacha& answer) {
  // Holds for each currency, so even a free gacha needs the row's price in the request.
  Require(request.cost == price.price);
  switch (gacha.currency) {
    case GACHA_MB_FREE: break;
    case GACHA_MB_NORMAL: ledger.SpendMoney(price.price); break;
    case GACHA_MB_PAID: ledger.SpendPaidMoney(price.price); break;
    case GACHA_MB_HEROTICKET: {
      // Adding 0 tickets fetches the player's entry without changing the number held. The print is
      // made from that entry, so it is compared before the tickets are spent.
      const Ptr<structure::TicketInfo> held = ledger.AddTicket(price.ticket_id, 0);
      RequirePrint(request.userPrint, UserEx::UserPrintForHeroTicket(me.User(), *held));
      answer.ticketInfo = ledger.SpendTickets(price.ticket_id, price.price);
      break;
    }
    default: throw Refusal(packet::Result::ERROR_BAD_PARAMERTER);
  }
}

// Follows the order of PlayCardGacha, but each play draws a single hero with a costume, and a
// print is asked for only when tickets pay.
void PlayHeroGacha(const Call& call, const message::ReqPlayHeroGacha& request,
                   message::ResPlayHeroGacha& answer) {
  const Account me = call.Me();
  const HeroGachaRow& gacha = RequireRow<HeroGachaRow>(call.server, request.gachaId);
  GachaChecks::RequireRunning(me, gacha, request.pattern);
  const HeroGachaPriceRow& price = RequirePrice<HeroGachaPriceRow>(me, gacha.id);
  auto& states = me.State<GachaPlays>().heroes;
  const bool hasState = states.contains(gacha.id);
  Ptr<structure::HeroGacha>& state = StateOf(states, gacha.id);
  GachaChecks::RequirePlayable(me, gacha.type, gacha.type_param1, state->last_play_date,
                               state->total_count, hasState);
  // The parameter is the id of a hero that the player must already own; 0 or less sets no such
  // condition.
  if (gacha.condition == GACHA_CONDITION_HERO && gacha.condition_param1 > 0) {
    Require(me.Owned().heroes.contains(gacha.condition_param1));
  }

  Ledger ledger(me);
  PayHeroGacha(ledger, me, gacha, price, request, answer);
  std::vector<Variation> drawable = DrawableVariations(call.server);
  // The tutorial's draw brings a hero that the player has not got, while there is one.
  const auto isOwned = [&](const Variation& each) {
    return me.Owned().heroes.contains(each.heroId);
  };
  // Without the second test, a player who owns every drawable hero would have the list emptied and
  // the tutorial's play refused.
  if (IsTutorialGacha(call.server, gacha.id, 2) && !std::ranges::all_of(drawable, isOwned)) {
    std::erase_if(drawable, isOwned);
  }
  Require(!drawable.empty(), packet::Result::ERROR_UNKOWN);
  const Variation drawn = call.server.Dice().Pick(drawable);
  ledger.GrantCostume(drawn.heroId, drawn.costumeNo);
  const auto& heroes = me.Owned().heroes;
  // The effect names the costume just drawn, while the list of heroes below carries the player's
  // stored hero.
  answer.forEffect.push_back(MakePtr<structure::HeroInfo>(
      structure::HeroInfo{.heroId = drawn.heroId, .costumeNo = drawn.costumeNo}));
  if (heroes.contains(drawn.heroId)) answer.hero.push_back(heroes.at(drawn.heroId));
  ledger.Grant(kHeroMedalRewardBase + drawn.heroId);
  // Throws if the hero has no medal entry, so the medal reward has to be granted first.
  answer.userMedalInfo = me.Owned().medals.at(drawn.heroId);
  ++state->total_count;
  state->last_play_date = call.server.Now();
  CountMissionDeed(me, MASTER_MISSION_ID::TYPE_GACHA);

  answer.gachaInfo = state;
  answer.totalBattleExp = me.User().battleExp;
  answer.moneyCharge = me.User().moneyCharge;
  answer.moneyFree = me.User().moneyFree;
  answer.ticketHeroGacha = HeroTicketsHeld(me);
}

// ---- states

void GetCardGachaList(const Call& call, const message::ReqGetCardGachaList&,
                      message::ResGetCardGachaList& answer) {
  // Lists only gachas that have a stored state; one without an entry is left out rather than sent
  // with zero counts.
  answer.gacha = ListOf(call.Me().State<GachaPlays>().cards);
}

void GetHeroGachaList(const Call& call, const message::ReqGetHeroGachaList&,
                      message::ResGetHeroGachaList& answer) {
  answer.gacha = ListOf(call.Me().State<GachaPlays>().heroes);
}

const bool kRegistered = Handle(PlayCardGacha) && Handle(PlayHeroGacha) &&
                         Handle(GetCardGachaList) && Handle(GetHeroGachaList);

}  // namespace
}  // namespace varnex::standin
