/*
 * Holds the shared user data as one object with public fields, reached through Store(). Simple
 * fields get their starting values here, while many of the record caches get their key functions
 * from the constructor. The struct itself does not keep related fields in step, such as the user
 * and the confirmed deck number; the functions that write them do.
 */
#pragma once

#include "app/save/save_wrappers.h"
#include "data/battle_regulation_holder.h"
#include "data/card_filter.h"
#include "data/compe_records.h"
#include "data/observable_user_data.h"
#include "engine/base/global.h"

namespace varnex::Main::CacheData {

// The state behind ObservableUserData, as Global<UserStore>().
struct UserStore {
  UserStore();

  Ptr<structure::User> user;
  // The main deck as the server last sent or took it; the cached user's may run ahead of it.
  int confirmedMainDeckNo = -1;
  common::InnerAccountType innerAccountType{};
  std::string twitterScreenName;
  std::vector<Ptr<structure::LimitedPurchase>> limitedPurchaseList;
  RecordCache<common::PushOptionInfo> pushOption;

  RecordCache<structure::HeroInfo> hero;
  RecordCache<structure::CardInfo> card;
  RecordCache<structure::DeckInfo> deck;
  RecordCache<structure::TicketInfo> ticket;
  RecordCache<structure::UserMedalInfo> userMedalInfos;
  RecordCache<structure::HeroMedalInfo> heroMedalInfos;
  // The ids are stored bare, so each one serves as its own key.
  IdCache icon{std::identity()};
  IdCache profileLabel{std::identity()};
  IdCache phrase{std::identity()};
  IdCache phraseList{std::identity()};
  std::vector<std::pair<int, int>> heroNewList;
  // May be absent, which is not the same as an empty list.
  std::optional<std::vector<int>> deckNewCardIdList;
  Account::DeckEdit::FilterInfo cardFilter;

  RecordCache<structure::CardGacha> cardGacha;
  RecordCache<structure::HeroGacha> heroGacha;
  std::vector<DateTime> nextFreeCardGachaPlayableDates;

  Ptr<message::ResGetHighlight> highlight;
  int lastUpdateInfomation = 0;
  int lastUpdateLoungeBanner = 0;
  CacheData<int64_t, Ptr<structure::Mission>> mission;
  RecordCache<structure::TimeReward> timeReward;
  RecordCache<structure::SingleBoard> singleBoard;

  RecordCache<common::BattleScore> battleScore;
  RecordCache<structure::BattleScoreSystem> battleScoreSystem;
  RecordCache<structure::BattleScoreTotal> battleScoreTotal;
  RecordCache<structure::BattleScoreTotal> battleScoreRecent;

  IdCache followId{std::identity()};
  IdCache followerId{std::identity()};
  IdCache blockId{std::identity()};
  IdCache blockedId{std::identity()};
  RecordCache<structure::UserFollowProfile> follow;
  std::map<int, DateTime> guildInfoLastUpdates;

  Ptr<message::ResCheckJoinedChatRoom> joinedChatRoom;
  std::deque<int64_t> joinedPublicLoungeRoomIds;
  std::map<int64_t, std::vector<int>> lobbyMuteChat;

  bool coverRoomIdText = false;
  BattleRegulationHolder battleRegulationHolderCustom{ESaveId::HomeBattleRegulationCustom};
  BattleRegulationHolder battleRegulationHolderCompe{ESaveId::HomeBattleRegulationCompe};
  // Points into this same object, at the custom holder to begin with. A copied store would still
  // point at the holder of the one it was copied from.
  BattleRegulationHolder* battleRegulationHolder = &battleRegulationHolderCustom;

  // By ascending result time.
  std::vector<Ptr<CompeJoinInfo>> joinCompeList;
  // The matching counts, mute lists, guild info and audience caches are keyed by tournament room
  // id and are pruned when a new room list arrives.
  std::map<int, int> compeMatchingCount;
  std::map<int, ListIntWrapper> compeMuteChat;
  std::map<int, Ptr<Competition::CompeGuildInfoSet>> compeGuildInfoSet;
  std::map<int, Ptr<Competition::CompeWatchInfo>> compeWatchInfo;
  std::map<int, RecordCache<message::ResGetCompeBattleAudience>> compeAudienceInfo;
};

inline UserStore& Store() { return Global<UserStore>(); }

}  // namespace varnex::Main::CacheData
