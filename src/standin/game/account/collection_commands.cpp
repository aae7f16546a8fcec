// The lists of what a player owns.

#include "protocol/message/card.h"
#include "protocol/message/deck.h"
#include "protocol/message/hero.h"
#include "protocol/message/profile.h"
#include "protocol/message/time_reward.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

// ListOf() walks the map, so the heroes come in rising order of id. The other lists made with it
// are ordered the same way.
void GetHeroes(const Call& call, const ReqGetHeroList&, ResGetHeroList& answer) {
  answer.hero = ListOf(call.Me().Owned().heroes);
}

void GetCards(const Call& call, const ReqGetCardList&, ResGetCardList& answer) {
  answer.card = ListOf(call.Me().Owned().cards);
}

void GetTickets(const Call& call, const ReqGetTicket&, ResGetTicket& answer) {
  answer.ticketList = ListOf(call.Me().Owned().tickets);
}

void GetUserMedals(const Call& call, const ReqGetUserMedal&, ResGetUserMedal& answer) {
  answer.userMedalList = ListOf(call.Me().Owned().medals);
}

void GetIcons(const Call& call, const ReqGetIcon&, ResGetIcon& answer) {
  answer.iconIdList = ListOf(call.Me().Owned().icons);
}

void GetLabels(const Call& call, const ReqGetProfileLabel&, ResGetProfileLabel& answer) {
  answer.profileLabel = ListOf(call.Me().Owned().labels);
}

void GetPhrases(const Call& call, const ReqGetPhrase&, ResGetPhrase& answer) {
  answer.phraseIdList = ListOf(call.Me().Owned().phrases);
}

// Unlike the set of owned phrases, this is the player's chosen row, whose order gives each phrase
// its place in the chat's pages.
void GetPhraseSlots(const Call& call, const ReqGetPhraseList&, ResGetPhraseList& answer) {
  answer.phraseIdList = call.Me().User().phrase;
}

void GetFavoriteIcons(const Call& call, const ReqGetFavoriteIcon&, ResGetFavoriteIcon& answer) {
  answer.favoriteIcon = call.Me().User().favoriteIcon;
}

void GetFavoriteLabels(const Call& call, const ReqGetFavoriteProfileLabel&,
                       ResGetFavoriteProfileLabel& answer) {
  answer.favoriteProfileLabel = call.Me().User().favoriteProfileLabel;
}

// A chip whose wait is over is opened by the server's clock as well as by the client's.
void GetTimeRewards(const Call& call, const ReqGetTimeReward&, ResGetTimeReward& answer) {
  using State = structure::TimeReward::State;
  for (const Ptr<structure::TimeReward>& chip : call.Me().Owned().timeRewards) {
    const std::optional<DateTime> end = DateTime::Parse(chip->completedDate);
    // A chip without a readable completion date is left as it is. One that ends exactly now is
    // opened. The new state is written to the player's own record, so it lasts beyond this answer.
    if (chip->state == State::WAITING && end && *end <= call.server.Date())
      chip->state = State::OPENED;
  }
  answer.timeReward = call.Me().Owned().timeRewards;
}

void GetDecks(const Call& call, const ReqGetDeckList&, ResGetDeckList& answer) {
  const Account me = call.Me();
  answer.deck = me.Owned().decks;
  // The lock is worked out at each request, because the number of open slots changes with the
  // Prime pass and the level. With 3 open slots, decks 0 to 2 are unlocked and those from 3 on are
  // locked. The list is still sent whole.
  for (const auto& deck : answer.deck) deck->isLock = deck->index >= me.DeckSlots();
}

void GetHeroMedals(const Call& call, const ReqGetHeroMedal&, ResGetHeroMedal& answer) {
  // Medals are kept with each hero, so they are joined into one list, hero by hero in order of id.
  for (const auto& [heroId, hero] : call.Me().Owned().heroes) {
    std::ranges::copy(hero->medalList, std::back_inserter(answer.heroMedalList));
  }
}

// Registers the handlers during static initialisation. A new handler must be added to this chain
// to be reached, and the chain goes on only while each Handle() returns true.
const bool kRegistered = Handle(GetHeroes) && Handle(GetCards) && Handle(GetTickets) &&
                         Handle(GetUserMedals) && Handle(GetIcons) && Handle(GetLabels) &&
                         Handle(GetPhrases) && Handle(GetPhraseSlots) && Handle(GetFavoriteIcons) &&
                         Handle(GetFavoriteLabels) && Handle(GetTimeRewards) && Handle(GetDecks) &&
                         Handle(GetHeroMedals);

}  // namespace
}  // namespace varnex::standin
