/*
 * Shows one row for each finished season with the player's result in it. BeforeDisplay loads the
 * master tables and texts, then requests the history, and only then builds the rows, because
 * SetData and the rows look seasons and rewards up in those tables. The season table decides which
 * rows exist; the server's answer only fills them. A failed load or request ends in false instead
 * of an error.
 */
#include "outgame/battlemenu/rankings/season_history_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::History {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Record = message::ResGetSeasonHistory::SeasonHistory;

// Index into objRank. Places 1 to 3 serve as their own index, so objRank needs four entries; at()
// throws on a shorter list.
constexpr int kPlainBadge = 0;
constexpr int kMedals = 3;
constexpr float kPercent = 100;

}  // namespace

void SeasonHistoryComponent::SetData(const SeasonHistoryItem& item) {
  for (const Ref<SceneObject>& badge : objRank) badge->SetActive(false);
  txtRank->Object().SetActive(true);
  imgNoIcon->SetActive(false);
  imgRewardIcon->Object().SetActive(false);
  const Record& entry = *item.seasonHistory;
  const auto season = AcMasterDataSeason::GetRecordById(entry.seasonId);
  txtTitle->SetText(season ? season->Title() : "");
  const int rewardGroup = season ? season->reward00 : 0;
  // The dashes go in first, so that they stay both for a season without a place and for a placed
  // entry that counts no battles.
  txtBattleCount->SetText("-");
  txwWinCount->SetText("-");
  txtWinRate->SetText("-");
  const int rank = entry.rank;
  // A place below 1 counts as no result. ShowReward still has to run, since both reward images
  // were switched off above and neither would show without it.
  if (rank < 1) {
    objRank.at(kPlainBadge)->SetActive(true);
    txtRank->SetText("-");
    txtPoint->SetText("-");
    ShowReward(rewardGroup, rank);
    return;
  }
  // A medal stands for the place; the number is not written on it.
  objRank.at(rank <= kMedals ? rank : kPlainBadge)->SetActive(true);
  if (rank > kMedals) txtRank->SetText(std::to_string(rank));
  txtPoint->SetText(std::to_string(entry.point));
  if (entry.battle_count > 0) {
    txtBattleCount->SetText(std::to_string(entry.battle_count));
    txwWinCount->SetText(std::to_string(entry.win_count));
    // The check above keeps the divisor from being zero. The count is scaled as a float before the
    // division: 7 wins in 12 battles give 700 / 12, shown as 58.33.
    const float rate =
        static_cast<float>(entry.win_count) * kPercent / static_cast<float>(entry.battle_count);
    txtWinRate->SetText(Format("{0:f2}", rate));
  }
  ShowReward(rewardGroup, rank);
}

// The icon among the place's rewards with the smallest reward id.
void SeasonHistoryComponent::ShowReward(int rewardGroup, int rank) {
  const auto row = AcMasterDataSeasonReward00::GetRecordBySeasonRank(rewardGroup, rank);
  Ptr<const AcMasterDataRewardRecord> icon;
  if (row) {
    for (const int id : {row->reward00, row->reward01, row->reward02, row->reward03, row->reward04,
                         row->reward05}) {
      const auto reward = AcMasterDataReward::GetRecordById(id);
      if (!reward || reward->type != MASTER_REWARD_ID::TYPE_ICON) continue;
      // The slot order does not matter: icon rewards 40 and 12 give 12, whichever slot comes
      // first.
      if (!icon || reward->id < icon->id) icon = reward;
    }
  }
  // Also reached when the place has no reward row. This method only switches images on, so the
  // caller must have switched both off before.
  if (!icon) {
    imgNoIcon->SetActive(true);
    return;
  }
  Windows::LoadedImage::Load(*imgRewardIcon, AcMasterDataUtility::RewardIconDetail(icon));
  imgRewardIcon->Object().SetActive(true);
}

void SeasonHistoryComponent::Describe(Schema<SeasonHistoryComponent>& schema) {
  schema.VARNEX_FIELD(objRank).Required();
  schema.VARNEX_FIELD(txtTitle).Required();
  schema.VARNEX_FIELD(txtRank).Required();
  schema.VARNEX_FIELD(txtPoint).Required();
  schema.VARNEX_FIELD(txtBattleCount).Required();
  schema.VARNEX_FIELD(txwWinCount).Required();
  schema.VARNEX_FIELD(txtWinRate).Required();
  schema.VARNEX_FIELD(imgRewardIcon).Required();
  schema.VARNEX_FIELD(imgNoIcon).Required();
}
VARNEX_COMPONENT(SeasonHistoryComponent);
VARNEX_COMPONENT(SeasonHistoryList);

Observable<bool> SeasonHistoryView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataSeason, AcMasterDataSeasonReward00,
                                        AcMasterDataReward, AcMasterDataExItemIcon>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::REWARD),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::SEASON))
      .SelectMany([](Unit) {
        const Ptr<structure::User>& user = ObservableUserData::User();
        // Without a loaded user the request carries id 0. Only one page is asked for, and a
        // finished season that is not in it gets a row without a result.
        return Network::WebSocket::ObservableSocket::Request(message::ReqGetSeasonHistory{
            .offset = 0, .limit = LIMIT, .user_id = user ? user->userId : 0});
      })
      .Select([this](const Ptr<message::ResGetSeasonHistory>& answer) {
        SetData(*answer);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void SeasonHistoryView::SetData(const message::ResGetSeasonHistory& answer) {
  const int64_t now = Network::WebSocket::ServerDateTime::Now().Ticks();
  std::vector<Ptr<const AcMasterDataSeasonRecord>> seasons = AcMasterDataSeason::GetAllRecords();
  // Sorts a local copy. Seasons with the same end02 keep their table order.
  std::ranges::stable_sort(seasons, std::ranges::greater{},
                           [](const auto& season) { return season->end02; });
  std::vector<SeasonHistoryItem> items;
  for (const auto& season : seasons) {
    // The order follows end02, but end01 decides whether a season is over; one whose end01 equals
    // the current time is already listed.
    if (season->id == PRE_SEASON_ID || season->end01 > now) continue;
    const auto found = std::ranges::find_if(
        answer.list, [&](const Ptr<Record>& entry) { return entry->seasonId == season->id; });
    // A season missing from the answer still gets a row, from a record that holds little more than
    // its id. If the answer had two entries for a season, the first would be used.
    items.push_back(
        {found != answer.list.end() ? *found : MakePtr<Record>(Record{.seasonId = season->id})});
  }
  seasonHistoryList->SetNewItems(std::move(items));
}

void SeasonHistoryView::Describe(Schema<SeasonHistoryView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(seasonHistoryList).Required();
}
VARNEX_COMPONENT(SeasonHistoryView);

}  // namespace varnex::Main::Battle::History
