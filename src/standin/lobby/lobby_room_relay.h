#pragma once

#include <map>
#include <span>

#include "protocol/lobbydatagram/lby_game.h"
#include "standin/lobby/lounges.h"
#include "standin/udp/peer_address.h"

namespace varnex::standin {

// The lobby-room server without its sockets. It admits the members that the lobby server has
// joined, ties each to the address it joined from, and relays their datagrams to the others,
// repeating guaranteed ones to each until that member acknowledges them. It alone speaks of host
// changes and lost rooms.
class LobbyRoomRelay : private Owner {
 public:
  static constexpr double kResendSeconds = 1.0;
  // A host silent this long hands over; a silent member's address may be taken over.
  static constexpr double kSilenceSeconds = 5.0;
  // A client sends a heartbeat each second and gives the room up after ten silent ones; a member
  // silent that long has gone.
  static constexpr double kGoneSeconds = 10.0;
  // What waits for one member's acknowledgement: past either bound the oldest goes, as it does
  // once it has been resent as often as the lounge's rules let a client resend.
  static constexpr size_t kMostPending = 256;
  static constexpr size_t kMostPendingBytes = 1 << 20;
  static constexpr int kDefaultResends = 20;

  LobbyRoomRelay(Lounges& lounges, SendDatagram send);

  void Receive(const PeerAddress& from, std::span<const uint8_t> frame, double now);
  // Resends and elects what is due, and gives the time of the next thing due.
  double Tick(double now);

  // How often a guaranteed datagram is resent before it is given up ("PACKET_RESEND_TIMES_LIMIT").
  void SetResendLimit(int resends) { m_resendLimit = resends; }

  // Unties a member from its address, as a server that restarted would have.
  void Forget(int64_t roomId, int userId);
  // Guaranteed datagrams not yet acknowledged by that member.
  size_t PendingFor(int64_t roomId, int userId) const;
  size_t PendingBytesFor(int64_t roomId, int userId) const;

 private:
  struct Pending {
    int senderId = 0;
    Bytes frame;
    double nextSend = 0;
    double queuedAt = 0;
    int resends = 0;
  };
  struct Member {
    PeerAddress address;
    double lastHeard = 0;
    std::map<int, Pending> pending;
    size_t pendingBytes = 0;
  };
  struct Room {
    std::map<int, Member> members;
    // When each joined member that speaks over datagrams last did.
    std::map<int, double> awake;
  };

  void Join(Lounge& lounge, const lobbydatagram::LbyGame& datagram, const PeerAddress& from,
            double now);
  void Relay(Lounge& lounge, Room& room, int sender, const lobbydatagram::LbyGame& datagram,
             std::span<const uint8_t> frame, double now);
  static void Keep(Member& member, int packetId, Pending pending);
  static void Drop(Member& member, std::map<int, Pending>::iterator pending);
  void Acknowledge(Lounge& lounge, Room& room, int byUserId, int packetId);
  void Notify(const Lounge& lounge, const PeerAddress& to, int toId,
              Ptr<lobbydatagram::LbyData> data);
  void NotifyRoom(Lounge& lounge, const Ptr<lobbydatagram::LbyData>& data);
  void OnStatusChanged(Lounge& lounge, int userId);
  // Gives the time when the next awake member falls silent.
  double SendOutSilent(double now);

  Lounges& m_lounges;
  SendDatagram m_send;
  std::map<int64_t, Room> m_rooms;
  int m_resendLimit = kDefaultResends;
};

}  // namespace varnex::standin
