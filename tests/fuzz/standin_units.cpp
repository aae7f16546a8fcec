#include "fuzz/standin_units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/base/paths.h"
#include "masterdata/records/packed_tables.h"
#include "protocol/common/battle_score.h"
#include "protocol/message/battle_finish.h"
#include "protocol/serializer.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/address_shares.h"
#include "standin/game/battles/settlement.h"

namespace varnex::fuzz {
namespace {

// Says which promise broke, and ends the run: the input is a finding.
[[noreturn]] void Broken(std::string_view promise) {
  fmt::print(stderr, "broken: {}\n", promise);
  std::abort();
}

void Expect(bool holds, std::string_view promise) {
  if (!holds) Broken(promise);
}

// Reads the record from the bytes, or an empty one where they are none.
template <class Record>
Ptr<Record> RecordOf(std::span<const uint8_t> bytes) {
  // A WireError can come after some fields are already filled, so the catch returns a fresh record
  // instead of this one. Other exceptions pass through and end the run as a finding.
  auto record = MakePtr<Record>();
  try {
    VnxSerializer::Read(*record, bytes);
  } catch (const WireError&) {
    return MakePtr<Record>();
  }
  return record;
}

// The figures of an input, 0 past its end.
class Figures {
 public:
  explicit Figures(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  uint8_t Byte() { return m_next < m_bytes.size() ? m_bytes[m_next++] : 0; }
  bool HasMore() const { return m_next < m_bytes.size(); }
  int Short() { return Byte() << 8 | Byte(); }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_next = 0;
};

// The tables are loaded on the first call and kept for the process, so later inputs don't pay for
// reading them again.
PackedTables& Tables() {
  static PackedTables tables{Paths::PackedContent()};
  return tables;
}

constexpr int kSeats = 3;

// Builds the ended battle that the report is settled against. The figures are taken in a fixed
// sequence, so adding or moving a read changes what the saved corpus inputs mean. ownDeaths is
// written only when the relay's view is present; the caller must hand it over zeroed.
standin::Admissions::Battle BattleOf(const std::vector<std::span<const uint8_t>>& parts,
                                     Figures& figures, const Ptr<common::BattleScore>& mateScore,
                                     std::array<int, kSeats>& ownDeaths) {
  standin::Admissions::Battle battle;
  for (int seat = 0; seat < kSeats; ++seat) {
    auto player =
        RecordOf<structure::Player>(seat < std::ssize(parts) ? parts[seat] : std::span<uint8_t>{});
    // The matchmaker seats each player with its account, on one of the two teams.
    player->user = MakePtr<structure::User>();
    // Accounts are numbered 1 to 3 by seat, and the same numbers key the heroes and their victims
    // below.
    player->user->userId = seat + 1;
    // Maps whatever number was decoded to team 1 or 2. The remainder is taken before abs, so even
    // the lowest int is fine: -7 % 2 is -1, which gives team 2.
    player->groupId = std::abs(player->groupId % 2) + 1;
    // Seat 0 is the reporter, whose report is settled, so it must be a person whatever the bytes
    // say.
    if (seat == 0) player->isBot = false;
    battle.plan.players.push_back(player);
  }
  standin::Admissions::End end;
  end.seconds = figures.Short() + figures.Byte() / 256.0;
  // 0 is a draw; 1 and 2 are the winning team's groupId.
  end.winner = figures.Byte() % 3;
  end.blueLands = figures.Byte() % 6;
  end.redLands = figures.Byte() % 6;
  end.blueCaptures = figures.Byte();
  end.redCaptures = figures.Byte();
  const uint8_t flags = figures.Byte();
  // Bit 1 replaces the plan's default clock with one of 1 to 300 seconds at a speed of 0.25 to 2,
  // and with factors from 1 to just under 5. Without it the clock stays as the plan made it.
  if (flags & 2) {
    // Within what the rules' editor offers.
    battle.plan.clock = standin::BattleClock{
        .countdownSeconds = 3,
        .seconds = 1.0 + figures.Short() % 300,
        .speed = 0.25 * (1 + figures.Byte() % 8),
        .loadingSeconds = 60,
        .skillPowerFactor = 1 + figures.Byte() / 64.0,
        .landCaptureFactor = 1 + figures.Byte() / 64.0,
    };
  }
  // Bit 0 chooses whether the relay saw the play. Both cases matter, as settlement below has extra
  // limits to check when it did.
  if (flags & 1) {
    auto seen = std::make_shared<standin::SeenPlay>();
    for (int seat = 0; seat < kSeats; ++seat) {
      standin::SeenPlay::Hero& hero = seen->heroes[seat + 1];
      hero.group = battle.plan.players[seat]->groupId;
      hero.deaths = figures.Byte();
      // A hero's ownDeaths can't exceed its deaths: 3 deaths and a figure of 9 give 3.
      hero.ownDeaths = std::min<int>(hero.deaths, figures.Byte());
      hero.captures = figures.Byte();
      for (int victim = 1; victim <= kSeats; ++victim) {
        // Victims with an even figure get no entry at all, which differs from an entry of 0. The
        // largest product, 65535 * 255, still fits an int.
        if (figures.Byte() % 2) hero.sentDamage[victim] = figures.Short() * figures.Byte();
      }
      hero.selfDamage = figures.Short() * figures.Byte();
      hero.receivedDamage = figures.Short() * figures.Byte();
      // The two other seats share one score record, even where one of them is on the other team.
      // The reporter's hero gets none.
      if (seat > 0) hero.score = mateScore;
      hero.isFinal = figures.Byte() % 2;
      ownDeaths[seat] = hero.ownDeaths;
    }
    end.seen = seen;
  }
  battle.end = end;
  return battle;
}

// The told count comes from raw bytes and may be negative; then only 0 is accepted. Told 7 allows
// 0 to 7, told -5 allows just 0.
void ExpectCount(int settled, int told, std::string_view name) {
  Expect(settled >= 0 && settled <= std::max(0, told), name);
}

// A told value that is negative or NaN fails the comparison, so only a settled 0 passes. An
// infinite told value still needs a finite settled one.
void ExpectSeconds(float settled, float told, std::string_view name) {
  Expect(std::isfinite(settled) && settled >= 0 && (settled <= told || settled == 0), name);
}

}  // namespace

// The spans point into the caller's bytes and live no longer than they do. A length beyond the end
// is cut to what is left: 00 05 AA BB gives one part, AA BB. A zero length gives an empty part
// that still holds its place, and a single last byte is dropped.
std::vector<std::span<const uint8_t>> Parts(std::span<const uint8_t> rest) {
  std::vector<std::span<const uint8_t>> parts;
  while (rest.size() >= 2) {
    const size_t length = std::min<size_t>(rest[0] << 8 | rest[1], rest.size() - 2);
    parts.push_back(rest.subspan(2, length));
    rest = rest.subspan(2 + length);
  }
  return parts;
}

void settlement(std::span<const uint8_t> input) {
  const std::vector<std::span<const uint8_t>> parts = Parts(input);
  const auto part = [&parts](size_t index) {
    return index < parts.size() ? parts[index] : std::span<const uint8_t>{};
  };
  auto report = RecordOf<message::ReqFinishBattle>(part(3));
  // The command refuses a report without a score before it settles one.
  if (!report->score) report->score = MakePtr<common::BattleScore>();
  Figures figures(part(5));
  std::array<int, kSeats> ownDeaths{};
  const standin::Admissions::Battle battle =
      BattleOf(parts, figures, RecordOf<common::BattleScore>(part(4)), ownDeaths);
  const structure::Player& seat = *battle.plan.players.front();

  // The told score must come through this call unchanged, since the checks below measure the
  // settled one against it.
  const message::ReqFinishBattle settled =
      standin::SettledReport(Tables(), battle, seat.user->userId, *report);

  const int winner = battle.end->winner;
  Expect(settled.result == (winner == 0              ? common::BattleResult::BATTLE_RESULT_DRAW
                            : winner == seat.groupId ? common::BattleResult::BATTLE_RESULT_WIN
                                                     : common::BattleResult::BATTLE_RESULT_LOSE),
         "the result is the relay's");
  // The count includes the reporter, so it is at least 1. With groups 1, 2, 1 the rank may be 1 or
  // 2.
  const auto mates = std::ranges::count_if(
      battle.plan.players, [&](const auto& player) { return player->groupId == seat.groupId; });
  Expect(settled.teamRank >= 1 && settled.teamRank <= mates, "the rank is one of the team's");
  const common::BattleScore& told = *report->score;
  const common::BattleScore& score = *settled.score;
  ExpectCount(score.killCount, told.killCount, "kills");
  ExpectCount(score.killAssistCount, told.killAssistCount, "kill helps");
  ExpectCount(score.continuousKillMax, told.continuousKillMax, "the longest run");
  ExpectCount(score.assistCount, told.assistCount, "assists");
  ExpectCount(score.captureCount, told.captureCount, "captures");
  ExpectCount(score.cardSkillCount, told.cardSkillCount, "card uses");
  ExpectCount(score.specialSkillCount, told.specialSkillCount, "hero skill uses");
  ExpectCount(score.heroActionCount, told.heroActionCount, "hero actions");
  ExpectCount(score.changeAttrCount, told.changeAttrCount, "attribute changes");
  ExpectCount(score.cardHealCount, told.cardHealCount, "card heals");
  ExpectCount(score.actionHealCount, told.actionHealCount, "action heals");
  ExpectCount(score.heroSkillHealCount, told.heroSkillHealCount, "hero skill heals");
  // Unlike the counts above, deaths may exceed what was told, up to what was seen: told 2 with 5
  // seen allows 0 to 5.
  Expect(score.deathCount >= 0 && score.deathCount <= std::max(told.deathCount, ownDeaths[0]),
         "deaths within those told and those seen");
  // The floor is a single death, however many were seen: 4 seen asks for at least 1, and 0 seen
  // asks for nothing.
  if (battle.end->seen) {
    Expect(score.deathCount >= std::min(1, ownDeaths[0]), "deaths no fewer than seen");
  }
  ExpectSeconds(score.expandingAreaTimeSeconds, told.expandingAreaTimeSeconds, "time spreading");
  ExpectSeconds(score.stayLandAreaTime, told.stayLandAreaTime, "time on lands");
  ExpectSeconds(score.stayRespawnAreaTime, told.stayRespawnAreaTime, "time hidden");
  ExpectSeconds(score.movingDistance, told.movingDistance, "distance");
  ExpectCount(score.sentDamage, told.sentDamage, "damage sent");
  ExpectCount(score.sentDamageRaw, told.sentDamageRaw, "the power of the hits sent");
  ExpectCount(score.receivedDamage, told.receivedDamage, "damage taken");
  ExpectCount(score.receivedDamageRaw, told.receivedDamageRaw, "the power of the hits taken");
  ExpectCount(score.heal, told.heal, "healing");
  if (battle.end->seen) {
    const standin::SeenPlay::Hero& seen = battle.end->seen->heroes.at(seat.user->userId);
    // The limit adds the reporter's selfDamage to what it dealt each victim. It applies on top of
    // the told limits above, so the smaller of the two decides.
    int64_t sent = seen.selfDamage;
    for (const auto& [victim, power] : seen.sentDamage) sent += power;
    Expect(score.sentDamage <= sent && score.sentDamageRaw <= sent,
           "damage sent no more than the victims' devices told");
    Expect(score.receivedDamage <= seen.receivedDamage &&
               score.receivedDamageRaw <= seen.receivedDamage,
           "damage taken no more than the player's device told");
  }
  // The ceiling is computed from the settled counts, not the told ones, so a count that was cut
  // lowers the battle score allowed too.
  Expect(score.battleScore >= 0 && score.battleScore <= standin::BattleScoreOf(Tables(), score),
         "the battle score is what its counts give at most");
  const Ptr<message::ReqFinishBattle::Card>* cards[] = {&settled.card1, &settled.card2,
                                                        &settled.card3, &settled.card4};
  const Ptr<message::ReqFinishBattle::Card>* toldCards[] = {&report->card1, &report->card2,
                                                            &report->card3, &report->card4};
  for (size_t slot = 0; slot < std::size(cards); ++slot) {
    if (!*cards[slot]) continue;
    ExpectCount((*cards[slot])->useCount, (*toldCards[slot])->useCount, "a card's uses");
  }
}

void address_bound(std::span<const uint8_t> input) {
  constexpr int kAccounts = 8;
  Figures figures(input);
  standin::AddressBound bound;
  // most is at least 1, which keeps the two remainders below from dividing by 0. perAccount falls
  // within 1 to most, and kept within 0 to most - 1.
  bound.most = 1 + figures.Short();
  bound.perAccount = 1 + figures.Short() % bound.most;
  bound.kept = figures.Short() % bound.most;
  // Whether it counts things one each, or bytes of any amount.
  const bool isBytes = figures.Byte() % 2;
  standin::WaitingShares waiting(1 + figures.Byte());
  const std::string address = "127.0.0.1";
  std::vector<standin::Taken> taken;
  std::map<int, uint64_t> signedIn;
  // Numbers sign-ins and takes in one sequence, so that they can be ordered against each other. It
  // is separate from now, which moves only by action 3.
  uint64_t moment = 0;
  double now = 0;
  while (figures.HasMore()) {
    const uint8_t what = figures.Byte();
    const int userId = 1 + what % kAccounts;
    // The low three bits pick the account and the next two the action: 13 is account 6 (1 + 13 %
    // 8) and action 1 (13 / 8), a take.
    switch (what / kAccounts % 4) {
      // A repeated sign-in keeps the account's first moment, though the counter still moves on.
      case 0: signedIn.try_emplace(userId, ++moment); break;
      case 1: {
        // The shift is at most 46, so an amount stays below 2^62 and adding it to what is held
        // can't overflow.
        const int64_t more = isBytes ? int64_t{figures.Short()} << (figures.Byte() % 47) : 1;
        const auto found = signedIn.find(userId);
        // An account that never signed in gets the largest moment, later than every take.
        const uint64_t at =
            found == signedIn.end() ? std::numeric_limits<uint64_t>::max() : found->second;
        if (isBytes ? !bound.Allows(taken, userId, at, more)
                    : !waiting.Take(bound, address, userId, taken, at, now)) {
          break;
        }
        // Recorded only after a grant, and before the two checks so that they include it. Checking
        // here is enough, as releases only lower the sums.
        taken.push_back({.at = ++moment, .userId = userId, .amount = more});
        Expect(standin::AddressBound::Own(taken, userId) <= bound.perAccount,
               "an account holds no more than its share");
        Expect(standin::AddressBound::Held(taken) <= bound.most,
               "the address holds no more than its bound");
        break;
      }
      case 2:
        // With nothing taken, no index is read, which avoids a remainder by 0 and leaves the next
        // byte to be an action.
        if (!taken.empty()) taken.erase(taken.begin() + figures.Byte() % taken.size());
        break;
      case 3: now += figures.Byte(); break;
    }
  }
}

}  // namespace varnex::fuzz
