#include "standin/game/battles/admissions.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <string>
#include <tuple>

#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/relay/relay.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

const bool kRegistered = RegisterService<Admissions>();

}  // namespace

Admissions::Admissions(Standin& standin) {
  Relay& relay = standin.Get<RelayServer>().Rooms();
  relay.Opened().Subscribe(this, [this](const RoomPlan& plan) {
    m_open.insert_or_assign(plan.battleId, Battle{.plan = plan});
  });
  relay.Closed().Subscribe(this, [this](const std::string& battleId) {
    auto closed = m_open.extract(battleId);
    if (closed.empty() || !closed.mapped().end) return;
    m_closed.push_back(std::move(closed.mapped()));
    if (m_closed.size() > kRememberedBattles) ForgetOneClosed();
  });
  relay.AudienceAdmitted().Subscribe(this, [this](const std::string& battleId, int userId) {
    if (Battle* battle = FindOpen(battleId)) battle->plan.audienceIds.push_back(userId);
  });
  relay.Finished().Subscribe(this, [this, &standin](const FinishedBattle& end) {
    Battle* battle = FindOpen(end.plan.battleId);
    if (!battle) return;
    battle->end = End{.winner = end.winner,
                      .seconds = end.seconds,
                      .blueLands = end.blueLands,
                      .redLands = end.redLands,
                      .blueCaptures = end.blueCaptures,
                      .redCaptures = end.redCaptures,
                      .seen = end.seen};
    // The seats are tied to their players' addresses once the room is open.
    battle->plan.seatHosts = end.plan.seatHosts;
    standin.Get<GameServer>().Wake();
  });
}

// The oldest battle of the player who keeps the most goes, one that it played without any other
// player if it has one. Of players who keep as many, it is one whose address keeps the most (the
// battles of its players, each once, counted for every address that it was admitted from), and
// then the one whose oldest kept battle is the newest: one player's battles push out another's only
// while that one keeps more, and of many accounts that keep one each, those of the addresses that
// keep the most go before an honest player's, and a report that has waited longest goes last.
void Admissions::ForgetOneClosed() {
  struct Kept {
    int battles = 0;
    // Where the oldest of them stands in m_closed.
    size_t oldest = 0;
    std::set<std::string> addresses;
  };
  std::map<int, Kept> kept;
  std::map<std::string, int> keptAtAddress;
  for (size_t at = 0; at < m_closed.size(); ++at) {
    const Battle& battle = m_closed[at];
    std::set<std::string> addresses;
    for (const int userId : HumansOf(battle)) {
      Kept& player = kept[userId];
      if (player.battles++ == 0) player.oldest = at;
      const auto admitted = battle.plan.seatHosts.find(userId);
      if (admitted == battle.plan.seatHosts.end()) continue;
      player.addresses.insert(admitted->second);
      addresses.insert(admitted->second);
    }
    for (const std::string& address : addresses) ++keptAtAddress[address];
  }
  if (kept.empty()) {
    m_closed.pop_front();
    return;
  }
  const auto rank = [&keptAtAddress](const std::pair<const int, Kept>& player) {
    int atAddress = 0;
    for (const std::string& address : player.second.addresses) {
      atAddress = std::max(atAddress, keptAtAddress.at(address));
    }
    return std::tuple(player.second.battles, atAddress, player.second.oldest);
  };
  const int most = std::ranges::max_element(kept, {}, rank)->first;
  const auto isOwn = [most](const Battle& battle) {
    return std::ranges::count(HumansOf(battle), most) > 0;
  };
  const auto isAlone = [&isOwn](const Battle& battle) {
    return isOwn(battle) && HumansOf(battle).size() == 1;
  };
  auto oldest = std::ranges::find_if(m_closed, isAlone);
  if (oldest == m_closed.end()) oldest = std::ranges::find_if(m_closed, isOwn);
  m_closed.erase(oldest);
}

std::vector<int> Admissions::HumansOf(const Battle& battle) {
  std::vector<int> userIds;
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (!player->isBot && player->user) userIds.push_back(player->user->userId);
  }
  return userIds;
}

const Admissions::Battle* Admissions::Find(const std::string& battleId) const {
  if (const auto open = m_open.find(battleId); open != m_open.end()) return &open->second;
  // The latest, should a control channel open one id again.
  const auto found = std::ranges::find(m_closed | std::views::reverse, battleId,
                                       [](const Battle& battle) { return battle.plan.battleId; });
  return found == std::ranges::rend(m_closed) ? nullptr : &*found;
}

Admissions::Battle* Admissions::FindOpen(const std::string& battleId) {
  return const_cast<Battle*>(std::as_const(*this).Find(battleId));
}

int Admissions::GroupOf(const Battle& battle, int userId) {
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (!player->isBot && player->user && player->user->userId == userId) return player->groupId;
  }
  return 0;
}

bool Admissions::IsAudience(const Battle& battle, int userId) {
  return std::ranges::count(battle.plan.audienceIds, userId) > 0;
}

int Admissions::CountedCaptures(const Battle& battle, int missionId, int userId) {
  const auto counted = battle.sharedCaptures.find({missionId, userId});
  return counted == battle.sharedCaptures.end() ? 0 : counted->second;
}

int Admissions::UncountedCaptures(const Battle& battle, int group, int missionId) {
  if (!battle.end || (group != 1 && group != 2)) return 0;
  int left = group == 1 ? battle.end->blueCaptures : battle.end->redCaptures;
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (player->groupId == group && player->user) {
      left -= CountedCaptures(battle, missionId, player->user->userId);
    }
  }
  return std::max(0, left);
}

void Admissions::CountSharedCaptures(const std::string& battleId, int missionId, int userId,
                                     int count) {
  if (Battle* battle = FindOpen(battleId)) battle->sharedCaptures[{missionId, userId}] += count;
}

}  // namespace varnex::standin
