#pragma once

#include <deque>
#include <map>

#include "data/cache_data.h"
#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "protocol/common/account.h"
#include "protocol/fwd.h"

namespace varnex {
struct ListIntWrapper;

namespace Main::Account::DeckEdit {
struct FilterInfo;
}  // namespace Main::Account::DeckEdit

namespace Main::Competition {
struct CompeGuildInfoSet;
struct CompeWatchInfo;
}  // namespace Main::Competition

namespace Main::CacheData {

class BattleRegulationHolder;
struct CompeJoinInfo;

template <class Record>
using RecordCache = CacheData<int, Ptr<Record>>;
using IdCache = CacheData<int, int>;

// "1.2.3" gives 10203, the form of a user's reviewFlg.
int BundleVersionToNumber(std::string_view version);

// The signed-in player's data from the server. A screen subscribes to a loader and then reads the
// cache, whose records it shares and may edit in place:
//
//   co_await ObservableUserData::GetCard(true);
//   Ptr<structure::CardInfo> card = ObservableUserData::Card().Get(cardId);
//
// A loader acts when subscribed. With `useCache` it asks the server only if its cache was never
// loaded. Leaving it early stops neither the request nor the write to the cache.
class ObservableUserData {
 public:
  enum class EBattleRegulationEditType { Custom, Compe };

  // Forgets the account. The game status keeps its user.
  static void Clear();

  // The account. Setting the user also sets that of the game status.
  static const Ptr<structure::User>& User();
  static void SetUser(Ptr<structure::User> user);
  // The main deck that the server last sent or accepted. Screens may choose another in the cached
  // user ahead of a save; the save compares with this one. Confirming sets the cached main and
  // friend decks too.
  static int ConfirmedMainDeckNo();
  static void ConfirmMainDeckNo(int deckNo);
  static common::InnerAccountType InnerAccountType();
  static void SetInnerAccountType(common::InnerAccountType type);
  static bool IsOperationAccount();
  static const std::string& TwitterScreenName();
  static void SetTwitterScreenName(std::string name);
  static std::vector<Ptr<structure::LimitedPurchase>>& LimitedPurchaseList();
  static RecordCache<common::PushOptionInfo>& PushOption();
  static Observable<> GetPushOption(bool useCache);
  // These three write into the user.
  static Observable<> GetFavoriteIcons();
  static Observable<> GetFavoriteProfileLabels();
  static Observable<> SetReviewFlg();

  // The collection.
  static RecordCache<structure::HeroInfo>& Hero();
  static RecordCache<structure::CardInfo>& Card();
  // First replaces the cards that the card table lacks.
  static RecordCache<structure::DeckInfo>& Deck();
  static RecordCache<structure::TicketInfo>& Ticket();
  static RecordCache<structure::UserMedalInfo>& UserMedalInfos();
  static RecordCache<structure::HeroMedalInfo>& HeroMedalInfos();
  static IdCache& Icon();
  static IdCache& ProfileLabel();
  static IdCache& Phrase();
  // The phrases in the chat slots.
  static IdCache& PhraseList();
  static Observable<> GetHero(bool useCache);
  static Observable<> GetCard(bool useCache);
  static Observable<> GetDeck(bool useCache);
  static Observable<> GetTicket(bool useCache);
  static Observable<> GetUserMedal(bool useCache);
  static Observable<> GetHeroMedal(bool useCache);
  static Observable<> GetIcon(bool useCache);
  static Observable<> GetProfileLabel(bool useCache);
  static Observable<> GetPhrase(bool useCache);
  static Observable<> GetPhraseList(bool useCache);
  // Throws for a deck that is not cached.
  static Ptr<structure::BattleDeckInfo> BattleDeck(int deckNo);
  // A ticket's count is added; a medal's is the new total.
  static void AddTicket(const Ptr<structure::TicketInfo>& add);
  static void AddUserMedal(const Ptr<structure::UserMedalInfo>& add);
  // Hero id and costume number of what was just obtained.
  static std::vector<std::pair<int, int>>& HeroNewList();
  // Read from the device once; whoever changes it saves it.
  static std::vector<int>& DeckNewCardIdList();
  static Account::DeckEdit::FilterInfo& CardFilter();

  // Gacha.
  static RecordCache<structure::CardGacha>& CardGacha();
  static RecordCache<structure::HeroGacha>& HeroGacha();
  static Observable<> GetCardGacha(bool useCache);
  static Observable<> GetHeroGacha(bool useCache);
  // For AcMasterDataCardGacha::GetEnableRecordList.
  static std::optional<int> TotalCardGachaDraws(int gachaId);
  static const std::vector<DateTime>& NextFreeCardGachaPlayableDates();
  static void CalcNextFreeCardGachaPlayableDate();

  // The home hub. The two stamps are Unix seconds; 0 asks the server for everything.
  static const Ptr<message::ResGetHighlight>& Highlight();
  static void SetHighlight(Ptr<message::ResGetHighlight> highlight);
  static Observable<> GetHighlight(bool useCache);
  static int LastUpdateInfomation();
  static void SetLastUpdateInfomation(int stamp);
  static int LastUpdateLoungeBanner();
  static void SetLastUpdateLoungeBanner(int stamp);
  static CacheData<int64_t, Ptr<structure::Mission>>& Mission();
  static Observable<> GetMission(bool isUpdateReadFlg, bool useCache);
  static RecordCache<structure::TimeReward>& TimeReward();
  static Observable<> GetTimeReward(bool useCache);
  static int EmptyTimeRewardSlot();

  // Single battles. A state is a structure::SingleChallenge::State.
  static RecordCache<structure::SingleBoard>& SingleBoard();
  static Observable<> GetSingleBoard(bool useCache);
  static int SingleBattleState(int aHeroId, int aChallengeNo);
  static bool IsClearSingleBattle(int aHeroId, int aChallengeNo);
  static bool IsClearAllSingleChalleng(int aHeroId);
  static bool IsCompleteAllSingleChalleng(int aHeroId);
  static void SetClearedSingleBattle(int aHeroId, int aChallengeNo);

  // Battle scores: those of the last eight weeks, and the totals by hero.
  static RecordCache<common::BattleScore>& BattleScore();
  static RecordCache<structure::BattleScoreSystem>& BattleScoreSystem();
  static RecordCache<structure::BattleScoreTotal>& BattleScoreTotal();
  static RecordCache<structure::BattleScoreTotal>& BattleScoreRecent();
  static Observable<> GetBattleScore(bool useCache);
  static Observable<> GetBattleScoreTotal(bool useCache);

  // Follows and blocks. But for BlockId, the id lists are reused for a minute only.
  static IdCache& FollowId();
  static IdCache& FollowerId();
  static IdCache& BlockId();
  static IdCache& BlockedId();
  static RecordCache<structure::UserFollowProfile>& Follow();
  static Observable<> GetFollowId(bool useCache);
  static Observable<> GetFollowerId(bool useCache);
  static Observable<> GetBlockId(bool useCache);
  static Observable<> GetBlockedId(bool useCache);
  static Observable<> GetFollow(bool useCache);
  // Reuses a list that is younger than this.
  static Observable<> GetFollow(double seconds);
  static bool IsFollow(int userId);
  static bool IsFollower(int userId);
  static bool IsBlock(int userId);
  static bool IsBlocked(int userId);

  // Guilds, which are kept in the user. The loaders show their error before they pass it on.
  static Observable<> GetGuildList();
  // Gives the record that now holds the details.
  static Observable<Ptr<structure::Guild>> GetGuildInfo(const Ptr<structure::Guild>& target);
  static bool IsNeedToReloadGuildInfo(const Ptr<structure::Guild>& target);

  // Lounges.
  static const Ptr<message::ResCheckJoinedChatRoom>& JoinedChatRoom();
  static void SetJoinedChatRoom(Ptr<message::ResCheckJoinedChatRoom> rooms);
  static Observable<> GetJoinedChatRoom(bool useCache);
  static Observable<> GetLoungeBanner();
  // The oldest is in front.
  static std::deque<int64_t>& JoinedPublicLoungeRoomIds();
  static std::map<int64_t, std::vector<int>>& LobbyMuteChat();

  // Rooms and their rules.
  static bool CoverRoomIdText();
  static void SetCoverRoomIdText(bool cover);
  static BattleRegulationHolder& BattleRegulationHolderCurrent();
  static void BattleRegulationSwitchHolder(EBattleRegulationEditType type);
  // From the working copy of the selected slot; a loose, disabled one if that lacks the type.
  static Ptr<common::BattleRegulation> GetBattleRegulationByType(int type);

  // Tournaments. The maps are by room id.
  static Observable<> GetJoinCompeList();
  static void UpdateJoinCompe(const Ptr<common::CompetitionRoom>& room);
  static void RemoveJoinCompe(int roomId);
  static bool IsJoinCompe(int roomId);
  static int GetNumJoinedCompe();
  // The current tournament, if any, with its state set by the clock.
  static Ptr<CompeJoinInfo> GetJoinCompeInfo();
  static bool IsMoveDirectlyToCompe();
  static bool CanPlayCompetitionBattleOnly();
  static Ptr<common::CompetitionRoom> GetNextJoinedCompe();
  static Observable<Ptr<message::ResGetCompeBattleAudience>> GetCompeAudienceInfo(int compeRoomId,
                                                                                  bool useCache);
  static std::map<int, int>& CompeMatchingCount();
  static std::map<int, ListIntWrapper>& CompeMuteChat();
  static std::map<int, Ptr<Competition::CompeGuildInfoSet>>& CompeGuildInfoSet();
  static std::map<int, Ptr<Competition::CompeWatchInfo>>& CompeWatchInfo();
  static std::map<int, RecordCache<message::ResGetCompeBattleAudience>>& CompeAudienceInfo();
};

}  // namespace Main::CacheData
}  // namespace varnex
