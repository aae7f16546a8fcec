/*
 * Works out levels, progress and slot counts from a user's experience. Every lookup by experience
 * goes through IndexByExp, which needs the rows in ascending order of experience. The slot and
 * bonus methods add the level's extras only while the prime pass runs.
 */
#include "masterdata/account/account_table.h"

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

// The position of the level that holds the experience; the last one if none does.
size_t IndexByExp(const AcMasterDataAccount::List& levels, int exp) {
  // With rows at 0, 100 and 250, an experience of 120 gives index 1. A value below the first row
  // matches nothing and also ends at the last row. An empty list gives 0, so callers check for
  // that before indexing.
  size_t i = 0;
  while (i + 1 < levels.size() && !(levels[i]->exp <= exp && exp < levels[i + 1]->exp)) ++i;
  return i;
}

Ptr<const AccountRow> PrimeLevel(const structure::User& user) {
  return HasPrimePass(user) ? AcMasterDataAccount::GetRecordByExp(user.exp) : nullptr;
}

}  // namespace

bool HasPrimePass(const structure::User& user) {
  using Network::WebSocket::ServerDateTime;
  // An end date of 0 means no pass, and a pass ending exactly now has already run out.
  return user.primeEndDate != 0 &&
         ServerDateTime::FromUnixTime(user.primeEndDate) > ServerDateTime::Now();
}

int AcMasterDataAccount::LEVEL_MAX() {
  constexpr int kBeforeLoading = 99;
  if (!IsLoaded()) return kBeforeLoading;
  // Scans all rows and so does not depend on their order; a loaded but empty table gives 0.
  int highest = 0;
  for (const RecordPtr& record : Records()) highest = std::max(highest, record->level);
  return highest;
}

AcMasterDataAccount::RecordPtr AcMasterDataAccount::GetRecordByExp(int exp) {
  return Records().empty() ? nullptr : Records()[IndexByExp(Records(), exp)];
}

AcMasterDataAccount::LevelData AcMasterDataAccount::GetLevelData(int exp) {
  const List& levels = Records();
  if (levels.empty()) return {};
  const size_t i = IndexByExp(levels, exp);
  const AccountRow& reached = *levels[i];
  if (i + 1 < levels.size())
    return {reached.level, exp - reached.exp, levels[i + 1]->exp - reached.exp};
  // The last level has no next row, so it borrows the span of the level before. If levels 1 to 3
  // start at 0, 100 and 250, 120 gives level 2 with 20 of 150, and 300 gives level 3 with 150 of
  // 150.
  const RecordPtr below = GetById(reached.level - 1);
  const int span = below ? reached.exp - below->exp : 0;
  return {reached.level, span, span};
}

int AcMasterDataAccount::ChallengePanel(int exp) {
  const RecordPtr level = GetRecordByExp(exp);
  return level ? level->panel : 0;
}

int AcMasterDataAccount::TimeRewardSlot(const structure::User& user) {
  const RecordPtr prime = PrimeLevel(user);
  return ToInt(TunableOf({"ACCOUNT_INIT_PARAM01", 1})) + (prime ? prime->tm_slot : 0);
}

int AcMasterDataAccount::DeckSlot(const structure::User& user) {
  const RecordPtr prime = PrimeLevel(user);
  return ToInt(TunableOf({"ACCOUNT_INIT_PARAM00", 6})) + (prime ? prime->deck_slot : 0);
}

std::string AcMasterDataAccount::CardExpBonusText(const structure::User& user) {
  const RecordPtr prime = PrimeLevel(user);
  // The ratio is a multiplier, so 1.25 becomes "25".
  return prime ? Format("{0:f0}", (prime->exp_ratio - 1) * 100) : "0";
}

}  // namespace varnex
