// The reward box: what waits to be taken, and the spots at which some of it must be taken.

#include "standin/game/rewards/reward_box.h"

#include <limits>

#include "engine/base/strings.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "protocol/message/reward.h"
#include "standin/control.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/places.h"
#include "standin/game/rewards/highlight.h"

namespace varnex::standin {
namespace {

using structure::RewardBox;

// How near a spot the player must stand, in metres.
constexpr double kSpotReachMetres = 1000;

bool IsOpen(const Account& me, const RewardBox& entry) {
  return !entry.collected && entry.limitDate > me.Server().Now();
}

const RewardGpsRow* AvailableSpot(GameServer& server, int spotId) {
  const RewardGpsRow* spot = server.Tables().Find(&RewardGpsRow::id, spotId);
  const DateTicks now = server.Date().Ticks();
  return spot && spot->start_date < now && now < spot->end_date ? spot : nullptr;
}

// A spot's entry lasts as long as the spot, which may be years: its limit stops at the last date
// that the record holds.
Ptr<RewardBox> NewEntry(const Account& me, int rewardId, int gpsId, int days) {
  GameServer& server = me.Server();
  const int64_t limit = int64_t{server.Now()} + int64_t{days} * 86'400;
  return MakePtr<RewardBox>(RewardBox{
      .id = server.GetStore().NextNumber("reward box"),
      .rewardId = rewardId,
      .isNew = true,
      .limitDate = static_cast<int>(std::min<int64_t>(limit, std::numeric_limits<int32_t>::max())),
      .sentDate = server.Now(),
      .gpsId = gpsId});
}

// The welcome present's own row of the reward table: its words tell it from the welcome week's
// first day, which pays as many gems straight into the wallet.
constexpr int kWelcomePresent = 7;

// A new player finds a welcome present, and an entry for every spot that is open.
void SetUp(const Account& account) {
  PutInRewardBox(account, kWelcomePresent);
  for (const RewardGpsRow& spot : account.Server().Tables().Rows<RewardGpsRow>()) {
    if (!AvailableSpot(account.Server(), spot.id)) continue;
    const auto end = DateTime::FromTicks(spot.end_date) - account.Server().Date();
    const int days = static_cast<int>(std::min<double>(end.TotalDays(), 3650));
    account.State<RewardBoxEntries>().entries.push_back(
        NewEntry(account, spot.reward_id, spot.id, days));
  }
}

void GetRewardBox(const Call& call, const message::ReqGetRewardBox&,
                  message::ResGetRewardBox& answer) {
  const Account me = call.Me();
  for (const Ptr<RewardBox>& entry : me.State<RewardBoxEntries>().entries) {
    if (!IsOpen(me, *entry)) continue;
    auto& list = entry->gpsId != 0 ? answer.rewardBoxGpsList : answer.rewardBoxList;
    list.push_back(MakePtr<RewardBox>(*entry));
    // The mark shows once.
    entry->isNew = false;
  }
}

// A location entry needs a position near its spot. Entries that cannot be taken any more are left
// out of the answer; a chip while no slot is free stays in the box.
void OpenRewardBox(const Call& call, const message::ReqOpenRewardBox& request,
                   message::ResOpenRewardBox& answer) {
  const Account me = call.Me();
  Ledger ledger(me);
  for (const int64_t id : request.rewardBoxIdList) {
    const auto& entries = me.State<RewardBoxEntries>().entries;
    const auto found = std::ranges::find(entries, id, &RewardBox::id);
    if (found == entries.end() || !IsOpen(me, **found)) continue;
    RewardBox& entry = **found;
    if (entry.gpsId != 0) {
      const RewardGpsRow* spot = AvailableSpot(call.server, entry.gpsId);
      Require(spot != nullptr, packet::Result::ERROR_OUT_OF_TERM);
      Require(request.latitude != 0 || request.longitude != 0, packet::Result::ERROR_GPS_LOCATION);
      Require(MetresBetween(request.latitude, request.longitude, spot->lat, spot->lng) <=
                  kSpotReachMetres,
              packet::Result::ERROR_GPS_RANGE);
    }
    if (!ledger.Grant(entry.rewardId)) continue;
    entry.collected = true;
    entry.collectDate = call.server.Now();
    answer.rewardBoxIdList.push_back(id);
  }
  answer.rewardOverwrite = ledger.Overwrite();
}

std::string PutInBox(Standin& standin, const Arguments& arguments) {
  const std::optional<int> rewardId = arguments.empty() ? std::nullopt : ParseInt(arguments[0]);
  if (!rewardId) throw std::invalid_argument("a reward id is missing; try 'help'");
  const std::optional<int> userId = arguments.size() > 1 ? ParseInt(arguments[1]) : std::nullopt;
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] {
    for (const int id : server.UserIds()) {
      if (!userId || *userId == id) PutInRewardBox(server.AccountOf(id), *rewardId);
    }
  });
  return "";
}

void CountForTheHome(const Account& account, message::ResGetHighlight& answer) {
  answer.rewardCnt = RewardBoxCount(account);
}

const bool kRegistered =
    OnAccountCreated(SetUp) && OnHighlight(CountForTheHome) && Handle(GetRewardBox) &&
    Handle(OpenRewardBox) &&
    RegisterCommand("box", "REWARD_ID [USER_ID]: puts a reward in the reward box", PutInBox);

}  // namespace

void PutInRewardBox(const Account& account, int rewardId, int days) {
  account.State<RewardBoxEntries>().entries.push_back(NewEntry(account, rewardId, 0, days));
}

LevelRewards PayLevelRewards(const Account& account, int levelBefore) {
  LevelRewards paid;
  const int levelNow = account.Level().level;
  for (const AccountRow& level : account.Server().Tables().Rows<AccountRow>()) {
    if (level.level <= levelBefore || level.level > levelNow) continue;
    paid.levels.push_back(level.level);
    const int primeReward = account.IsPrime() ? level.reward_id_prime : 0;
    for (const int rewardId : {level.reward_id_normal, primeReward}) {
      if (rewardId == 0) continue;
      PutInRewardBox(account, rewardId);
      ++paid.rewardCount;
    }
  }
  return paid;
}

int RewardBoxCount(const Account& account) {
  const auto& entries = account.State<RewardBoxEntries>().entries;
  return static_cast<int>(std::ranges::count_if(entries, [&](const Ptr<RewardBox>& entry) {
    return entry->gpsId == 0 && IsOpen(account, *entry);
  }));
}

}  // namespace varnex::standin
