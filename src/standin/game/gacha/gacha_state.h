#pragma once

#include <optional>

#include "masterdata/records/rows/gacha_rows.h"
#include "protocol/structure/gacha.h"
#include "standin/game/account.h"

namespace varnex::standin {

// What a player has drawn, by gacha id.
struct GachaPlays {
  static constexpr const char* kKind = "gacha_plays";
  auto Fields() { return std::tie(cards, heroes, exchangeDay, exchanged); }

  std::map<int, Ptr<structure::CardGacha>> cards;
  std::map<int, Ptr<structure::HeroGacha>> heroes;
  // The server day of the exchanges below: the card ids taken from that day's line-up.
  int exchangeDay = 0;
  std::set<int> exchanged;
};

// The checks that a draw of either kind passes before it is paid.
namespace GachaChecks {

// Refuses a gacha that is not on sale today, or whose pattern has ended. The row of the pattern.
const CardGachaPatternRow& RequireRunning(const Account& me, const CardGachaRow& gacha,
                                          int pattern);
void RequireRunning(const Account& me, const HeroGachaRow& gacha, int pattern);
// Refuses a draw that the gacha's kind does not allow now.
void RequirePlayable(const Account& me, int type, int param1, int lastPlay, int totalCount,
                     bool hasState);
// The experience that the prime pass adds to some gained.

}  // namespace GachaChecks

// A hero's own medals are the reward of this id plus the hero's.
inline constexpr int kHeroMedalRewardBase = 1000;

// A hero in one of its costumes, as a hero draw gives it.
struct Variation {
  int heroId = 0;
  int costumeNo = 0;
};

// The cards among which a card draw that rolled that rarity picks, each as likely: those of that
// rarity, or of the nearest lower one that has any, event cards left out. Empty when none has.
std::vector<int> CardsDrawnAt(GameServer& server, int rarity);
// The listed costumes of the heroes whose own medals the reward table has, among which a hero
// draw picks, each as likely.
std::vector<Variation> DrawableVariations(GameServer& server);
// The gachas of the home tutorial: the card one by parameter 1, the hero one by parameter 2.
bool IsTutorialGacha(GameServer& server, int gachaId, int param);

// The hero tickets that the player holds, of every kind, as the user record counts them.
int HeroTicketsHeld(const Account& me);

// Today's cards of the daily exchange, the same for every player.
std::vector<int> DailyLineUp(GameServer& server);

}  // namespace varnex::standin
