#pragma once

#include <string>

#include "data/compe_records.h"
#include "engine/reactive/observable.h"
#include "net/server/result_exception.h"
#include "protocol/fwd.h"

namespace varnex::Main {
namespace Community {
class ProfileComponent;
}  // namespace Community
namespace Competition {
class CompeTopState;
}  // namespace Competition
}  // namespace varnex::Main

// The requests, tests and texts that every tournament screen shares.
namespace varnex::Main::Competition::CompeUtility {

// True once queued; false when the deck breaks the rules, after showing which.
Observable<bool> EntryCompeBattle(const Ptr<common::CompetitionRoom>& aCompeRoom);
Observable<> LeaveCompeBattle(int aCompeRoomId);
// 0 watches whichever battle the server picks.
Observable<bool> EntryCompeWatch(const Ptr<common::CompetitionRoom>& aCompeRoom, int aTargetUserId);
Observable<> LeaveCompeWatch(int aCompeRoomId);

// The result code of a request's failure, or null for another kind of error.
const Network::WebSocket::ResultException* ResultOf(const StreamError& error);
// For the owner of a tournament that the server has dissolved: stops the room, fetches the
// refunded balances and tells the owner. True when it has taken over from the caller.
bool Refund(const Ptr<common::CompetitionRoom>& aCompeRoom,
            const Network::WebSocket::ResultException* aResultException);
// The balances that the server gives after charging or refunding a tournament, also in the
// header.
void TakeBalances(int aMoneyCharge, int aMoneyFree);
// Asks the server of a tournament that it called off for the balances that it gave back to the
// owner, and takes them. The server then sends the pushes of this tournament, not of an open room.
Observable<> FetchRefund(int aCompeRoomId);
// Shows the member who made the tournament on the card, or hides the card when no member did.
void ShowOwnerProfile(Community::ProfileComponent& card, const CompeTopState& state, int ownerId);

}  // namespace varnex::Main::Competition::CompeUtility

namespace varnex::CompetitionRoom_Extensions {

bool Is2on2(const Ptr<common::CompetitionRoom>& room);
// Player texts with their NG words masked.
std::string Name(const Ptr<common::CompetitionRoom>& room);
std::string OwnerName(const Ptr<common::CompetitionRoom>& room);
std::string Comment(const Ptr<common::CompetitionRoom>& room);
std::string IsJoinHostTxt(const Ptr<common::CompetitionRoom>& room);
std::string CompeTimeTxt(const Ptr<common::CompetitionRoom>& room);
std::string StartTimeTxt(const Ptr<common::CompetitionRoom>& room);
std::string TeamDivisionTxt(const Ptr<common::CompetitionRoom>& room);
std::string CustomRuleTxt(const Ptr<common::CompetitionRoom>& room);
std::string RankTxt(const Ptr<common::CompetitionRoom>& room);
std::string CapacityTxt(const Ptr<common::CompetitionRoom>& room);

}  // namespace varnex::CompetitionRoom_Extensions

namespace varnex::CompeMemberProfile_Extensions {

// Without the tournament's own fields: best-player count, join date and team.
Ptr<structure::Profile> ToProfile(const Ptr<common::CompeMemberProfile>& member);

}  // namespace varnex::CompeMemberProfile_Extensions
