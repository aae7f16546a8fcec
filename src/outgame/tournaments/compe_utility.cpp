/*
 * Sends the tournament requests for entering, watching and leaving a battle, keeps the player's
 * balances in step with the server, and turns room data into display texts. Both entry calls pass
 * through OfferToRefund: when the server says that the room is dissolved and the player owns it,
 * the error is swallowed and FetchRefund asks for the new balances, trying again after growing
 * pauses. The leave calls hand their errors to the caller. Shared state lives in
 * ObservableUserData and in the CompeTopView of the scene. The text helpers only read, and return
 * an empty string for a null room.
 */
#include "outgame/tournaments/compe_utility.h"

#include "app/game_status.h"
#include "battle/players/battle_rank_utility.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/player_info.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "outgame/windows/profile_rows.h"
#include "platform/services/measurement.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/public_fields.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/matching.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition::CompeUtility {
namespace {

using namespace message;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using packet::Result;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// The window gets a list object of its own, and an empty one when the answer has none, so it is
// never handed a null list.
void ShowBrokenRules(const Ptr<common::BattleRegulationList>& rules,
                     std::vector<common::BattleRegulation::RegulationType> broken) {
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  windows.Show<Windows::BattleRegulationConfirm>(Windows::BattleRegulationConfirm::OpenContext{
      .isCustom = true,
      .regulations = rules ? MakePtr<common::BattleRegulationList>(*rules)
                           : MakePtr<common::BattleRegulationList>(),
      .ngTypes = std::move(broken),
      .type = ObservableUserData::EBattleRegulationEditType::Compe});
}

// Without a cached user the deck, hero and costume keep the message's defaults. The costume is
// also left alone when the main hero is not among the cached heroes.
Ptr<ReqEntryCompeBattle> EntryRequest(const common::CompetitionRoom& room) {
  auto request = MakePtr<ReqEntryCompeBattle>();
  request->compeRoomId = room.roomId;
  if (const Ptr<structure::User>& user = ObservableUserData::User()) {
    request->deckNo = user->mainDeckNo;
    request->heroId = user->mainHeroId;
    if (const auto hero = ObservableUserData::Hero().Get(user->mainHeroId))
      request->costumeId = hero->costumeNo;
  }
  // The lookup uses find so that asking does not add an entry. A room with a stored count of 3
  // sends 3, and a room without an entry sends 0.
  const auto& counts = ObservableUserData::CompeMatchingCount();
  const auto count = counts.find(room.roomId);
  request->matchingCount = count == counts.end() ? 0 : count->second;
  return request;
}

// A failure that Refund takes over never reaches the caller.
template <class T>
Observable<T> OfferToRefund(const Observable<T>& source, const Ptr<common::CompetitionRoom>& room) {
  // When Refund takes over, the caller's stream neither emits, fails nor completes, so a caller
  // must not rely on an end signal to tidy up. Other errors are thrown on unchanged.
  return source.Catch([room](const StreamError& error) {
    if (Refund(room, ResultOf(error))) return Observe::Never<T>();
    return Observe::Throw<T>(error);
  });
}

// Declared ahead because the fetch and its retry call each other.
void FetchRefund(Ptr<common::CompetitionRoom> room, int attempt);

// The pause is 1 + 2 * attempt, capped at 30: attempt 0 waits 1, attempt 1 waits 3, attempt 14
// waits 29, and attempt 15 would give 31 but waits 30. The number of tries has no limit; the chain
// ends with an answer, or when the player has left the room.
void ScheduleRefundRetry(Ptr<common::CompetitionRoom> room, int attempt) {
  // A room that keeps failing is asked again after a pause that grows, never at once.
  const float wait = std::min(30.0f, 1.0f + static_cast<float>(attempt) * 2.0f);
  Observe::Timer(wait).Subscribe(ProcessOwner(),
                                 [room, attempt] { FetchRefund(room, attempt + 1); });
}

// Goes on when there is no room view, when the view has no room open (id 0), or when it shows this
// very room. With room 7 open, a late try for room 5 returns here and is not scheduled again.
void FetchRefund(Ptr<common::CompetitionRoom> room, int attempt) {
  CompeTopView* view = CompeTopView::Find();
  // A try that comes after the player has gone on to another room would take that room's pushes
  // away, and close it with the notice of this one.
  if (view && view->OpenRoomId() != 0 && view->OpenRoomId() != room->roomId) return;
  if (view) view->Dispose();
  ObservableSocket::Request(ReqGetCompetitionInfo{.roomId = room->roomId, .isNeedGuildInfo = false})
      .Subscribe(
          ProcessOwner(),
          [](const Ptr<ResGetCompetitionInfo>& answer) {
            // Ownership is judged by the room in the fresh answer. For anyone but the owner the
            // cached balances stay untouched.
            const bool isOwner = CompetitionRoom_Extensions::IsOwner(answer->room);
            if (isOwner) TakeBalances(answer->moneyCharge, answer->moneyFree);
            // The refund text needs the owner to be on the OS type that the room was created with.
            // An owner on another one still has the balances updated but reads the no-refund text.
            const bool isRefunded =
                isOwner && answer->room->sponsorOsType == AcGameStatus::GetOsType();
            const std::string message =
                MainText(isRefunded ? TEXT_ID_MAIN("TX_COMPE_TOP_DISSOLVE")
                                    : TEXT_ID_MAIN("TX_COMPE_TOP_DISSOLVE_NO_REFUND"));
            // The view is looked up again because it may have gone while the request was out. The
            // balances are already stored by then, so only the notice is lost.
            if (CompeTopView* view = CompeTopView::Find()) {
              view->ShowInformationAndRemoveAndBack(MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
                                                    message, {});
            }
          },
          [room, attempt](const StreamError&) {
            // Once the player has left the room, nobody waits for the notice.
            const CompeTopView* view = CompeTopView::Find();
            if (view && view->IsVisible()) ScheduleRefundRetry(room, attempt);
          });
}

}  // namespace

// Null when the failure is not a server result; Refund accepts that null and answers false.
const ResultException* ResultOf(const StreamError& error) { return error.As<ResultException>(); }

// Emits true when the entry is accepted. A filled ngList means that the deck breaks the room's
// rules: the window with those rules opens and false is emitted, which is not an error.
Observable<bool> EntryCompeBattle(const Ptr<common::CompetitionRoom>& aCompeRoom) {
  // Defer builds the request at subscription, so a second subscription sends the deck and matching
  // count as they are then.
  const auto entry = Observe::Defer([aCompeRoom] {
    return Battle::Rooms::SendMeasured(*EntryRequest(*aCompeRoom))
        .Select([](const Ptr<ResEntryCompeBattle>& answer) {
          if (answer->ngList.empty()) return true;
          ShowBrokenRules(answer->regulationList, answer->ngList);
          return false;
        });
  });
  return OfferToRefund(entry, aCompeRoom);
}

// Nothing is sent until someone subscribes.
Observable<> LeaveCompeBattle(int aCompeRoomId) {
  return Observe::Defer([aCompeRoomId] {
    return ObservableSocket::Request(ReqLeaveCompeBattle{.compeRoomId = aCompeRoomId}).AsUnit();
  });
}

// Only true is ever emitted, since this answer is not checked for broken rules; a refusal arrives
// as an error, or not at all when Refund takes it over.
Observable<bool> EntryCompeWatch(const Ptr<common::CompetitionRoom>& aCompeRoom,
                                 int aTargetUserId) {
  const auto watch = Observe::Defer([aCompeRoom, aTargetUserId] {
    return ObservableSocket::Request(
               ReqEntryCompeBattleAsAudience{.compeRoomId = aCompeRoom->roomId,
                                             .targetUserId = aTargetUserId})
        .Select([](const auto&) { return true; });
  });
  return OfferToRefund(watch, aCompeRoom);
}

Observable<> LeaveCompeWatch(int aCompeRoomId) {
  return Observe::Defer([aCompeRoomId] {
    return ObservableSocket::Request(
               ReqLeaveEntryCompeBattleAsAudience{.compeRoomId = aCompeRoomId})
        .AsUnit();
  });
}

// True means that the failure is dealt with here and the caller should show nothing for it. That
// takes all three: a server result, the code for a dissolved room, and the player as its owner. A
// guest in the same dissolved room gets false and sees the ordinary error.
bool Refund(const Ptr<common::CompetitionRoom>& aCompeRoom,
            const ResultException* aResultException) {
  if (!aResultException || aResultException->Result() != Result::ERROR_COMPE_ALREADY_DISSOLVE ||
      !CompetitionRoom_Extensions::IsOwner(aCompeRoom)) {
    return false;
  }
  FetchRefund(aCompeRoom, 0);
  return true;
}

// The cached user is updated first so that the refreshed player panel reads the new numbers.
// Outside the home scene there may be no MainControl or panel, and then only the cache changes.
void TakeBalances(int aMoneyCharge, int aMoneyFree) {
  if (const Ptr<structure::User>& user = ObservableUserData::User()) {
    user->moneyCharge = aMoneyCharge;
    user->moneyFree = aMoneyFree;
  }
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

// Unlike the two-argument overload, this makes a single request, does not check for ownership,
// shows no notice and leaves a failure to the caller.
Observable<> FetchRefund(int aCompeRoomId) {
  return Observe::Defer([aCompeRoomId] {
    return ObservableSocket::Request(
               message::ReqGetCompetitionInfo{.roomId = aCompeRoomId, .isNeedGuildInfo = false})
        .Select([](const Ptr<message::ResGetCompetitionInfo>& answer) {
          TakeBalances(answer->moneyCharge, answer->moneyFree);
          return Unit{};
        });
  });
}

void ShowOwnerProfile(Community::ProfileComponent& card, const CompeTopState& state, int ownerId) {
  // Hidden first, so the card stays hidden when the member list is missing or the owner is not in
  // it.
  card.Object().SetActive(false);
  if (!state.Member()) return;
  for (const auto& member : *state.Member()) {
    if (!member || member->userId != ownerId) continue;
    // The card is activated before it gets its data, and the search stops at the first entry with
    // the owner's id.
    card.Object().SetActive(true);
    card.SetData(MakePtr<Community::ProfileItem>(
        Community::ProfileItem{.user = CompeMemberProfile_Extensions::ToProfile(member),
                               .follow = ObservableUserData::IsFollow(member->userId),
                               .isForciblyGetLatestInfo = true}));
    return;
  }
}

}  // namespace varnex::Main::Competition::CompeUtility

namespace varnex::CompetitionRoom_Extensions {
namespace {

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

// The field is chosen by a member pointer, so the name, owner name and comment share one path. The
// word check works on a copy and leaves the room's own text as it came. Until the word table is
// loaded the text is returned unchecked.
std::string Masked(const Ptr<common::CompetitionRoom>& room,
                   std::string common::CompetitionRoom::* field) {
  if (!room) return {};
  std::string text = (*room).*field;
  if (AcMasterDataNgword::IsLoaded()) AcMasterDataNgword::CheckWord(text, false);
  return text;
}

}  // namespace

// One rule has to meet every condition. An enabled TEAM_MEMBERS rule with value 2 counts; the same
// rule switched off, or with value 3, does not. A room without rules is not 2 on 2.
bool Is2on2(const Ptr<common::CompetitionRoom>& room) {
  if (!room || !room->regulationList) return false;
  return std::ranges::any_of(room->regulationList->regulations, [](const auto& rule) {
    return rule && rule->type == common::BattleRegulation::RegulationType::TEAM_MEMBERS &&
           rule->valueInt == 2 && rule->enabled;
  });
}

std::string Name(const Ptr<common::CompetitionRoom>& room) {
  return Masked(room, &common::CompetitionRoom::name);
}

std::string OwnerName(const Ptr<common::CompetitionRoom>& room) {
  return Masked(room, &common::CompetitionRoom::sponsorUserName);
}

std::string Comment(const Ptr<common::CompetitionRoom>& room) {
  return Masked(room, &common::CompetitionRoom::comment);
}

std::string IsJoinHostTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  return MainText(room->isJoinHost ? TEXT_ID_MAIN("TX_COMPE_ITEM_JOIN")
                                   : TEXT_ID_MAIN("TX_COMPE_ITEM_NOT_JOIN"));
}

std::string CompeTimeTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  return Format(MainText(TEXT_ID_MAIN("TX_COMPE_ITEM_COMPE_TIME_MINUTE")),
                room->competitionTermMinutes);
}

// The stored start is a Unix time, which ServerDateTime turns into a date before it is formatted.
std::string StartTimeTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  const DateTime start =
      Network::WebSocket::ServerDateTime::FromUnixTime(room->competitionStartTime);
  return Format(MainText(TEXT_ID_MAIN("TX_COMPE_ITEM_START_TIME_DATE")),
                Network::WebSocket::DateTimeExt::Format08(start));
}

std::string TeamDivisionTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  switch (room->distType) {
    case common::TeamDistributeType::DIST_RANDOM:
      return MainText(TEXT_ID_MAIN("TX_COMPE_ITEM_DIVISION_RANDOM"));
    case common::TeamDistributeType::DIST_POSSIBLE_GUILD:
      return MainText(TEXT_ID_MAIN("TX_COMPE_ITEM_DIVISION_POSSIBLE_GUILD"));
    // A distribution type without a text of its own gives an empty string.
    default: return {};
  }
}

std::string CustomRuleTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  // One enabled rule is enough for the custom text; a missing list and a list with every rule off
  // read the same.
  const bool anyOn = room->regulationList &&
                     std::ranges::any_of(room->regulationList->regulations,
                                         [](const auto& rule) { return rule && rule->enabled; });
  return MainText(anyOn ? TEXT_ID_MAIN("TX_COMPE_ITEM_CUSTOM_ON")
                        : TEXT_ID_MAIN("TX_COMPE_ITEM_CUSTOM_OFF"));
}

std::string RankTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  // The room holds its limits as plain integers, so they are cast to BattleRank for the letter
  // lookup. The lower limit fills the first place in the text and the upper one the second.
  const auto letter = [](int rank) {
    return AcBattleRankUtility::GetBattleRankAlphabet(static_cast<structure::BattleRank>(rank));
  };
  return Format(MainText(TEXT_ID_MAIN("TX_COMPE_DETAIL_RANK_RESTRICTION")),
                letter(room->rankLimitLower), letter(room->rankLimitUpper));
}

std::string CapacityTxt(const Ptr<common::CompetitionRoom>& room) {
  if (!room) return {};
  return Format(MainText(TEXT_ID_MAIN("TX_COMPE_ITEM_CAPACITY_NUM")), room->capacity);
}

}  // namespace varnex::CompetitionRoom_Extensions

namespace varnex::CompeMemberProfile_Extensions {

// Never returns null: a null member gives a profile with default values, so callers can use the
// result directly.
Ptr<structure::Profile> ToProfile(const Ptr<common::CompeMemberProfile>& member) {
  auto profile = MakePtr<structure::Profile>();
  if (!member) return profile;
  CopyPublicFields(*profile, *member);
  // Set by hand after the general copy, so the member's own value stands whatever CopyPublicFields
  // did with it.
  profile->isPrime = member->isPrime;
  return profile;
}

}  // namespace varnex::CompeMemberProfile_Extensions
