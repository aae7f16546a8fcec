#include "standin/game/sessions.h"

#include "engine/base/hash.h"

namespace varnex::standin::Sessions {
namespace {

using enum packet::Result;

constexpr size_t kTicketLength = 32;
constexpr int64_t kTicketLifeSeconds = 24 * 60 * 60;

struct Members {
  static constexpr const char* kKind = "members";
  auto Fields() { return std::tie(userIds, authenticatedFrom); }

  std::map<std::string, int> userIds;
  std::map<std::string, std::string> authenticatedFrom;
};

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
  AllMembers(call.server).authenticatedFrom[member] = call.peer.Address();
}

void RequireAuthenticated(const Call& call, const std::string& member) {
  const auto& addresses = AllMembers(call.server).authenticatedFrom;
  Require(addresses.contains(member) && addresses.at(member) == call.peer.Address(), ERROR_AUTH);
}

void ForgetAuthenticated(GameServer& server, const std::string& member) {
  AllMembers(server).authenticatedFrom.erase(member);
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

}  // namespace varnex::standin::Sessions
