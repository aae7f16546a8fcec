/*
 * Holds the rules of the draws that are shared, so that what a page tells and what a draw does
 * come from the same functions. The checks throw a refusal through Require when a gacha is not
 * running or may not be played now. The pools are computed from the tables on each call and keep
 * no state, so they follow the tables' row order. The daily line-up depends on the server's day as
 * well. The file also adds the hero ticket count to the user record.
 */
#include "standin/game/gacha/gacha_state.h"

#include "engine/base/math.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "standin/game/commands.h"
#include "standin/game/rewards/highlight.h"

namespace varnex::standin {
namespace {

// How many cards the daily exchange offers.
constexpr int kLineUpSize = 3;

DateTicks TicksNow(const Account& me) { return me.Server().Date().Ticks(); }

template <class Row>
const Row& RequirePattern(const Account& me, int gachaId, int pattern) {
  const auto& rows = me.Server().Tables().Rows<Row>();
  const auto found = std::ranges::find_if(rows, [&](const Row& row) {
    // The end is inclusive: a pattern can still be drawn at the very tick of its end date.
    return row.gacha_id == gachaId && row.pattern == pattern && TicksNow(me) <= row.end_date;
  });
  Require(found != rows.end(), packet::Result::ERROR_OUT_OF_TERM);
  return *found;
}

}  // namespace

namespace GachaChecks {

const CardGachaPatternRow& RequireRunning(const Account& me, const CardGachaRow& gacha,
                                          int pattern) {
  // The day is checked before the pattern, but both refuse with the same result, so the client
  // cannot tell which one failed.
  Require(Schedule::IsCycleDay(gacha.start_date, gacha.rotation, TicksNow(me)),
          packet::Result::ERROR_OUT_OF_TERM);
  return RequirePattern<CardGachaPatternRow>(me, gacha.id, pattern);
}

void RequireRunning(const Account& me, const HeroGachaRow& gacha, int pattern) {
  Require(Schedule::IsCycleDay(gacha.start_date, gacha.rotation, TicksNow(me)),
          packet::Result::ERROR_OUT_OF_TERM);
  RequirePattern<HeroGachaPatternRow>(me, gacha.id, pattern);
}

void RequirePlayable(const Account& me, int type, int param1, int lastPlay, int totalCount,
                     bool hasState) {
  // Without a saved state lastPlay means nothing, so the rule is given no date instead of one made
  // from 0, which would read as a play in 1970.
  const std::optional<DateTime> last =
      hasState ? std::optional(GameServer::DateOf(lastPlay)) : std::nullopt;
  Require(GachaRules::IsPlayable(type, param1, last, totalCount, me.Server().Date()),
          packet::Result::ERROR_OUT_OF_TERM);
}

}  // namespace GachaChecks

int HeroTicketsHeld(const Account& me) {
  int held = 0;
  for (const TicketRow& ticket : me.Server().Tables().Rows<TicketRow>()) {
    const auto& owned = me.Owned().tickets;
    const bool isHeroTicket = ticket.ticket_type == MASTER_GACHA_ID::GACHA_MB_HEROTICKET;
    if (isHeroTicket && owned.contains(ticket.ticket_id)) held += owned.at(ticket.ticket_id)->count;
  }
  return held;
}

namespace {

void FillHeroTickets(const Account& account, structure::User& user) {
  user.ticketHeroGacha = HeroTicketsHeld(account);
}

// Has the count filled in through the user record's hook, so both use HeroTicketsHeld.
const bool kRegistered = OnUserRecord(FillHeroTickets);

}  // namespace

std::vector<int> CardsDrawnAt(GameServer& server, int rarity) {
  std::vector<int> cards;
  // Steps down until a rarity has cards: asked for 5 with none of 5 or 4, it gives those of 3. A
  // rarity below 1 gives an empty list.
  for (; rarity >= 1 && cards.empty(); --rarity) {
    for (const CardRow& card : server.Tables().Rows<CardRow>()) {
      if (card.is_event == 0 && card.star_max == rarity) cards.push_back(card.id);
    }
  }
  return cards;
}

std::vector<Variation> DrawableVariations(GameServer& server) {
  std::vector<Variation> drawable;
  for (const HeroVariationRow& row : server.Tables().Rows<HeroVariationRow>()) {
    const bool hasMedals =
        server.Tables().Find(&RewardRow::id, kHeroMedalRewardBase + row.hero_id) != nullptr;
    if (hasMedals && row.display_flag == 1) drawable.push_back({row.hero_id, row.costume_id});
  }
  return drawable;
}

bool IsTutorialGacha(GameServer& server, int gachaId, int param) {
  PackedTables& tables = server.Tables();
  // The tunable is tested first, so that tables without it answer no and are not asked for its
  // figure.
  return tables.HasTunable("TUTORIAL_GACHA_ID") &&
         ToInt(tables.Figure({"TUTORIAL_GACHA_ID", param})) == gachaId;
}

std::vector<int> DailyLineUp(GameServer& server) {
  std::vector<int> cards;
  for (const CardRow& card : server.Tables().Rows<CardRow>()) {
    if (card.is_event == 0) cards.push_back(card.id);
  }
  // Seeded by the day alone, so each call on one day gives the same cards, and the server's own
  // dice are not advanced.
  RandomStream dice(static_cast<uint64_t>(ServerDayOf(server, server.Now())));
  dice.Shuffle(cards);
  // The minimum matters: with two cards, resizing to 3 would add a card id of 0.
  cards.resize(std::min<size_t>(cards.size(), kLineUpSize));
  return cards;
}

}  // namespace varnex::standin
