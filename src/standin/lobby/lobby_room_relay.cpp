/*
 * Opens each datagram, matches it to a lounge and to the member tied to its address, and passes
 * the frame on unchanged to the other joined members that its header addresses. Membership belongs
 * to Lounges, whose events clear the matching entries here; m_rooms adds the tied addresses, the
 * frames awaiting acknowledgement and the times of the last datagrams. Join ties an address,
 * Receive refuses senders without one, and Acknowledge ends the repeating of a guaranteed frame.
 * Tick does the timed work of resending, replacing a silent host and reporting the gone, and
 * returns when it next needs to run.
 */
#include "standin/lobby/lobby_room_relay.h"

#include <limits>

#include "protocol/datagram_body.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/wire_frame.h"

namespace varnex::standin {
namespace {

using lobbydatagram::LbyData;
using lobbydatagram::LbyGame;

// The whole text must be the number: "12x" parses as 12 but uses two of three characters, so it
// gives nothing. Empty or out-of-range text makes stoll throw and ends the same way.
std::optional<int64_t> RoomIdOf(const std::string& text) {
  try {
    size_t used = 0;
    const int64_t roomId = std::stoll(text, &used);
    if (used == text.size()) return roomId;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// What only the server may say.
bool IsServerNotice(const LbyData& data) {
  return data.udpChangeHost || data.udpGameLost || data.udpNotJoined || data.udpResJoinChatRoom;
}

}  // namespace

LobbyRoomRelay::LobbyRoomRelay(Lounges& lounges, SendDatagram send)
    : m_lounges(lounges), m_send(std::move(send)) {
  m_lounges.StatusChanged().Subscribe(
      this, [this](Lounge& lounge, int userId) { OnStatusChanged(lounge, userId); });
  // Closing a lounge drops its tied addresses and waiting frames together, so Tick has nothing
  // left to resend for it.
  m_lounges.Closed().Subscribe(this, [this](int64_t roomId) { m_rooms.erase(roomId); });
  m_lounges.UdpHostChanged().Subscribe(this, [this](Lounge& lounge) {
    NotifyRoom(lounge,
               MakeBody<LbyData>(lobbybattle::UdpChangeHost{.hostId = lounge.udpHostUserId}));
  });
}

void LobbyRoomRelay::Receive(const PeerAddress& from, std::span<const uint8_t> frame, double now) {
  const Ptr<LbyGame> datagram = OpenFrame<LbyGame>(frame);
  if (!datagram || !datagram->header || !datagram->data) return;
  const lobbydatagram::Header& header = *datagram->header;
  const std::optional<int64_t> roomId = RoomIdOf(header.roomId);
  Lounge* lounge = roomId ? m_lounges.Find(*roomId) : nullptr;
  if (!lounge) {
    // The temporary lounge only carries the room id into the reply, which is 0 when the text was
    // no number.
    return Notify(Lounge{.roomId = roomId.value_or(0)}, from, header.senderId,
                  MakeBody<LbyData>(lobbybattle::UdpGameLost{}));
  }
  // Joining comes before the check of the address, because a member who is joining has none tied
  // yet.
  if (datagram->data->udpReqJoinChatRoom) return Join(*lounge, *datagram, from, now);
  Room& room = m_rooms[lounge->roomId];
  const int sender = header.senderId;
  const auto member = room.members.find(sender);
  const bool isTied = member != room.members.end() && member->second.address == from;
  if (!isTied || !lounge->IsJoined(sender)) {
    // Somebody else's address, or a member who has not joined over this one.
    const bool isStranger = std::ranges::none_of(
        room.members, [&](const auto& entry) { return entry.second.address == from; });
    // From an address tied to member 7, a datagram that names joined member 9 as its sender is
    // dropped without a reply. An address tied to nobody, or a sender who has not joined, is told
    // so and can join again.
    if (isStranger || !lounge->IsJoined(sender)) {
      Notify(*lounge, from, sender, MakeBody<LbyData>(lobbybattle::UdpNotJoined{}));
    }
    return;
  }
  // A member speaks for itself alone.
  if (header.userId != sender) return;
  // Both times are set before Relay sorts the datagram, so a heartbeat counts as a sign of life
  // too. They are kept apart because Forget removes the member but leaves the awake time, while a
  // status change may do the reverse.
  member->second.lastHeard = now;
  room.awake[sender] = now;
  Relay(*lounge, room, sender, *datagram, frame, now);
}

void LobbyRoomRelay::Join(Lounge& lounge, const LbyGame& datagram, const PeerAddress& from,
                          double now) {
  const lobbydatagram::Header& header = *datagram.header;
  const int userId = header.senderId;
  // Only the host whose lobby connection joined the member may take its seat.
  const auto seatHost = lounge.seatHosts.find(userId);
  // The host alone is compared, so the datagrams may come from any port of it.
  const bool isFromSeat = seatHost != lounge.seatHosts.end() && seatHost->second == from.host;
  // Id 0 cannot join, since a toId of 0 addresses the whole room.
  if (userId == 0 || header.userId != userId || !lounge.IsJoined(userId) || !isFromSeat) {
    return Notify(lounge, from, userId, MakeBody<LbyData>(lobbybattle::UdpNotJoined{}));
  }
  Room& room = m_rooms[lounge.roomId];
  // One address speaks for one member of a room. A second id from it is ignored, which keeps the
  // lookup by address in Receive unambiguous.
  for (const auto& [other, member] : room.members) {
    if (other != userId && member.address == from) return;
  }
  auto [entry, isNew] = room.members.try_emplace(userId);
  Member& member = entry->second;
  const bool isSilent = now - member.lastHeard >= kSilenceSeconds;
  // A member last heard at 100 keeps its address against another one at 104.9 and loses it at 105.
  // A repeated join from the same address passes at any time and is answered again, which makes up
  // for a lost reply. Frames still waiting stay with the member and go to the new address.
  if (!isNew && member.address != from && !isSilent) return;
  member.address = from;
  member.lastHeard = now;
  room.awake[userId] = now;
  common::LobbyPlayer& seat = lounge.members.at(userId);
  const lobbybattle::UdpReqJoinChatRoom& request = *datagram.data->udpReqJoinChatRoom;
  // Taking the larger value keeps a late or repeated join from setting the seat's counters back.
  seat.packetId = std::max(seat.packetId, request.packetId);
  seat.guaranteePacketId = std::max(seat.guaranteePacketId, request.guaranteePacketId);
  Notify(lounge, from, userId, MakeBody<LbyData>(lobbybattle::UdpResJoinChatRoom{}));
  // The address is tied and the reply sent by now, so if this election raises UdpHostChanged, the
  // newcomer is among those NotifyRoom tells.
  m_lounges.ElectUdpHost(lounge, 0);
}

void LobbyRoomRelay::Relay(Lounge& lounge, Room& room, int sender, const LbyGame& datagram,
                           std::span<const uint8_t> frame, double now) {
  const lobbydatagram::Header& header = *datagram.header;
  const LbyData& data = *datagram.data;
  if (data.udpHeartbeat) return;
  if (data.udpReceived) return Acknowledge(lounge, room, sender, data.udpReceived->packetId);
  // A client's datagram that holds a server notice stops here, so members hear of host changes and
  // lost rooms from this relay alone.
  if (IsServerNotice(data)) return;
  common::LobbyPlayer& seat = lounge.members.at(sender);
  // Guaranteed and plain datagrams are numbered apart. The larger id wins, so one that arrives out
  // of order does not lower the counter.
  int& counter = header.isGuarantee ? seat.guaranteePacketId : seat.packetId;
  counter = std::max(counter, header.packetId);
  for (auto& [userId, member] : room.members) {
    if (userId == sender || !lounge.IsJoined(userId)) continue;
    if (header.toId != 0 && header.toId != userId) continue;
    // The span belongs to the caller, while a guaranteed frame must outlast this call, so the
    // bytes are copied.
    const Bytes copy(frame.begin(), frame.end());
    // Each recipient holds its own entry, so one member's acknowledgement does not stop the
    // repeats to another. The first repeat is due one second from now.
    if (header.isGuarantee)
      Keep(member, header.packetId, {sender, copy, now + kResendSeconds, now});
    m_send(member.address, copy);
  }
}

// An id that is already waiting is replaced, and dropped first so that its bytes are not counted
// twice. The loop then removes the entry with the earliest queuedAt until both bounds hold; the
// lowest id will not do, as ids come from a block per sender. A frame larger than the byte bound
// removes itself as well, which leaves nothing pending and a count of 0.
void LobbyRoomRelay::Keep(Member& member, int packetId, Pending pending) {
  const auto held = member.pending.find(packetId);
  if (held != member.pending.end()) Drop(member, held);
  member.pendingBytes += pending.frame.size();
  member.pending.emplace(packetId, std::move(pending));
  while (member.pending.size() > kMostPending || member.pendingBytes > kMostPendingBytes) {
    Drop(member, std::ranges::min_element(member.pending, {},
                                          [](const auto& entry) { return entry.second.queuedAt; }));
  }
}

void LobbyRoomRelay::Drop(Member& member, std::map<int, Pending>::iterator pending) {
  // The size is taken off while the entry still exists; after the erase the iterator is dead.
  member.pendingBytes -= pending->second.frame.size();
  member.pending.erase(pending);
}

// Members draw their guaranteed ids from blocks of their own, so an id names its sender too.
void LobbyRoomRelay::Acknowledge(Lounge& lounge, Room& room, int byUserId, int packetId) {
  // Receive has already found this member in the room, so at() does not throw.
  Member& member = room.members.at(byUserId);
  const auto pending = member.pending.find(packetId);
  if (pending == member.pending.end()) return;
  // The sender is looked up before Drop, which destroys the entry that holds its id.
  const auto sender = room.members.find(pending->second.senderId);
  Drop(member, pending);
  if (sender == room.members.end()) return;
  LbyGame ack{.header = MakePtr<lobbydatagram::Header>(
                  lobbydatagram::Header{.roomId = std::to_string(lounge.roomId),
                                        .userId = byUserId,
                                        .toId = sender->first,
                                        .serverId = lounge.serverId}),
              .data = MakeBody<LbyData>(lobbybattle::UdpReceived{.packetId = packetId})};
  m_send(sender->second.address, SealFrame(ack));
}

// Gives infinity when nothing waits. A frame queued at 10 with a limit of 20 is repeated at 11, 12
// and so on up to 30, and given up at 31, provided Tick runs at those times.
double LobbyRoomRelay::Tick(double now) {
  double due = std::numeric_limits<double>::infinity();
  for (auto& [roomId, room] : m_rooms) {
    Lounge* lounge = m_lounges.Find(roomId);
    if (!lounge) continue;
    for (auto& [userId, member] : room.members) {
      for (auto pending = member.pending.begin(); pending != member.pending.end();) {
        Pending& waiting = pending->second;
        if (now >= waiting.nextSend && waiting.resends >= m_resendLimit) {
          // The iterator moves on before the entry is erased; erasing from a map leaves its other
          // iterators valid.
          Drop(member, pending++);
          continue;
        }
        if (now >= waiting.nextSend) {
          waiting.nextSend = now + kResendSeconds;
          ++waiting.resends;
          m_send(member.address, waiting.frame);
        }
        due = std::min(due, waiting.nextSend);
        ++pending;
      }
    }
    const auto host = room.members.find(lounge->udpHostUserId);
    if (host != room.members.end() && now - host->second.lastHeard > kSilenceSeconds) {
      // The handler of UdpHostChanged in this class reads m_rooms without altering it, so the walk
      // can go on. Being due at once makes the next tick look at whoever is host then.
      m_lounges.ElectUdpHost(*lounge, lounge->udpHostUserId);
      due = std::min(due, now);
    } else if (host != room.members.end()) {
      due = std::min(due, host->second.lastHeard + kSilenceSeconds);
    }
  }
  return std::min(due, SendOutSilent(now));
}

// The bound is strict: a member last heard at 100 is still there at 110 and gone just after.
// Members who have sent no datagram since their last status change have no entry and are not
// judged.
double LobbyRoomRelay::SendOutSilent(double now) {
  double due = std::numeric_limits<double>::infinity();
  std::vector<std::pair<int64_t, int>> gone;
  for (const auto& [roomId, room] : m_rooms) {
    for (const auto& [userId, since] : room.awake) {
      if (now - since > kGoneSeconds) {
        gone.emplace_back(roomId, userId);
      } else {
        due = std::min(due, since + kGoneSeconds);
      }
    }
  }
  // Sending one out changes the rooms, so it comes after the walk.
  for (const auto& [roomId, userId] : gone) {
    Lounge* lounge = m_lounges.Find(roomId);
    if (lounge && lounge->IsJoined(userId)) {
      m_lounges.FellSilent().Emit(*lounge, userId);
    } else {
      // Nobody is told here; the stale entry is removed so that later ticks do not collect it
      // again.
      m_rooms[roomId].awake.erase(userId);
    }
  }
  return due;
}

// The waiting frames go with the member, but its awake time stays. Unless it joins again, its
// datagrams are answered with UdpNotJoined and it is still sent out once that time runs out.
void LobbyRoomRelay::Forget(int64_t roomId, int userId) {
  const auto room = m_rooms.find(roomId);
  if (room != m_rooms.end()) room->second.members.erase(userId);
}

size_t LobbyRoomRelay::PendingFor(int64_t roomId, int userId) const {
  const auto room = m_rooms.find(roomId);
  if (room == m_rooms.end()) return 0;
  const auto member = room->second.members.find(userId);
  return member == room->second.members.end() ? 0 : member->second.pending.size();
}

size_t LobbyRoomRelay::PendingBytesFor(int64_t roomId, int userId) const {
  const auto room = m_rooms.find(roomId);
  if (room == m_rooms.end()) return 0;
  const auto member = room->second.members.find(userId);
  return member == room->second.members.end() ? 0 : member->second.pendingBytes;
}

// A notice is sent once and enters no pending list, so it is neither repeated nor acknowledged.
void LobbyRoomRelay::Notify(const Lounge& lounge, const PeerAddress& to, int toId,
                            Ptr<LbyData> data) {
  LbyGame notice{
      .header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{
          .roomId = std::to_string(lounge.roomId), .toId = toId, .serverId = lounge.serverId}),
      .data = std::move(data)};
  m_send(to, SealFrame(notice));
}

void LobbyRoomRelay::NotifyRoom(Lounge& lounge, const Ptr<LbyData>& data) {
  const auto room = m_rooms.find(lounge.roomId);
  if (room == m_rooms.end()) return;
  for (const auto& [userId, member] : room->second.members) {
    if (lounge.IsJoined(userId)) Notify(lounge, member.address, userId, data);
  }
}

void LobbyRoomRelay::OnStatusChanged(Lounge& lounge, int userId) {
  const auto room = m_rooms.find(lounge.roomId);
  if (room == m_rooms.end()) return;
  // A member is watched from its first datagram of each stay on: before it, the client may still
  // be loading the lounge.
  room->second.awake.erase(userId);
  // Whoever is no longer joined also loses its address and waiting frames, and has to join anew.
  if (!lounge.IsJoined(userId)) room->second.members.erase(userId);
}

}  // namespace varnex::standin
