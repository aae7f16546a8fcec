// A lounge's battle gates: entering and leaving them, the holder's fix and completion, the side
// reports and the lounge name, and the time limit of a gate held without a fix.

#include "protocol/lobbymessage/adapter.h"
#include "protocol/serializer.h"
#include "standin/game/limits.h"
#include "standin/lobby/lobby_server.h"

namespace varnex::standin {
namespace {

using namespace lobbymessage;
using Call = LobbyServer::Call;
using common::LobbyAdapterJoinType;
using common::LobbyAdapterStatus;
using common::LobbyAdapterType;
using common::LobbyPlayerStatus;
using common::LobbyPlayerStatusInfo;
using common::LobbyPlayerStatusReason;
using enum lobbypacket::Result;

// A holder who fixes nothing in this time is sent out of the lounge.
constexpr double kHoldSeconds = 180;

using Changes = std::vector<Ptr<LobbyPlayerStatusInfo>>;

// Gives the live record, not a copy, so a change through it counts at once for AtGate and later
// commands. The user must be in lounge.members: at() throws for an id that is not there.
LobbyPlayerStatusInfo& StatusOf(Lounge& lounge, int userId) {
  return *lounge.members.at(userId).statusInfo;
}

// The members who stand at the gate, in the order they came to the lounge.
std::vector<int> AtGate(const Lounge& lounge, int adapterId) {
  std::vector<int> ids;
  // Only joined members are looked at, so one who has left the lounge no longer counts here, even
  // while its entry stays in lounge.members.
  for (const int userId : lounge.JoinedIds()) {
    const LobbyPlayerStatusInfo& status = *lounge.members.at(userId).statusInfo;
    if (status.adapterId == adapterId &&
        status.adapterStatus != LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE) {
      ids.push_back(userId);
    }
  }
  return ids;
}

// Away from every gate, with the reason the server gives.
void ClearGate(LobbyPlayerStatusInfo& status, LobbyPlayerStatusReason reason) {
  // Fields not named here fall back to their defaults, so the gate id, the host flag, the join
  // type and the password all go. Only the user id and the lounge status are carried over.
  status = {.userId = status.userId, .status = status.status, .statusReason = reason};
}

// A guest of a fixed gate joins its room.
void JoinFixed(LobbyPlayerStatusInfo& status, int adapterId, const LoungeGate& gate) {
  // Copies what the gate holds at this moment; a later change of the gate must be written to the
  // records too, as ChangeInfo does. The password and adapterJoinType are left as they were.
  status.adapterStatus = LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN;
  status.adapterId = adapterId;
  status.adapterType = gate.type;
  status.createRoomId = gate.createRoomId;
  status.serverId = gate.serverId;
  status.capacity = gate.capacity;
  status.createRoomName = gate.createRoomName;
  status.isAdapterHost = false;
  status.statusReason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE;
}

// The records as others hear of them: a lounge's password only reaches its own members.
void Tell(LobbyServer& server, Lounge& lounge, const Changes& changes, int except) {
  if (changes.empty()) return;
  server.BroadcastEach(
      lounge,
      [&lounge, &changes](int userId) {
        // The gate where the recipient stands now, not where it stood when the change was
        // recorded.
        const int gate = lounge.members.at(userId).statusInfo->adapterId;
        auto push = MakePtr<PshUpdatePlayerStatus>();
        for (const Ptr<LobbyPlayerStatusInfo>& change : changes) {
          // Each recipient gets copies of its own, because the password is cleared for some and
          // not for others.
          auto copy = VnxSerializer::DeepCopy(*change);
          // A recipient at gate 3 keeps the password in a record of gate 3 and gets it emptied in
          // one of gate 5. Id 0 means no gate, so two members at no gate must not pass as sharing
          // one; hence the second test.
          if (gate != change->adapterId || gate == 0) copy->password.clear();
          push->playerStatusInfoList.push_back(copy);
        }
        auto rpc = MakePtr<lobbypacket::LbyRpc>();
        rpc->Set(push);
        return rpc;
      },
      except);
}

// Freezes the record as it is now. Take it after the last change to the record, since later
// changes do not reach the copy.
Ptr<LobbyPlayerStatusInfo> Snapshot(Lounge& lounge, int userId) {
  return VnxSerializer::DeepCopy(StatusOf(lounge, userId));
}

// The others at a gate whose holder went: out, so that entrants may ask again.
void HolderLeft(Lounge& lounge, int adapterId, Changes& changes) {
  lounge.gates.erase(adapterId);
  // AtGate reads the members' records and not lounge.gates, so it still finds them after the erase
  // above. It returns a list of its own, which clearing the records does not disturb.
  for (const int userId : AtGate(lounge, adapterId)) {
    ClearGate(StatusOf(lounge, userId),
              LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_HOST_LEAVE);
    changes.push_back(Snapshot(lounge, userId));
  }
}

// Takes the member away from the gate it stands at, if any.
void LeaveGateOf(Lounge& lounge, int userId, Changes& changes) {
  LobbyPlayerStatusInfo& status = StatusOf(lounge, userId);
  // Kept before ClearGate resets it, as the gate is looked up by this id below.
  const int adapterId = status.adapterId;
  if (adapterId == 0 && status.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE) {
    return;
  }
  ClearGate(status, LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE);
  changes.push_back(Snapshot(lounge, userId));
  const auto gate = lounge.gates.find(adapterId);
  if (gate == lounge.gates.end()) return;
  // The holder takes the gate with it, fixed or not. The holder's own record is already cleared,
  // so HolderLeft does not record it a second time.
  if (gate->second.holderId == userId) return HolderLeft(lounge, adapterId, changes);
  // When a guest or entrant goes, the gate stays for those still there and ends with the last of
  // them.
  if (AtGate(lounge, adapterId).empty()) lounge.gates.erase(gate);
}

// A reserved seat is not enough for the gate commands: the player must have joined the lounge.
Lounge& JoinedLounge(const Call& call, int64_t roomId) {
  Lounge& lounge = call.server.LoungeOf(call, roomId);
  Require(lounge.IsJoined(call.userId), ERROR_CHATROOM_NOT_JOIN);
  return lounge;
}

void EnterAdapter(const Call& call, const ReqEnterAdapter& request, ResEnterAdapter& answer) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  Require(request.adapterId > 0 &&
              (request.lobbyAdapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT ||
               request.lobbyAdapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE),
          ERROR_BAD_PARAMERTER);
  Changes changes;
  LobbyPlayerStatusInfo& own = StatusOf(lounge, call.userId);
  // Changing gates records the caller twice, first as cleared and then as it stands at the new
  // gate. The reference `own` stays good, since the record is overwritten in place.
  if (own.adapterId != request.adapterId) LeaveGateOf(lounge, call.userId, changes);
  // Read after the leave above, so it is true only for one who already holds or has joined this
  // same gate. Such a request changes nothing and is answered with an empty list, while an entrant
  // may ask again.
  const bool isHolding = own.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE ||
                         own.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN ||
                         own.adapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_COMPLETE;
  if (!isHolding) {
    const auto found = lounge.gates.find(request.adapterId);
    LoungeGate* gate = found == lounge.gates.end() ? nullptr : &found->second;
    own.adapterId = request.adapterId;
    own.statusReason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE;
    // With true, asks whether the caller blocks someone at the gate; with false, whether someone
    // there blocks the caller. The caller's own block is tried first, so BLOCK is the reason given
    // when both hold.
    const auto blockAt = [&](bool isOwnBlock) {
      for (const int userId : AtGate(lounge, request.adapterId)) {
        // An entrant who asks again is itself in the list.
        if (userId == call.userId) continue;
        const Lounges& rooms = call.server.Rooms();
        if (isOwnBlock ? rooms.Blocks(lounge.roomId, call.userId, userId)
                       : rooms.Blocks(lounge.roomId, userId, call.userId)) {
          return true;
        }
      }
      return false;
    };
    if (blockAt(true)) {
      ClearGate(own, LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCK);
    } else if (blockAt(false)) {
      ClearGate(own, LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_BLOCKED);
    } else if (gate && gate->IsFixed()) {
      // A newcomer's adapterStatus is still NONE here, so it is not in the count. With a capacity
      // of 4, three at the gate let it in and four turn it away.
      if (std::ssize(AtGate(lounge, request.adapterId)) >= gate->capacity) {
        ClearGate(own, LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_CAPACITY_OVER);
      } else {
        JoinFixed(own, request.adapterId, *gate);
      }
    } else if ((!gate || gate->holderId == 0 || gate->holderId == call.userId) &&
               request.lobbyAdapterStatus == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE) {
      // Starts a new record, and with it the time that ExpireHeldGates measures. Asking to hold a
      // gate that another holds, not yet fixed, ends in the branch below, as an entrant.
      lounge.gates[request.adapterId] = {.holderId = call.userId,
                                         .heldSince = call.server.Rooms().Now()};
      own.adapterStatus = LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE;
      own.adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
      own.isAdapterHost = true;
    } else {
      // An entrant may come before any holder. The gate then has holderId 0, which leaves it open
      // to the next member who asks to hold it.
      if (!gate) lounge.gates[request.adapterId] = {};
      own.adapterStatus = LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT;
      own.adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
      own.isAdapterHost = false;
    }
    // Recorded when the caller was turned away as well, so that the answer carries the reason.
    changes.push_back(Snapshot(lounge, call.userId));
  }
  // The caller learns of the changes from its answer, which is why Tell is given its id as the
  // exception.
  answer.statusInfoList = changes;
  Tell(call.server, lounge, changes, call.userId);
}

void LeaveAdapter(const Call& call, const ReqLeaveAdapter& request, ResLeaveAdapter& answer) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  Changes changes;
  // A request that names a gate the caller does not stand at is no error: nothing changes and the
  // answer is empty.
  if (StatusOf(lounge, call.userId).adapterId == request.adapterId) {
    LeaveGateOf(lounge, call.userId, changes);
  }
  answer.statusInfoList = changes;
  Tell(call.server, lounge, changes, call.userId);
}

// A gate that does not exist and one held by someone else are refused alike. The reference is good
// only until the gate is erased from lounge.gates.
LoungeGate& HeldGate(Lounge& lounge, const Call& call, int adapterId) {
  const auto gate = lounge.gates.find(adapterId);
  Require(gate != lounge.gates.end() && gate->second.holderId == call.userId,
          ERROR_CHATROOM_PERMISSION);
  return gate->second;
}

// A lounge made at a gate is named in the lounge form, which runs the word check on the name; the
// other kinds of gate carry none.
void FixAdapter(const Call& call, const ReqFixAdapter& request, ResFixAdapter& answer) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  LoungeGate& gate = HeldGate(lounge, call, request.adapterId);
  Require(request.adapterType != LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN &&
              request.capacity > 0 && FitsLoungeForm(call.server.Game(), request.createRoomName) &&
              !HasControlCharacters(request.createRoomName, Lines::One) &&
              (request.createRoomName.empty() ||
               PassesWordCheck(call.server.Game(), request.createRoomName)),
          ERROR_BAD_PARAMERTER);
  // The gate is filled in before any record, because JoinFixed copies from it, here and for guests
  // who enter later.
  gate.type = request.adapterType;
  gate.createRoomId = request.createRoomId;
  gate.serverId = request.serverId;
  gate.capacity = request.capacity;
  gate.createRoomName = request.createRoomName;
  Changes changes;
  LobbyPlayerStatusInfo& own = StatusOf(lounge, call.userId);
  JoinFixed(own, request.adapterId, gate);
  // Must follow JoinFixed, which marks everyone as a guest.
  own.isAdapterHost = true;
  own.adapterJoinType = request.adapterJoinType;
  changes.push_back(Snapshot(lounge, call.userId));
  // The holder takes the first place. With a capacity of 2 and two entrants, the one earlier in
  // the lounge joins and brings the count to 2; the other is cleared with CAPACITY_OVER.
  int joined = 1;
  for (const int userId : AtGate(lounge, request.adapterId)) {
    LobbyPlayerStatusInfo& status = StatusOf(lounge, userId);
    if (userId == call.userId ||
        status.adapterStatus != LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT) {
      continue;
    }
    if (joined < gate.capacity) {
      JoinFixed(status, request.adapterId, gate);
      ++joined;
    } else {
      ClearGate(status, LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_CAPACITY_OVER);
    }
    changes.push_back(Snapshot(lounge, userId));
  }
  answer.statusInfoList = changes;
  Tell(call.server, lounge, changes, call.userId);
}

// The room is formed. At a lounge's gate its host stays to make the lounge, and the password
// reaches only the gate's members.
void CompleteAdapter(const Call& call, const ReqCompleteAdapter& request, ResCompleteAdapter&) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  LoungeGate& gate = HeldGate(lounge, call, request.adapterId);
  // A lounge's password has four digits, or there is none.
  Require(gate.IsFixed() && IsLoungePassword(request.password), ERROR_BAD_PARAMERTER);
  const bool isLounge = gate.type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM;
  // Stored on the gate too, so that a guest who enters afterwards gets the new room and server
  // from JoinFixed.
  gate.createRoomId = request.createRoomId;
  gate.serverId = request.serverId;
  Changes changes;
  for (const int userId : AtGate(lounge, request.adapterId)) {
    LobbyPlayerStatusInfo& status = StatusOf(lounge, userId);
    // Members already complete are passed over, so a repeated request does not record them again.
    if (status.adapterStatus != LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN) continue;
    if (isLounge && userId == call.userId) continue;
    status.adapterStatus = LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_COMPLETE;
    status.createRoomId = request.createRoomId;
    status.serverId = request.serverId;
    if (isLounge) status.password = request.password;
    changes.push_back(Snapshot(lounge, userId));
  }
  // No one is excepted, since this answer carries no records: the caller hears through the push
  // like the others.
  Tell(call.server, lounge, changes, 0);
}

void ChangeJoinType(const Call& call, const ReqChangeAdapterJoinType& request,
                    ResChangeAdapterJoinType&) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  LobbyPlayerStatusInfo& own = StatusOf(lounge, call.userId);
  // Without the test for a positive id, a member at no gate could name gate 0 and match.
  Require(request.adapterId > 0 && own.adapterId == request.adapterId, ERROR_BAD_PARAMERTER);
  if (own.adapterJoinType == request.adapterJoinType) return;
  own.adapterJoinType = request.adapterJoinType;
  Tell(call.server, lounge, {Snapshot(lounge, call.userId)}, call.userId);
}

void ChangeInfo(const Call& call, const ReqChangeAdapterInfo& request, ResChangeAdapterInfo&) {
  Lounge& lounge = JoinedLounge(call, request.roomId);
  LoungeGate& gate = HeldGate(lounge, call, request.adapterId);
  Require(gate.type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM &&
              PassesWordCheck(call.server.Game(), request.createRoomName) &&
              FitsLoungeForm(call.server.Game(), request.createRoomName) &&
              !HasControlCharacters(request.createRoomName, Lines::One),
          ERROR_BAD_PARAMERTER);
  gate.createRoomName = request.createRoomName;
  Changes changes;
  // The name is held both by the gate and by each record that JoinFixed filled, so both are
  // changed together.
  for (const int userId : AtGate(lounge, request.adapterId)) {
    StatusOf(lounge, userId).createRoomName = request.createRoomName;
    changes.push_back(Snapshot(lounge, userId));
  }
  Tell(call.server, lounge, changes, call.userId);
}

// Keeps the gates in step with the lounge: a member who leaves it leaves its gate, and a holder
// who fixes nothing in time is sent out.
class GateKeeper : public Service {
 public:
  explicit GateKeeper(Standin& standin) : m_server(standin.Get<LobbyServer>()) {
    m_server.Rooms().StatusChanged().Subscribe(
        this, [this](Lounge& lounge, int userId) { OnStatusChanged(lounge, userId); });
    standin.GetClock().OnTick(this, [this](Clock::Due& due) { ExpireHeldGates(due); });
  }

 private:
  void OnStatusChanged(Lounge& lounge, int userId) {
    // Joining raises this signal as well and needs nothing here.
    if (lounge.IsJoined(userId)) return;
    // Those who leave for the gate's battle all go; the gate ends with the last of them.
    const bool toBattle = StatusOf(lounge, userId).statusReason ==
                          LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_BATTLE;
    Changes changes;
    // Every gate is looked through, because Leave and Kick overwrite the member's record before
    // they raise the signal, and its gate id is gone by then.
    for (auto gate = lounge.gates.begin(); gate != lounge.gates.end();) {
      // Copied out of the entry, as HolderLeft erases it and still needs the id afterwards.
      const int adapterId = gate->first;
      if (gate->second.holderId == userId && !toBattle) {
        // Step on first: HolderLeft erases this gate, and an iterator to an erased entry cannot be
        // advanced.
        ++gate;
        HolderLeft(lounge, adapterId, changes);
        continue;
      }
      gate = AtGate(lounge, adapterId).empty() ? lounge.gates.erase(gate) : std::next(gate);
    }
    Tell(m_server, lounge, changes, 0);
  }

  void ExpireHeldGates(Clock::Due& due) {
    const double now = m_server.Rooms().Now();
    for (auto& [roomId, lounge] : m_server.Rooms().All()) {
      for (auto& [adapterId, gate] : lounge.gates) {
        // The limit concerns only a gate that has a holder, is not yet fixed and whose holder is
        // still in the lounge.
        if (gate.holderId == 0 || gate.IsFixed() || !lounge.IsJoined(gate.holderId)) continue;
        // A gate held since 1000 is left alone at 1100 and named as due at 1180; at 1180 the
        // difference is no longer below the limit and the holder goes.
        if (now - gate.heldSince < kHoldSeconds) {
          due.At(gate.heldSince + kHoldSeconds);
          continue;
        }
        due.Next();
        m_server.SendOut(lounge, gate.holderId,
                         LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_ADAPTER_TIME_LIMIT);
        // Sending the holder out can bring OnStatusChanged to erase from the very gates walked
        // here, so the loop must not go on. Other gates of this lounge wait for a later pass.
        break;
      }
    }
  }

  LobbyServer& m_server;
};

// Registration happens as this constant is initialised. The chain stops at the first part that
// yields false, and a new command of this kind has to be added to it.
const bool kRegistered = HandleLobby(EnterAdapter) && HandleLobby(LeaveAdapter) &&
                         HandleLobby(FixAdapter) && HandleLobby(CompleteAdapter) &&
                         HandleLobby(ChangeJoinType) && HandleLobby(ChangeInfo) &&
                         RegisterService<GateKeeper>();

}  // namespace
}  // namespace varnex::standin
