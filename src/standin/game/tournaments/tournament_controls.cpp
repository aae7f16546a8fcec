// Control lines of the tournaments.
#include <fmt/format.h>

#include "engine/base/strings.h"
#include "protocol/structure/user.h"
#include "standin/control.h"
#include "standin/game/account_changes.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/rankings/seasons.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/game/tournaments/tournaments.h"

namespace varnex::standin {
namespace {

// The message that SetRank throws spells out the same range, so the two have to change together.
constexpr int kHighestRank = 14;

// Tournaments ask for a battle rank, which only many battles give.
std::string SetRank(Standin& standin, const Arguments& arguments) {
  // No argument and text that is not a number both end as an empty optional, so the single check
  // below refuses either.
  const std::optional<int> rank = arguments.empty() ? std::nullopt : ParseInt(arguments[0]);
  if (!rank || *rank < 0 || *rank > kHighestRank)
    throw std::invalid_argument("a battle rank of 0 to 14 is missing; try 'help'");
  GameServer& server = standin.Get<GameServer>();
  // The points stand at the foot of the rank, where a battle's points go on from.
  const int foot = FootOfRank(server.Tables(), *rank);
  // Argument 0 is taken by the rank, so the user id is looked for at argument 1; without one, the
  // change goes to all accounts.
  ChangeAccounts(standin, NamedUserId(arguments, 1), [&](const Account& account) {
    structure::User& user = account.User();
    user.battleRank = static_cast<structure::BattleRank>(*rank);
    user.battlePoint = foot;
    // This one only ever rises: setting rank 3 on an account whose highest was 9 leaves the 9.
    user.mostBattleRank = std::max(user.mostBattleRank, user.battleRank);
    KeepStanding(account);
  });
  return "";
}

// Paid money, which only the shop's cash purchases give otherwise.
std::string AddPaidMoney(Standin& standin, const Arguments& arguments) {
  const std::optional<int> amount = arguments.empty() ? std::nullopt : ParseInt(arguments[0]);
  // Zero passes and a negative amount does not, so the command can never take money away.
  if (!amount || *amount < 0) throw std::invalid_argument("an amount is missing; try 'help'");
  // The amount is added to what is there: running the command twice with 100 gives 200.
  ChangeAccounts(standin, NamedUserId(arguments, 1),
                 [&](const Account& account) { account.User().moneyCharge += *amount; });
  return "";
}

std::string PrintTournaments(Standin& standin, const Arguments&) {
  GameServer& server = standin.Get<GameServer>();
  std::string lines;
  server.GetStore().Transaction([&] {
    for (const int roomId : TournamentIds(server)) {
      const TournamentDocument& tournament = server.GetStore().Read<TournamentDocument>(roomId);
      const auto phase = PhaseOf(server, tournament, server.Now());
      // The last figure is in seconds from now: 90 means that it starts in a minute and a half,
      // and -90 that it started that long ago.
      lines +=
          fmt::format("{} {} {} members {} battles {} lands {}-{} start {}\n", roomId,
                      ControlText(tournament.room->name), EnumName(phase),
                      tournament.members.size(), tournament.battles, tournament.blueLands,
                      tournament.redLands, tournament.room->competitionStartTime - server.Now());
    }
  });
  return lines + standin.Get<Tournaments>().Describe();
}

// Initialising this constant is what registers the commands, before anything asks for them by
// name. The && chain stops at the first registration that returns false, and the ones after it are
// then not tried.
const bool kRegistered =
    RegisterCommand(
        "rank",
        "RANK [USER_ID]: sets the battle rank of one account or all; their games load again",
        SetRank) &&
    RegisterCommand(
        "charge", "AMOUNT [USER_ID]: adds paid money to one account or all; their games load again",
        AddPaidMoney) &&
    RegisterCommand("tournaments", "lists the tournaments with their phase", PrintTournaments);

}  // namespace
}  // namespace varnex::standin
