/*
 * Answers questions from the user data store and makes small changes to it, without asking the
 * server. Records are looked up by id in the store's caches and combined with the master data
 * tables. Changes are made through the pointers that the caches hold, so later readers see them.
 * The answers are only as recent as the last load, so the matching loader has to run first.
 */
#include "app/save/save.h"
#include "data/store/user_store.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/single_board.h"
#include "protocol/structure/time_reward.h"

namespace varnex::Main::CacheData {
namespace {

using Network::WebSocket::ServerDateTime;
using structure::SingleChallenge;

Ptr<SingleChallenge> FindChallenge(int heroId, int challengeNo) {
  const Ptr<structure::SingleBoard> board = Store().singleBoard.Get(heroId);
  if (!board) return nullptr;
  const auto found =
      std::ranges::find(board->challengeList, challengeNo, &SingleChallenge::challengeNo);
  return found == board->challengeList.end() ? nullptr : *found;
}

bool HasWholeBoardReached(int heroId, SingleChallenge::State state) {
  const Ptr<structure::SingleBoard> board = Store().singleBoard.Get(heroId);
  // States are compared by order, so a higher one counts as having reached a lower one. The count
  // must equal HERO_CHALLENGE_COUNT, so a board that lists only some of the challenges gives false
  // even if all of those are done.
  const auto hasReached = [state](const auto& challenge) { return challenge->state >= state; };
  return board && std::ranges::count_if(board->challengeList, hasReached) ==
                      AcMasterDataUtility::HERO_CHALLENGE_COUNT;
}

void ReplaceUnknownCards(structure::DeckInfo& deck) {
  for (int* cardId : {&deck.card1, &deck.card2, &deck.card3, &deck.card4}) {
    if (!AcMasterDataCard::GetRecordById(*cardId)) *cardId = AcMasterDataCard::FAIL_SAFE_CARD_ID;
  }
}

}  // namespace

bool ObservableUserData::IsOperationAccount() {
  return InnerAccountType() == common::InnerAccountType::INNER_ACCOUNT_TYPE_OPERATION;
}

RecordCache<structure::DeckInfo>& ObservableUserData::Deck() {
  // The stored decks are corrected in place on each call, once the card table is there to tell
  // known ids from unknown ones. A deck read straight from the store may still hold an unknown id.
  if (AcMasterDataCard::IsLoaded()) {
    for (const Ptr<structure::DeckInfo>& deck : Store().deck.List()) ReplaceUnknownCards(*deck);
  }
  return Store().deck;
}

Ptr<structure::BattleDeckInfo> ObservableUserData::BattleDeck(int deckNo) {
  const Ptr<structure::DeckInfo> deck = Store().deck.Get(deckNo);
  return MakePtr<structure::BattleDeckInfo>(Card().Get(deck->card1), Card().Get(deck->card2),
                                            Card().Get(deck->card3), Card().Get(deck->card4));
}

void ObservableUserData::AddTicket(const Ptr<structure::TicketInfo>& add) {
  if (const Ptr<structure::TicketInfo> held = Ticket().Get(add->id)) {
    held->count += add->count;
  } else {
    Ticket().Put(add);
  }
}

void ObservableUserData::AddUserMedal(const Ptr<structure::UserMedalInfo>& add) {
  if (const Ptr<structure::UserMedalInfo> held = UserMedalInfos().Get(add->medalType)) {
    held->count = add->count;
  } else {
    UserMedalInfos().Put(add);
  }
}

std::vector<int>& ObservableUserData::DeckNewCardIdList() {
  std::optional<std::vector<int>>& list = Store().deckNewCardIdList;
  // An empty optional means not yet read from the save, an empty list means read with nothing
  // found, so an empty list does not cause another read. The reference is to the store's own list:
  // a caller's changes stay there, and are not written to the save here.
  if (!list) list = AcSave::LoadHomeNewCardId();
  return *list;
}

std::optional<int> ObservableUserData::TotalCardGachaDraws(int gachaId) {
  const Ptr<structure::CardGacha> state = CardGacha().Get(gachaId);
  // No state gives nullopt rather than 0, which keeps a gacha without a record apart from one with
  // no draws.
  return state ? std::optional(state->total_count) : std::nullopt;
}

void ObservableUserData::CalcNextFreeCardGachaPlayableDate() {
  std::vector<DateTime>& dates = Store().nextFreeCardGachaPlayableDates;
  dates.clear();
  for (const auto& gacha : AcMasterDataCardGacha::GetEnableRecordList(TotalCardGachaDraws)) {
    const Ptr<structure::CardGacha> state = CardGacha().Get(gacha->id);
    const bool isFreeAfterWait = gacha->type == MASTER_GACHA_ID::GACHA_TYPE_TIME &&
                                 gacha->currency == MASTER_GACHA_ID::GACHA_MB_FREE;
    if (!state || !isFreeAfterWait) continue;
    // The wait is counted in hours from the last play: a type_param1 of 22 gives a date 22 hours
    // after last_play_date. Dates already past are kept too.
    dates.push_back(
        ServerDateTime::FromUnixTime(state->last_play_date).AddHours(gacha->type_param1));
  }
}

int ObservableUserData::EmptyTimeRewardSlot() {
  using State = structure::TimeReward::State;
  const int baseSlots = ToInt(TunableOf({"ACCOUNT_INIT_PARAM01", 1}));
  const bool isPrime = User() && HasPrimePass(*User());
  int empty = User() ? AcMasterDataAccount::TimeRewardSlot(*User()) : baseSlots;
  // Without the pass only the first baseSlots rewards are looked at; with it, all are. If the user
  // has 4 slots and these rewards are two WAITING, one OPENED and one in another state, 4 - 3
  // leaves 1.
  for (int i = 0; i < TimeReward().Count() && (isPrime || i < baseSlots); ++i) {
    const State state = TimeReward().List()[i]->state;
    if (state == State::WAITING || state == State::OPENED) --empty;
  }
  return empty;
}

int ObservableUserData::SingleBattleState(int aHeroId, int aChallengeNo) {
  const Ptr<SingleChallenge> challenge = FindChallenge(aHeroId, aChallengeNo);
  return challenge ? static_cast<int>(challenge->state) : 0;
}

bool ObservableUserData::IsClearSingleBattle(int aHeroId, int aChallengeNo) {
  return SingleBattleState(aHeroId, aChallengeNo) > 0;
}

bool ObservableUserData::IsClearAllSingleChalleng(int aHeroId) {
  return HasWholeBoardReached(aHeroId, SingleChallenge::State::CLEAR);
}

bool ObservableUserData::IsCompleteAllSingleChalleng(int aHeroId) {
  return HasWholeBoardReached(aHeroId, SingleChallenge::State::COMPLETE);
}

void ObservableUserData::SetClearedSingleBattle(int aHeroId, int aChallengeNo) {
  Ptr<structure::SingleBoard> board = SingleBoard().Get(aHeroId);
  if (!board) board = MakePtr<structure::SingleBoard>(structure::SingleBoard{.heroId = aHeroId});
  Ptr<SingleChallenge> challenge = FindChallenge(aHeroId, aChallengeNo);
  if (!challenge) {
    challenge = MakePtr<SingleChallenge>(SingleChallenge{.challengeNo = aChallengeNo});
    board->challengeList.push_back(challenge);
  }
  challenge->state = SingleChallenge::State::CLEAR;
  // Put last, so that a new board enters the store with its challenge already in it.
  SingleBoard().Put(board);
}

BattleRegulationHolder& ObservableUserData::BattleRegulationHolderCurrent() {
  return *Store().battleRegulationHolder;
}

void ObservableUserData::BattleRegulationSwitchHolder(EBattleRegulationEditType type) {
  UserStore& store = Store();
  // Only the pointer moves, so edits in the other holder survive a switch. A reference taken
  // earlier from BattleRegulationHolderCurrent still refers to the holder of that time.
  store.battleRegulationHolder = type == EBattleRegulationEditType::Custom
                                     ? &store.battleRegulationHolderCustom
                                     : &store.battleRegulationHolderCompe;
}

Ptr<common::BattleRegulation> ObservableUserData::GetBattleRegulationByType(int type) {
  const auto wanted = static_cast<common::BattleRegulation::RegulationType>(type);
  for (const auto& rule : BattleRegulationHolderCurrent().BattleRegulationListWork()->regulations) {
    if (rule->type == wanted) return rule;
  }
  // A type not in the list gives a fresh rule that is not added to it, so changes to that rule do
  // not reach the holder.
  return MakePtr<common::BattleRegulation>(common::BattleRegulation{.type = wanted});
}

}  // namespace varnex::Main::CacheData
