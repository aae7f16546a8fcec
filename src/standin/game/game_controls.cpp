// What the control channel can do to the game server.

#include <charconv>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/card_rows.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/debug.h"
#include "protocol/message/matching.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/rpc.h"
#include "protocol/structure/card.h"
#include "standin/control.h"
#include "standin/game/account_changes.h"
#include "standin/game/ledger.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

// Reads a required number. A missing argument and one that does not parse throw the same error, so
// a command that calls this first fails before it changes anything.
int Number(const Arguments& arguments, size_t index) {
  const std::optional<int> number =
      index < arguments.size() ? ParseInt(arguments[index]) : std::nullopt;
  if (!number) throw std::invalid_argument("a number is missing; try 'help'");
  return *number;
}

void ForEachAccount(Standin& standin, const std::function<void(const Account&)>& action) {
  GameServer& server = standin.Get<GameServer>();
  // One transaction spans all the accounts, so a command's changes are committed together and not
  // account by account.
  server.GetStore().Transaction([&] {
    for (const int userId : server.UserIds()) action(server.AccountOf(userId));
  });
}

std::string PrintCommands(Standin& standin, const Arguments&) {
  // Taking the log also empties it, so a second call lists only what came in between. The server
  // keeps the last 1000 lines, so older ones are gone if the calls are far apart.
  return standin.Get<GameServer>().TakeCommandLog();
}

std::string PrintUsers(Standin& standin, const Arguments&) {
  std::string text;
  ForEachAccount(standin, [&](const Account& account) {
    text += fmt::format("{} {}\n", account.Id(), ControlText(account.User().name));
  });
  return text;
}

// Which tutorials each account has finished, as the game server keeps them.
std::string PrintFinishedTutorials(Standin& standin, const Arguments&) {
  std::string text;
  ForEachAccount(standin, [&](const Account& account) {
    text += fmt::format("{}: {}\n", account.Id(),
                        fmt::join(account.State<TutorialProgress>().steps, " "));
  });
  return text;
}

std::string ExpireTickets(Standin& standin, const Arguments&) {
  // The empty text returned here, as by the other commands that only change something, means that
  // there is nothing to print.
  ForEachAccount(standin, Sessions::ExpireTicket);
  return "";
}

std::string Announce(Standin& standin, const Arguments& words) {
  GameServer& server = standin.Get<GameServer>();
  for (const int userId : server.OnlineUserIds()) {
    // The command's words arrive separately and are joined with single spaces into one text. Only
    // users with a connection are sent it; nothing is kept for the others.
    server.Push(userId, message::PshAnnounce{.announce = Join(words, " ")});
  }
  return "";
}

// The kinds that a client can be sent, each with nothing filled in, so that a test sees it arrive.
template <class... Message>
std::map<std::string_view, std::function<void(GameServer&, int)>> PushKinds() {
  // The pack expands to one entry per message type, from its rpc name to a function that pushes a
  // default-constructed message. A new kind needs only its type in the list that PushKind passes.
  return {{packet::Rpc::NameOf(packet::Rpc::kIdOf<Message>),
           [](GameServer& server, int userId) { server.Push(userId, Message{}); }}...};
}

std::string PushKind(Standin& standin, const Arguments& arguments) {
  using namespace message;
  static const auto kinds =
      PushKinds<PshAnnounce, PshArenaRoom, PshCompeBattle, PshCompeBattleLogUpdate,
                PshCompeBattleStart, PshCompeCommentUpdate, PshCustomRoom, PshDbgCompeServerRestart,
                PshLobbyRoom, PshMemberListUpdate, PshRankMatch, PshSendChat, PshTopPlayer>();
  // No argument is treated like an unknown kind, so "push" alone answers with the list of names,
  // in the map's alphabetical order.
  const auto kind = arguments.empty() ? kinds.end() : kinds.find(arguments[0]);
  if (kind == kinds.end()) {
    std::vector<std::string> names;
    for (const auto& [name, send] : kinds) names.emplace_back(name);
    throw std::invalid_argument("the kind is one of " + Join(names, " "));
  }
  GameServer& server = standin.Get<GameServer>();
  for (const int userId : server.OnlineUserIds()) {
    // The user id is optional: "pshArenaRoom" goes to everyone online, "pshArenaRoom 7" to user 7
    // alone, and to nobody when that user is offline.
    if (arguments.size() < 2 || Number(arguments, 1) == userId) kind->second(server, userId);
  }
  return "";
}

std::string Grant(Standin& standin, const Arguments& arguments) {
  const int rewardId = Number(arguments, 0);
  ChangeAccounts(standin, NamedUserId(arguments, 1), [&](const Account& account) {
    // The ledger reports a lack of room by returning false. Throwing turns that into an error for
    // the caller of the command, who would otherwise see the same empty answer as on success.
    if (!Ledger(account).Grant(rewardId)) throw std::runtime_error("no slot is free");
  });
  return "";
}

// Copies of a card, as a draw would bring them, so that a test reaches the limit breaks quickly.
std::string AddCards(Standin& standin, const Arguments& arguments) {
  const int cardId = Number(arguments, 0);
  const int copies = Number(arguments, 1);
  // Checked before any account is touched, since a count of 0 or less would not be an addition.
  if (copies <= 0) throw std::invalid_argument("the copies must be more than 0");
  ChangeAccounts(standin, NamedUserId(arguments, 2),
                 [&](const Account& account) { Ledger(account).AddCard(cardId, copies); });
  return "";
}

std::string AddBattleExp(Standin& standin, const Arguments& arguments) {
  const int points = Number(arguments, 0);
  if (points <= 0) throw std::invalid_argument("the points must be more than 0");
  // The points are added to what the account has, so repeating the command adds them again, unlike
  // card-level, which can be repeated without further effect.
  ChangeAccounts(standin, NamedUserId(arguments, 1),
                 [&](const Account& account) { account.User().battleExp += points; });
  return "";
}

// Cards gain experience only in battles; this raises every card to at least that level.
std::string RaiseCardLevel(Standin& standin, const Arguments& arguments) {
  const int level = Number(arguments, 0);
  if (level < 1) throw std::invalid_argument("the level must be 1 or more");
  PackedTables& tables = standin.Get<GameServer>().Tables();
  ChangeAccounts(standin, NamedUserId(arguments, 1), [&](const Account& account) {
    for (const auto& [cardId, card] : account.Owned().cards) {
      const CardRow* row = tables.Find(&CardRow::id, cardId);
      const CardExpRow* step = tables.Find(&CardExpRow::level, level);
      // The experience for a level depends on the card's rarity, so it is looked up per card. The
      // maximum keeps a card from losing any: if the level needs 300, a card with 100 rises to 300
      // and one with 500 stays. A card without a row, or a level that the table does not have,
      // changes nothing.
      if (row && step) card->exp = std::max(card->exp, step->Exp(row->star_max));
    }
  });
  return "";
}

std::string Restrict(Standin& standin, const Arguments& arguments) {
  const int status = Number(arguments, 0);
  // The status is written as given to every account, replacing the one before, so a later call
  // with 0 lifts the restriction.
  ForEachAccount(standin, [=](const Account& account) { account.User().restrictStatus = status; });
  return "";
}

// Any seed that a run was given, up to the largest unsigned 64-bit number.
std::string Seed(Standin& standin, const Arguments& arguments) {
  uint64_t seed = 0;
  const std::string_view text = arguments.empty() ? std::string_view() : arguments[0];
  // Parsed here and not by Number, which stops at the range of an int: a seed such as
  // 18446744073709551615 has to fit.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The end must be the end of the text, or "12x" would pass as 12. A minus sign is refused too,
  // as from_chars does not accept one for an unsigned type.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("a number is missing; try 'help'");
  }
  // Replaces the stream that the server seeded at random when it started. The draws repeat only if
  // the same requests then come in the same order. The daily line-up has a seed of its own and
  // does not change.
  standin.Get<GameServer>().Dice() = RandomStream(seed);
  return "";
}

// Registration happens while this constant is initialised. The && runs the calls in order and
// would skip the rest after one that returned false.
const bool kRegistered =
    RegisterCommand("commands", "lists the game requests since the last call", PrintCommands) &&
    RegisterCommand("users", "lists the accounts", PrintUsers) &&
    RegisterCommand("finished", "lists the tutorials that each account has finished",
                    PrintFinishedTutorials) &&
    RegisterCommand("expire", "lets every session ticket run out", ExpireTickets) &&
    RegisterCommand("announce", "TEXT: pushes it to everyone online", Announce) &&
    RegisterCommand("push", "KIND [USER_ID]: pushes an empty pshArenaRoom or other kind",
                    PushKind) &&
    RegisterCommand("grant", "REWARD_ID [USER_ID]: gives a reward to one account or all", Grant) &&
    RegisterCommand("card", "CARD_ID COPIES [USER_ID]: adds copies of a card", AddCards) &&
    RegisterCommand("card-level", "LEVEL [USER_ID]: raises every card of one account or all",
                    RaiseCardLevel) &&
    RegisterCommand("battle-exp", "POINTS [USER_ID]: adds battle experience for the cards",
                    AddBattleExp) &&
    RegisterCommand("restrict", "STATUS: restricts every account, or with 0 none", Restrict) &&
    RegisterCommand("seed", "NUMBER: makes the game server's draws repeatable", Seed);

}  // namespace
}  // namespace varnex::standin
