#include "standin/game/sessions.h"

#include <deque>
#include <list>

#include "engine/base/hash.h"
#include "protocol/codec/byte_reader.h"
#include "protocol/lc_aes.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/platform_ticket.h"
#include "protocol/wire_frame.h"

namespace varnex::standin::Sessions {
namespace {

using enum packet::Result;

constexpr size_t kTicketLength = 32;
constexpr int64_t kTicketLifeSeconds = 24 * 60 * 60;

struct Members {
  static constexpr const char* kKind = "members";
  auto Fields() { return std::tie(userIds, formerAuthenticatedFrom); }

  std::map<std::string, int> userIds;
  // Where members authenticated, as stores from before `Authentications` keep it; read no more.
  std::map<std::string, std::string> formerAuthenticatedFrom;
};

// The members who have authenticated and not yet signed up, with the addresses that each
// authenticated from: the newest few from each address, since a client signs up right after it
// authenticates, for as long as a ticket lasts, and from the addresses that authenticated last. A
// member's authentication from one address leaves that from another as it was, so that nobody who
// authenticates the same number elsewhere voids a sign-up that waits. They are not stored, so that
// made-up member numbers, which any connection may authenticate, cost nothing to the store's
// documents, and however many addresses authenticate they hold some megabytes at most.
class Authentications : public Service {
 public:
  static constexpr size_t kMostPerAddress = 30;
  static constexpr size_t kMostAddresses = 500;
  static constexpr double kLifeSeconds = kTicketLifeSeconds;

  explicit Authentications(Standin& standin) : m_clock(standin.GetClock()) {}

  void Note(const std::string& member, const std::string& address) {
    const double now = m_clock.Seconds();
    Drop({member, address});
    m_noted[{member, address}] = now;
    auto [at, isNew] = m_addresses.try_emplace(address);
    if (!isNew) m_order.erase(at->second.place);
    at->second.place = m_order.insert(m_order.end(), address);
    std::deque<std::string>& fromHere = at->second.members;
    fromHere.push_back(member);
    if (fromHere.size() > kMostPerAddress) Drop({fromHere.front(), address});
    // The address that authenticated least recently goes first, once there are too many or its
    // newest authentication has outlived its use.
    while (!m_order.empty() &&
           (m_addresses.size() > kMostAddresses || IsOver(m_order.front(), now))) {
      const std::string oldest = m_order.front();
      ForgetAddress(oldest);
    }
  }
  bool IsFrom(const std::string& member, const std::string& address) const {
    const auto found = m_noted.find({member, address});
    return found != m_noted.end() && m_clock.Seconds() < found->second + kLifeSeconds;
  }
  // From every address.
  void Forget(const std::string& member) {
    for (const Noting& noting : NotingsOf(member)) Drop(noting);
  }
  // From every address but that one.
  void ForgetElsewhere(const std::string& member, const std::string& address) {
    for (const Noting& noting : NotingsOf(member)) {
      if (noting.second != address) Drop(noting);
    }
  }

 private:
  // A member and the address that it authenticated from.
  using Noting = std::pair<std::string, std::string>;
  struct Address {
    // Oldest first.
    std::deque<std::string> members;
    std::list<std::string>::iterator place;
  };

  std::vector<Noting> NotingsOf(const std::string& member) const {
    std::vector<Noting> notings;
    for (auto at = m_noted.lower_bound({member, ""});
         at != m_noted.end() && at->first.first == member; ++at) {
      notings.push_back(at->first);
    }
    return notings;
  }
  void Drop(const Noting& noting) {
    if (m_noted.erase(noting) == 0) return;
    const auto from = m_addresses.find(noting.second);
    std::erase(from->second.members, noting.first);
    if (from->second.members.empty()) {
      m_order.erase(from->second.place);
      m_addresses.erase(from);
    }
  }
  bool IsOver(const std::string& address, double now) const {
    return now >= m_noted.at({m_addresses.at(address).members.back(), address}) + kLifeSeconds;
  }
  void ForgetAddress(const std::string& address) {
    const std::deque<std::string> members = m_addresses.at(address).members;
    for (const std::string& member : members) Drop({member, address});
  }

  Clock& m_clock;
  // When each was noted.
  std::map<Noting, double> m_noted;
  std::map<std::string, Address> m_addresses;
  // The addresses, the one that authenticated least recently first.
  std::list<std::string> m_order;
};

const bool kRegistered = RegisterService<Authentications>();

struct Ticket {
  static constexpr const char* kKind = "ticket";
  auto Fields() { return std::tie(digest, expiresAt, mustReload, device); }

  std::string digest;
  int64_t expiresAt = 0;
  // The account changed behind the game's back; its session ends, and the game signs in anew.
  bool mustReload = false;
  // The device that the ticket was given to, as DeviceMark tells it.
  std::string device;
};

Members& AllMembers(GameServer& server) { return server.GetStore().Get<Members>(); }

}  // namespace

int UserIdOf(GameServer& server, const std::string& member) {
  const std::map<std::string, int>& userIds = AllMembers(server).userIds;
  return userIds.contains(member) ? userIds.at(member) : 0;
}

void Assign(const Account& account, const std::string& member) {
  GameServer& server = account.Server();
  const std::string former = std::exchange(account.User().sno, member);
  AllMembers(server).userIds.erase(former);
  const int replaced = std::exchange(AllMembers(server).userIds[member], account.Id());
  if (replaced != 0) server.AccountOf(replaced).User().sno.clear();
}

void NoteAuthenticated(const Call& call, const std::string& member) {
  call.server.Host().Get<Authentications>().Note(member, call.peer.Address());
}

void RequireAuthenticated(const Call& call, const std::string& member) {
  Require(call.server.Host().Get<Authentications>().IsFrom(member, call.peer.Address()),
          ERROR_AUTH);
}

void ForgetAuthenticated(GameServer& server, const std::string& member) {
  server.Host().Get<Authentications>().Forget(member);
}

void ForgetAuthenticatedElsewhere(const Call& call, const std::string& member) {
  call.server.Host().Get<Authentications>().ForgetElsewhere(member, call.peer.Address());
}

std::string IssueTicket(const Account& account, bool isSameDevice) {
  const std::string ticket = RandomCode(kTicketLength);
  // Authenticating again for an expired ticket, or for data that changed, on the connection that
  // was told so is no new device: a reload still due stays due until the login, and the device
  // that was told goes on. Any other sign-in is taken for another device's.
  Ticket& held = account.State<Ticket>();
  const bool goesOn = isSameDevice && !held.digest.empty() && !held.device.empty() &&
                      (account.Server().Now() >= held.expiresAt || held.mustReload);
  held = {Sha256(ticket), account.Server().Now() + kTicketLifeSeconds, held.mustReload,
          goesOn ? held.device : Sha256(RandomCode(kTicketLength))};
  return ticket;
}

void RevokeTicket(const Account& account) { account.State<Ticket>() = {}; }

std::string SessionMark(const Account& account) {
  return account.Server().GetStore().Read<Ticket>(account.Id()).digest;
}
std::string DeviceMark(GameServer& server, int userId) {
  return server.GetStore().Read<Ticket>(userId).device;
}

void ExpireTicket(const Account& account) { account.State<Ticket>().expiresAt = 0; }

void AskToReload(const Account& account) { account.State<Ticket>().mustReload = true; }
void NoteSignedIn(const Account& account) { account.State<Ticket>().mustReload = false; }

void RequireCurrentData(GameServer& server, const packet::Session& header) {
  if (header.userId == 0 || header.ticket.empty()) return;
  const Ticket& ticket = server.GetStore().Get<Ticket>(header.userId);
  Require(!ticket.mustReload || ticket.digest != Sha256(header.ticket), ERROR_DATA_RELOAD);
}

void CheckTicket(GameServer& server, const packet::Session& header) {
  const Ticket& ticket = server.GetStore().Get<Ticket>(header.userId);
  Require(ticket.digest == Sha256(header.ticket), ERROR_INVALID_TICKET);
  Require(server.Now() < ticket.expiresAt, ERROR_EXPIRED_TICKET);
}

namespace {

// Both envelopes hold their session first, with the user and the ticket in the same fields.
template <class Session>
int TicketHolder(GameServer& server, std::span<const uint8_t> head) {
  // A session with its ticket takes some tens of bytes.
  constexpr size_t kMostSessionBytes = 1024;
  const std::optional<Bytes> plain =
      LcAes::DecryptHeadWithIV(head.first(std::min(head.size(), kMostSessionBytes)));
  if (!plain) return 0;
  Ptr<Session> session;
  try {
    wire::ByteReader reader(*plain);
    if (reader.Key() != wire::MakeKey(1, wire::WireType::Delimited)) return 0;
    session = VnxSerializer::Read<Session>(reader.Delimited());
  } catch (const WireError&) {
    return 0;
  }
  bool holds = false;
  server.GetStore().Transaction(
      [&] { holds = HoldsTicket(server, session->userId, session->ticket); });
  return holds ? session->userId : 0;
}

}  // namespace

bool HoldsTicket(GameServer& server, int userId, const std::string& ticket) {
  return userId > 0 && !ticket.empty() &&
         server.GetStore().Read<Ticket>(userId).digest == Sha256(ticket);
}

bool HeadHoldsTicket(GameServer& server, std::span<const uint8_t> head) {
  return TicketHolder<packet::Session>(server, head) != 0;
}

bool LobbyHeadHoldsTicket(GameServer& server, std::span<const uint8_t> head) {
  return TicketHolder<lobbypacket::Session>(server, head) != 0;
}

int TicketHolderOf(GameServer& server, std::span<const uint8_t> head) {
  return TicketHolder<packet::Session>(server, head);
}

int LobbyTicketHolderOf(GameServer& server, std::span<const uint8_t> head) {
  return TicketHolder<lobbypacket::Session>(server, head);
}

bool ProvesMember(const packet::Session& header, const message::ReqAuth& request) {
  const bool isDeveloper = !header.useQLM && request.onetiemPass.empty();
  // Takes as long wherever the two differ.
  return isDeveloper || Sha256(request.onetiemPass) == Sha256(PlatformTicketOf(request.sno));
}

int AuthenticatedUserOf(GameServer& server, std::span<const uint8_t> frame) {
  const Ptr<packet::GamePacket> packet = OpenFrame<packet::GamePacket>(frame);
  if (!packet || !packet->session || !packet->rpc) return 0;
  const Ptr<message::ReqAuth> auth = packet->rpc->Get<message::ReqAuth>();
  if (!auth || !ProvesMember(*packet->session, *auth)) return 0;
  int userId = 0;
  server.GetStore().Transaction([&] { userId = UserIdOf(server, auth->sno); });
  return userId;
}

}  // namespace varnex::standin::Sessions
