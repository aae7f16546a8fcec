/*
 * Sets up, empties and gives access to the shared user data. The accessors go through Store(), so
 * all callers work on the same object; those returning a plain reference let callers change the
 * data in place, while several const ones are paired with a setter. Building the store also gives
 * the network pipeline two callbacks, one to read the user and one to clear the account. SetUser
 * and ConfirmMainDeckNo keep the confirmed deck number in step with the user record.
 */
#include "data/store/user_store.h"

#include "app/game_status.h"
#include "net/server/pipeline/pipeline_user_hooks.h"
#include "protocol/common/push_option.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/single_board.h"
#include "protocol/structure/time_reward.h"

namespace varnex::Main::CacheData {
namespace {

// Expands to one Clear() call per argument, from left to right. The caches differ in type, so they
// could not simply be put in an array and looped over.
template <class... Caches>
void ClearCaches(Caches&... caches) {
  (caches.Clear(), ...);
}

template <class... Containers>
void ClearContainers(Containers&... containers) {
  (containers.clear(), ...);
}

}  // namespace

// Gives the caches the functions that read a record's key. Push options are keyed by their option
// as an int, and follow entries by the user id inside their profile, so an entry without a profile
// must not be put in that cache. The id caches get their key function in the header.
UserStore::UserStore()
    : pushOption([](const auto& info) { return static_cast<int>(info->option); }),
      hero(&structure::HeroInfo::heroId),
      card(&structure::CardInfo::cardId),
      deck(&structure::DeckInfo::index),
      ticket(&structure::TicketInfo::id),
      userMedalInfos(&structure::UserMedalInfo::medalType),
      heroMedalInfos(&structure::HeroMedalInfo::medalId),
      cardGacha(&structure::CardGacha::gachaId),
      heroGacha(&structure::HeroGacha::gachaId),
      mission(&structure::Mission::missionSeq),
      timeReward(&structure::TimeReward::index),
      singleBoard(&structure::SingleBoard::heroId),
      battleScoreTotal(&structure::BattleScoreTotal::heroId),
      battleScoreRecent(&structure::BattleScoreTotal::heroId),
      follow([](const auto& entry) { return entry->profile->userId; }) {
  // The callbacks are only stored here, not run: both end up in Store(), and that object is still
  // under construction at this point.
  auto& hooks = Global<Network::WebSocket::PipelineUserHooks>();
  hooks.user = [] { return ObservableUserData::User(); };
  hooks.clear = ObservableUserData::Clear;
}

// Everything of the account goes, its follow ids, joined rooms and guild fetch times too, so that
// the next account to sign in sees none of them.
void ObservableUserData::Clear() {
  UserStore& store = Store();
  store.user = nullptr;
  store.confirmedMainDeckNo = -1;
  store.highlight = nullptr;
  store.joinedChatRoom = nullptr;
  store.innerAccountType = common::InnerAccountType::INNER_ACCOUNT_TYPE_NONE;
  // An absent list stays absent and a present one becomes empty, so the difference between the two
  // survives.
  if (store.deckNewCardIdList) store.deckNewCardIdList->clear();
  // The caches are emptied in place rather than replaced, because a new one would need its key
  // function again and references handed out by the accessors point at these objects.
  ClearCaches(store.pushOption, store.hero, store.card, store.deck, store.ticket,
              store.userMedalInfos, store.heroMedalInfos, store.icon, store.profileLabel,
              store.phrase, store.phraseList, store.cardGacha, store.heroGacha, store.mission,
              store.timeReward, store.singleBoard, store.battleScore, store.battleScoreSystem,
              store.battleScoreTotal, store.battleScoreRecent, store.followId, store.followerId,
              store.blockId, store.blockedId, store.follow);
  ClearContainers(store.twitterScreenName, store.heroNewList, store.nextFreeCardGachaPlayableDates,
                  store.guildInfoLastUpdates, store.lobbyMuteChat, store.joinCompeList,
                  store.compeMatchingCount, store.compeMuteChat, store.compeGuildInfoSet,
                  store.compeWatchInfo);
}

// The last line moves the user away, so the copy for the game status and the reading of the deck
// number have to come before it. A null user leaves -1 as the confirmed deck.
void ObservableUserData::SetUser(Ptr<structure::User> user) {
  if (AcGameStatus::IsValid()) AcGameStatus::Instance()->user = user;
  Store().confirmedMainDeckNo = user ? user->mainDeckNo : -1;
  Store().user = std::move(user);
}

int ObservableUserData::ConfirmedMainDeckNo() { return Store().confirmedMainDeckNo; }

void ObservableUserData::ConfirmMainDeckNo(int deckNo) {
  // The number is kept even when there is no user. With one, confirming deck 3 sets the confirmed,
  // main and friend deck numbers all to 3.
  Store().confirmedMainDeckNo = deckNo;
  if (!Store().user) return;
  Store().user->mainDeckNo = deckNo;
  Store().user->friendDeckNo = deckNo;
}

// The reference follows the store: after SetUser or Clear it shows the new value. A caller that
// has to hold on to one user must copy the Ptr.
const Ptr<structure::User>& ObservableUserData::User() { return Store().user; }
common::InnerAccountType ObservableUserData::InnerAccountType() { return Store().innerAccountType; }
const std::string& ObservableUserData::TwitterScreenName() { return Store().twitterScreenName; }
std::vector<Ptr<structure::LimitedPurchase>>& ObservableUserData::LimitedPurchaseList() {
  return Store().limitedPurchaseList;
}
RecordCache<common::PushOptionInfo>& ObservableUserData::PushOption() { return Store().pushOption; }

RecordCache<structure::HeroInfo>& ObservableUserData::Hero() { return Store().hero; }
RecordCache<structure::CardInfo>& ObservableUserData::Card() { return Store().card; }
RecordCache<structure::TicketInfo>& ObservableUserData::Ticket() { return Store().ticket; }
RecordCache<structure::UserMedalInfo>& ObservableUserData::UserMedalInfos() {
  return Store().userMedalInfos;
}
RecordCache<structure::HeroMedalInfo>& ObservableUserData::HeroMedalInfos() {
  return Store().heroMedalInfos;
}
IdCache& ObservableUserData::Icon() { return Store().icon; }
IdCache& ObservableUserData::ProfileLabel() { return Store().profileLabel; }
IdCache& ObservableUserData::Phrase() { return Store().phrase; }
IdCache& ObservableUserData::PhraseList() { return Store().phraseList; }
std::vector<std::pair<int, int>>& ObservableUserData::HeroNewList() { return Store().heroNewList; }
Account::DeckEdit::FilterInfo& ObservableUserData::CardFilter() { return Store().cardFilter; }

RecordCache<structure::CardGacha>& ObservableUserData::CardGacha() { return Store().cardGacha; }
RecordCache<structure::HeroGacha>& ObservableUserData::HeroGacha() { return Store().heroGacha; }
const std::vector<DateTime>& ObservableUserData::NextFreeCardGachaPlayableDates() {
  return Store().nextFreeCardGachaPlayableDates;
}

// Null until SetHighlight has stored an answer, and again after Clear.
const Ptr<message::ResGetHighlight>& ObservableUserData::Highlight() { return Store().highlight; }
int ObservableUserData::LastUpdateInfomation() { return Store().lastUpdateInfomation; }
int ObservableUserData::LastUpdateLoungeBanner() { return Store().lastUpdateLoungeBanner; }
CacheData<int64_t, Ptr<structure::Mission>>& ObservableUserData::Mission() {
  return Store().mission;
}
RecordCache<structure::TimeReward>& ObservableUserData::TimeReward() { return Store().timeReward; }
RecordCache<structure::SingleBoard>& ObservableUserData::SingleBoard() {
  return Store().singleBoard;
}

RecordCache<common::BattleScore>& ObservableUserData::BattleScore() { return Store().battleScore; }
RecordCache<structure::BattleScoreSystem>& ObservableUserData::BattleScoreSystem() {
  return Store().battleScoreSystem;
}
// Total and recent scores share one record type and one key, heroId, so a hero can have an entry
// in each. The compiler will not notice if the two caches are mixed up.
RecordCache<structure::BattleScoreTotal>& ObservableUserData::BattleScoreTotal() {
  return Store().battleScoreTotal;
}
RecordCache<structure::BattleScoreTotal>& ObservableUserData::BattleScoreRecent() {
  return Store().battleScoreRecent;
}

IdCache& ObservableUserData::FollowId() { return Store().followId; }
IdCache& ObservableUserData::FollowerId() { return Store().followerId; }
IdCache& ObservableUserData::BlockId() { return Store().blockId; }
IdCache& ObservableUserData::BlockedId() { return Store().blockedId; }
RecordCache<structure::UserFollowProfile>& ObservableUserData::Follow() { return Store().follow; }
const Ptr<message::ResCheckJoinedChatRoom>& ObservableUserData::JoinedChatRoom() {
  return Store().joinedChatRoom;
}
std::deque<int64_t>& ObservableUserData::JoinedPublicLoungeRoomIds() {
  return Store().joinedPublicLoungeRoomIds;
}
// Indexing this map with a new id creates an empty list, so a mere lookup should use find().
std::map<int64_t, std::vector<int>>& ObservableUserData::LobbyMuteChat() {
  return Store().lobbyMuteChat;
}
bool ObservableUserData::CoverRoomIdText() { return Store().coverRoomIdText; }

// Keyed by room id. GetJoinCompeList replaces the whole map with the saved values on each
// subscription and then drops the rooms its answer does not list, so a change that was not saved
// is lost.
std::map<int, int>& ObservableUserData::CompeMatchingCount() { return Store().compeMatchingCount; }
std::map<int, ListIntWrapper>& ObservableUserData::CompeMuteChat() { return Store().compeMuteChat; }
std::map<int, Ptr<Competition::CompeGuildInfoSet>>& ObservableUserData::CompeGuildInfoSet() {
  return Store().compeGuildInfoSet;
}
std::map<int, Ptr<Competition::CompeWatchInfo>>& ObservableUserData::CompeWatchInfo() {
  return Store().compeWatchInfo;
}
// Filled by GetCompeAudienceInfo, with one cache per room id. As in any std::map, a reference to
// an entry outlasts the adding of other rooms but not the removal of that entry.
std::map<int, RecordCache<message::ResGetCompeBattleAudience>>&
ObservableUserData::CompeAudienceInfo() {
  return Store().compeAudienceInfo;
}

void ObservableUserData::SetInnerAccountType(common::InnerAccountType type) {
  Store().innerAccountType = type;
}
void ObservableUserData::SetTwitterScreenName(std::string name) {
  Store().twitterScreenName = std::move(name);
}
void ObservableUserData::SetHighlight(Ptr<message::ResGetHighlight> highlight) {
  Store().highlight = std::move(highlight);
}
// The stamp is stored as given, without a check that it is newer than the last.
void ObservableUserData::SetLastUpdateInfomation(int stamp) {
  Store().lastUpdateInfomation = stamp;
}
void ObservableUserData::SetLastUpdateLoungeBanner(int stamp) {
  Store().lastUpdateLoungeBanner = stamp;
}
void ObservableUserData::SetJoinedChatRoom(Ptr<message::ResCheckJoinedChatRoom> rooms) {
  Store().joinedChatRoom = std::move(rooms);
}
void ObservableUserData::SetCoverRoomIdText(bool cover) { Store().coverRoomIdText = cover; }

}  // namespace varnex::Main::CacheData
