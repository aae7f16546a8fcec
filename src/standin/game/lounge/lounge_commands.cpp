// The lounges as the game server offers them: public ones to enter, private ones to list, make
// and invite to. The lobby server runs them.

#include "masterdata/records/rows/lounge_rows.h"
#include "masterdata/records/table_io.h"
#include "protocol/message/chat_room.h"
#include "standin/address_shares.h"
#include "standin/game/commands.h"
#include "standin/game/game_server.h"
#include "standin/game/limits.h"
#include "standin/lobby/lounges.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::ChatType;

constexpr int kPageSize = 20;
constexpr int kMinCapacity = 2;
constexpr int kMaxCapacity = 30;

Lounges& LoungesOf(const Call& call) { return call.server.Host().Get<Lounges>(); }

// The address and the account that each open custom lounge was made from. Fresh accounts are
// cheap, so one machine holds no more lounges than eight owners, and all together no more than
// this many; of an address's, the last kKeptPerAddress are, once the rest are open, for accounts
// that had signed in from there before (AddressBound), so that a neighbour on a player's address
// fills them only with as many accounts of before.
class LoungeMakers : public Service {
 public:
  static constexpr int kMostPerAddress = 40;
  static constexpr int kKeptPerAddress = 10;
  static constexpr int kMostInAll = 500;
  // How long one refused a kept one waits for the next before those behind it (WaitingShares).
  static constexpr double kWaitSeconds = 10 * 60;

  explicit LoungeMakers(Standin& standin) : m_signIns(standin.Get<SignIns>()) {
    standin.Get<Lounges>().Closed().Subscribe(this,
                                              [this](int64_t roomId) { m_from.LetGo(roomId); });
  }

  bool MayMake(const std::string& address, int userId) {
    const AddressBound bound{
        .most = kMostPerAddress, .perAccount = Lounges::kMostOwnedLounges, .kept = kKeptPerAddress};
    return m_from.Size() < size_t{kMostInAll} &&
           m_signIns.MayTake("lounges", kWaitSeconds, bound, address, userId,
                             m_from.TakenFrom(address));
  }
  void Made(int64_t roomId, const std::string& address, int userId) {
    m_from.Took(roomId, address, userId, m_signIns.Next());
  }

 private:
  SignIns& m_signIns;
  AddressHolders m_from;
};

const bool kMakersRegistered = RegisterService<LoungeMakers>();

// `returnJoinLimitDate` is on the server's clock, in unix seconds.
Ptr<common::ChatRoomInfo> InfoOf(const Lounge& lounge, int viewer, GameServer& server) {
  auto info = MakePtr<common::ChatRoomInfo>(common::ChatRoomInfo{
      .roomId = lounge.roomId,
      .roomType = lounge.type,
      .attrId = lounge.attrId,
      .passwordFlg = !lounge.password.empty(),
      .bgId = lounge.stage.stageId,
      .joinMax = lounge.capacity,
      .joinCount = lounge.SeatedCount(),
      .roomName = lounge.name,
      .invitedFlg = lounge.invited.contains(viewer),
      .joinedFlg = lounge.IsSeated(viewer),
      .hostUserId = lounge.ownerId,
      .serverInfo = MakePtr<common::ServerInfo>(common::ServerInfo{
          .type = common::ServerInfo::Type::CHAT_SERVER, .serverId = lounge.serverId})});
  if (lounge.IsSeated(viewer)) info->status = lounge.members.at(viewer).statusInfo->status;
  // A player who left for a battle still belongs to the lounge while the window is open.
  if (const auto returning = lounge.returnUntil.find(viewer);
      returning != lounge.returnUntil.end()) {
    const double left = returning->second - server.Host().GetClock().Seconds();
    if (left > 0) {
      info->joinedFlg = true;
      info->returnJoinLimitDate =
          static_cast<int>(server.Host().GetClock().UnixSeconds() + static_cast<int64_t>(left));
    }
  }
  if (lounge.ownerId != 0 && server.HasAccount(lounge.ownerId)) {
    info->hostUserName = server.AccountOf(lounge.ownerId).User().name;
  }
  return info;
}

void GetAvailablePublicRoom(const Call& call, const ReqGetAvailablePublicRoom&,
                            ResGetAvailablePublicRoom& answer) {
  for (const auto& [roomId, lounge] : LoungesOf(call).All()) {
    if (lounge.type == ChatType::CHAT_TYPE_PUBLIC && lounge.SeatedCount() < lounge.capacity) {
      answer.chatRoomList.push_back(InfoOf(lounge, call.userId, call.server));
    }
  }
}

bool IsListedPrivate(const Lounge& lounge) {
  return lounge.type == ChatType::CHAT_TYPE_PRIVATE && lounge.ownerId != 0;
}

// Pages of the custom lounges: on the first page all that the player belongs to; then those the
// player is invited to, by `requestInvitedIndex`; then the others by ascending id after
// `requestSeq`. A negative next cursor ends the list.
void GetChatRoomList(const Call& call, const ReqGetChatRoomList& request,
                     ResGetChatRoomList& answer) {
  const Relations& relations = call.Me().State<Relations>();
  Lounges& lounges = LoungesOf(call);
  const int viewer = call.userId;
  const auto shown = [&](const Lounge& lounge) {
    return IsListedPrivate(lounge) &&
           (!request.isFollowHostOnly || relations.follows.contains(lounge.ownerId));
  };
  const auto isMine = [&](const Lounge& lounge) {
    const auto returning = lounge.returnUntil.find(viewer);
    return lounge.IsSeated(viewer) ||
           (returning != lounge.returnUntil.end() && returning->second > lounges.Now());
  };
  const auto isInvited = [&](const Lounge& lounge) {
    return !isMine(lounge) && lounge.invited.contains(viewer);
  };
  const bool isFirst = request.requestSeq == 0 && request.requestInvitedIndex == 0;
  if (isFirst) {
    for (const auto& [roomId, lounge] : lounges.All()) {
      if (shown(lounge) && isMine(lounge)) {
        answer.chatRoomList.push_back(InfoOf(lounge, viewer, call.server));
      }
    }
  }
  int room = kPageSize;
  int invitedIndex = 0;
  answer.nextRequestInvitedIndex = request.requestInvitedIndex;
  for (const auto& [roomId, lounge] : lounges.All()) {
    if (!shown(lounge) || !isInvited(lounge)) continue;
    if (invitedIndex++ < request.requestInvitedIndex) continue;
    if (room == 0) break;
    answer.chatRoomList.push_back(InfoOf(lounge, viewer, call.server));
    answer.nextRequestInvitedIndex = invitedIndex;
    --room;
  }
  answer.nextRequestSeq = request.requestSeq;
  bool hasMore = false;
  for (const auto& [roomId, lounge] : lounges.All()) {
    if (roomId <= request.requestSeq || !shown(lounge) || isMine(lounge) || isInvited(lounge)) {
      continue;
    }
    if (room == 0) {
      hasMore = true;
      break;
    }
    answer.chatRoomList.push_back(InfoOf(lounge, viewer, call.server));
    answer.nextRequestSeq = roomId;
    --room;
  }
  const bool invitedLeft = answer.nextRequestInvitedIndex < invitedIndex;
  if (!hasMore && !invitedLeft) answer.nextRequestSeq = -1;
}

void CreateChatRoom(const Call& call, const ReqCreateChatRoom& request, ResCreateChatRoom& answer) {
  Require(call.Me().IsPrime());
  Require(request.type == ChatType::CHAT_TYPE_PRIVATE);
  Require(PassesWordCheck(call.server, request.roomName) &&
          FitsLoungeForm(call.server, request.roomName) &&
          !HasControlCharacters(request.roomName, Lines::One));
  Require(IsLoungePassword(request.password));
  Require(request.joinMax >= kMinCapacity && request.joinMax <= kMaxCapacity);
  Require(call.server.Tables().Find(&LoungeStageRow::id, request.bgId) != nullptr);
  Lounges& lounges = LoungesOf(call);
  Require(lounges.OwnedBy(call.userId) < Lounges::kMostOwnedLounges,
          packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  LoungeMakers& makers = call.server.Host().Get<LoungeMakers>();
  Require(makers.MayMake(call.peer.Address(), call.userId),
          packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  const int serverId =
      lounges.All().size() % 2 == 0 ? Lounges::kFirstServerId : Lounges::kSecondServerId;
  const Lounge& lounge = lounges.Create(
      ChatType::CHAT_TYPE_PRIVATE, serverId, call.userId, request.roomName, request.password,
      request.joinMax, {.stageId = request.bgId, .bgmId = request.bgmId}, request.attrId);
  makers.Made(lounge.roomId, call.peer.Address(), call.userId);
  answer.roomId = lounge.roomId;
  answer.serverInfo = MakePtr<common::ServerInfo>(
      common::ServerInfo{.type = common::ServerInfo::Type::CHAT_SERVER, .serverId = serverId});
}

// The guild whose timeline carries the user's invitation to the lounge, 0 for the follow timeline.
int GuildOfInvitation(const Lounge& lounge, int userId) {
  const auto found = lounge.invitedByGuild.find(userId);
  return found == lounge.invitedByGuild.end() ? 0 : found->second;
}

// Invitations come from anyone who follows, so only the newest ones are told.
void CheckJoinedChatRoom(const Call& call, const ReqCheckJoinedChatRoom&,
                         ResCheckJoinedChatRoom& answer) {
  std::vector<const Lounge*> invitations;
  for (const auto& [roomId, lounge] : LoungesOf(call).All()) {
    if (lounge.IsSeated(call.userId)) {
      answer.joinedChatRoomList.push_back(InfoOf(lounge, call.userId, call.server));
    } else if (lounge.invited.contains(call.userId)) {
      invitations.push_back(&lounge);
    }
  }
  const size_t from = invitations.size() - std::min(invitations.size(), size_t{kPageSize});
  for (size_t index = from; index < invitations.size(); ++index) {
    const Lounge& lounge = *invitations[index];
    answer.joinedChatRoomList.push_back(InfoOf(lounge, call.userId, call.server));
    answer.invitedInfoList.push_back(
        MakePtr<ResCheckJoinedChatRoom::InviteInfo>(ResCheckJoinedChatRoom::InviteInfo{
            .roomId = lounge.roomId, .inviteGuildId = GuildOfInvitation(lounge, call.userId)}));
  }
}

// Invites the caller's followers to a lounge that the caller is in.
void InviteChatRoom(const Call& call, const ReqInviteChatRoom& request, ResInviteChatRoom&) {
  Lounge* lounge = LoungesOf(call).Find(request.roomId);
  Require(lounge && lounge->IsSeated(call.userId));
  for (const int follower : call.Me().State<Relations>().followers) {
    if (lounge->IsSeated(follower)) continue;
    lounge->invited.insert(follower);
    lounge->invitedByGuild.erase(follower);
  }
}

// The banners change only with the content, so its rows are dated by the server's start.
void GetLoungeBanner(const Call& call, const ReqGetLoungeBanner& request,
                     ResGetLoungeBanner& answer) {
  static const int kPublished = call.server.Now();
  answer.lastUpdate = kPublished;
  if (request.lastUpdateDate < kPublished) {
    answer.loungeBannerJson = RowsToJson(call.server.Tables().Rows<LoungeBannerRow>());
  }
}

const bool kRegistered = Handle(GetAvailablePublicRoom) && Handle(GetChatRoomList) &&
                         Handle(CreateChatRoom) && Handle(CheckJoinedChatRoom) &&
                         Handle(InviteChatRoom) && Handle(GetLoungeBanner);

}  // namespace
}  // namespace varnex::standin
