#include "standin/game/sessions.h"

#include <deque>

#include "engine/base/hash.h"
#include "protocol/codec/byte_reader.h"
#include "protocol/lc_aes.h"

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

// The members who have authenticated and not yet signed up, with the address of each: the newest
// few from each address, since a client signs up right after it authenticates. They are not
// stored, so that made-up member numbers, which any connection may authenticate, cost nothing to
// the store's documents.
class Authentications : public Service {
 public:
  static constexpr size_t kMostPerAddress = 30;

  explicit Authentications(Standin&) {}

  void Note(const std::string& member, const std::string& address) {
    Forget(member);
    m_addresses[member] = address;
    std::deque<std::string>& fromHere = m_members[address];
    fromHere.push_back(member);
    if (fromHere.size() > kMostPerAddress) Forget(fromHere.front());
  }
  bool IsFrom(const std::string& member, const std::string& address) const {
    const auto found = m_addresses.find(member);
    return found != m_addresses.end() && found->second == address;
  }
  void Forget(const std::string& member) {
    const auto found = m_addresses.find(member);
    if (found == m_addresses.end()) return;
    std::deque<std::string>& fromThere = m_members.at(found->second);
    std::erase(fromThere, member);
    if (fromThere.empty()) m_members.erase(found->second);
    m_addresses.erase(found);
  }

 private:
  std::map<std::string, std::string> m_addresses;
  std::map<std::string, std::deque<std::string>> m_members;
};

const bool kRegistered = RegisterService<Authentications>();

struct Ticket {
  static constexpr const char* kKind = "ticket";
  auto Fields() { return std::tie(digest, expiresAt, mustReload); }

  std::string digest;
  int64_t expiresAt = 0;
  // The account changed behind the game's back; its session ends, and the game signs in anew.
  bool mustReload = false;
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

std::string IssueTicket(const Account& account) {
  const std::string ticket = RandomCode(kTicketLength);
  // Authenticating again for an expired ticket is no new sign-in: a reload still due stays due.
  Ticket& held = account.State<Ticket>();
  held = {Sha256(ticket), account.Server().Now() + kTicketLifeSeconds, held.mustReload};
  return ticket;
}

void RevokeTicket(const Account& account) { account.State<Ticket>() = {}; }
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

bool HeadHoldsTicket(GameServer& server, std::span<const uint8_t> head) {
  // A session with its ticket takes some tens of bytes.
  constexpr size_t kMostSessionBytes = 1024;
  const std::optional<Bytes> plain =
      LcAes::DecryptHeadWithIV(head.first(std::min(head.size(), kMostSessionBytes)));
  if (!plain) return false;
  Ptr<packet::Session> session;
  try {
    wire::ByteReader reader(*plain);
    if (reader.Key() != wire::MakeKey(1, wire::WireType::Delimited)) return false;
    session = VnxSerializer::Read<packet::Session>(reader.Delimited());
  } catch (const WireError&) {
    return false;
  }
  if (session->userId <= 0 || session->ticket.empty()) return false;
  bool holds = false;
  server.GetStore().Transaction([&] {
    holds = server.GetStore().Read<Ticket>(session->userId).digest == Sha256(session->ticket);
  });
  return holds;
}

}  // namespace varnex::standin::Sessions
