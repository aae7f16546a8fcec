// The daily card exchange, and what a player does to a card held: reinforcing and recycling it.

#include "masterdata/records/card_levels.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/gacha_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "protocol/message/card.h"
#include "standin/game/commands.h"
#include "standin/game/gacha/gacha_state.h"
#include "standin/game/ledger.h"
#include "standin/game/rewards/highlight.h"

namespace varnex::standin {
namespace {

constexpr int kRarityUr = 4;
// A card taken from the exchange brings this much battle experience for each star.
constexpr int kExchangeExpPerStar = 10;

const CardRow& RequireCard(GameServer& server, int cardId) {
  const CardRow* card = server.Tables().Find(&CardRow::id, cardId);
  Require(card != nullptr);
  return *card;
}

CardLimits LimitsOf(GameServer& server) { return CardLimits(server.Tables().Reader()); }

// Runs a question of the shared level rules for a card of that rarity.
template <class Ask>
auto WithLevels(GameServer& server, int rarity, Ask ask) {
  std::vector<const CardExpRow*> levels;
  for (const CardExpRow& row : server.Tables().Rows<CardExpRow>()) levels.push_back(&row);
  const CardLimits limits = LimitsOf(server);
  return ask(CardLevels(levels, limits, rarity));
}

// The exchanges of an earlier day are forgotten.
GachaPlays& Exchanges(const Account& me) {
  GachaPlays& plays = me.State<GachaPlays>();
  const int today = ServerDayOf(me.Server(), me.Server().Now());
  if (std::exchange(plays.exchangeDay, today) != today) plays.exchanged.clear();
  return plays;
}

// The exchange gacha, and its button for the player's rank.
const CardGachaPriceRow& RequireExchangePrice(const Account& me) {
  GameServer& server = me.Server();
  const auto& gachas = server.Tables().Rows<CardGachaRow>();
  const auto exchange =
      std::ranges::find(gachas, int{MASTER_GACHA_ID::GACHA_TYPE_SELECTION}, &CardGachaRow::type);
  Require(exchange != gachas.end(), packet::Result::ERROR_OUT_OF_TERM);
  const int rank = static_cast<int>(me.User().mostBattleRank);
  for (const CardGachaPriceRow& price : server.Tables().Rows<CardGachaPriceRow>()) {
    if (price.gacha_id == exchange->id && price.ge_battle_rank <= rank &&
        rank <= price.le_battle_rank && price.button1_count > 0) {
      return price;
    }
  }
  throw Refusal(packet::Result::ERROR_OUT_OF_TERM);
}

void GetDailyExchangeCard(const Call& call, const message::ReqGetDailyExchangeCard&,
                          message::ResGetDailyExchangeCard& answer) {
  answer.cardId = DailyLineUp(call.server);
  answer.exchangedCardId = ListOf(Exchanges(call.Me()).exchanged);
}

void ExchangeCard(const Call& call, const message::ReqExchangeCard& request,
                  message::ResExchangeCard& answer) {
  const Account me = call.Me();
  const std::vector<int> lineUp = DailyLineUp(call.server);
  Require(std::ranges::find(lineUp, request.cardId) != lineUp.end());
  GachaPlays& plays = Exchanges(me);
  Require(!plays.exchanged.contains(request.cardId), packet::Result::ERROR_ALREADY_RECIEVED);
  const CardRow& card = RequireCard(call.server, request.cardId);
  Require(card.get_rank <= static_cast<int>(me.User().mostBattleRank));
  const CardGachaPriceRow& price = RequireExchangePrice(me);

  Ledger ledger(me);
  answer.ticketInfo = ledger.SpendTickets(price.button1_ticket, price.button1_price);
  answer.forUpdate = MakePtr<structure::CardInfo>(*ledger.AddCard(request.cardId, 1));
  plays.exchanged.insert(request.cardId);
  answer.addBattleExp = card.star_max * kExchangeExpPerStar;
  answer.addBattleExpPrime = me.PrimeCardExpBonus(answer.addBattleExp);
  me.User().battleExp += answer.addBattleExp + answer.addBattleExpPrime;
  answer.totalBattleExp = me.User().battleExp;
}

bool SameCard(const structure::CardInfo& a, const structure::CardInfo& b) {
  return a.cardId == b.cardId && a.exp == b.exp && a.count == b.count &&
         a.limitBreak == b.limitBreak;
}

// `from` must be the card as stored: one that differs was read before a change that the game did
// not see (a console line, another device of the account), so the game is told that its data has
// changed and loads it again. The gain comes out of the player's battle experience and may not pass
// the cap of `to`'s limit break, which rises by one only at the cap and with the copies.
void ReinforceCard(const Call& call, const message::ReqReinforceCard& request,
                   message::ResReinforceCard& answer) {
  const Account me = call.Me();
  Require(request.from && request.to && request.from->cardId == request.to->cardId);
  const auto& cards = me.Owned().cards;
  Require(cards.contains(request.from->cardId));
  const Ptr<structure::CardInfo>& stored = cards.at(request.from->cardId);
  Require(SameCard(*stored, *request.from), packet::Result::ERROR_DATA_MISMATCH);
  const structure::CardInfo& to = *request.to;
  const int gain = to.exp - stored->exp;
  Require(to.count == stored->count && gain >= 0);
  Require(gain <= me.User().battleExp, packet::Result::ERROR_MONEY_INSUFFICIENT);
  const int rarity = RequireCard(call.server, stored->cardId).star_max;
  WithLevels(call.server, rarity, [&](const CardLevels& levels) {
    const int breaks = to.limitBreak - stored->limitBreak;
    Require(breaks == 0 || breaks == 1);
    if (breaks == 1) {
      const CardLevelData now = levels.Of(stored->count, stored->exp, stored->limitBreak);
      Require(now.level >= now.limitLevel && now.limitBreak >= to.limitBreak);
    }
    Require(to.exp <= levels.ExpCap(to.limitBreak));
    return 0;
  });
  stored->exp = to.exp;
  stored->limitBreak = to.limitBreak;
  me.User().battleExp -= gain;
  answer.cardInfo = MakePtr<structure::CardInfo>(*stored);
  answer.battleExp = me.User().battleExp;
}

// A fully broken UR card keeps the copies its last break needs, and the rest become tickets.
void RecycleCard(const Call& call, const message::ReqRecycleCard& request,
                 message::ResRecycleCard& answer) {
  const Account me = call.Me();
  PackedTables& tables = call.server.Tables();
  Require(ToInt(tables.Figure({"UR_RECYCLE_AVAILABLE", 1})) == 1);
  const auto& cards = me.Owned().cards;
  Require(cards.contains(request.cardId));
  const Ptr<structure::CardInfo>& stored = cards.at(request.cardId);
  Require(RequireCard(call.server, request.cardId).star_max == kRarityUr);
  const CardLimits limits = LimitsOf(call.server);
  const int kept = limits.CopiesFor(kRarityUr, limits.MaxLimitBreak());
  Require(stored->limitBreak >= limits.MaxLimitBreak() && stored->count > kept);

  Ledger ledger(me);
  stored->count = kept;
  answer.rewardId = ToInt(tables.Figure({"UR_RECYCLE_SETTINGS", 1}));
  ledger.Grant(answer.rewardId);
  const RewardRow* reward = tables.Find(&RewardRow::id, answer.rewardId);
  if (reward && reward->ticket_id != 0)
    answer.ticketInfo = me.Owned().tickets.at(reward->ticket_id);
  answer.forUpdate = MakePtr<structure::CardInfo>(*stored);
}

const bool kRegistered = Handle(GetDailyExchangeCard) && Handle(ExchangeCard) &&
                         Handle(ReinforceCard) && Handle(RecycleCard);

}  // namespace
}  // namespace varnex::standin
