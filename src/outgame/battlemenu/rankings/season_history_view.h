#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"
#include "protocol/message/ranking.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::History {

struct SeasonHistoryItem {
  Ptr<message::ResGetSeasonHistory::SeasonHistory> seasonHistory;
};

// One finished season: its title, the final place, the points, the battles and the icon reward.
class SeasonHistoryComponent final : public Main::Common::CustomListViewItem<SeasonHistoryItem> {
 public:
  static void Describe(Schema<SeasonHistoryComponent>& schema);
  void SetData(const SeasonHistoryItem& item) override;

 private:
  void ShowReward(int rewardGroup, int rank);

  // The plain badge with the number, then the badges of places 1 to 3.
  std::vector<Ref<SceneObject>> objRank;
  Ref<UiText> txtTitle;
  Ref<UiText> txtRank;
  Ref<UiText> txtPoint;
  Ref<UiText> txtBattleCount;
  Ref<UiText> txwWinCount;
  Ref<UiText> txtWinRate;
  Ref<UiImage> imgRewardIcon;
  Ref<SceneObject> imgNoIcon;
};

class SeasonHistoryList final
    : public Main::Common::CustomListView<SeasonHistoryComponent, SeasonHistoryItem> {};

// The player's results in the finished seasons, the latest first.
class SeasonHistoryView final : public Main::Common::MainContentView {
 public:
  static constexpr int PRE_SEASON_ID = 1;
  static constexpr int LIMIT = 100;

  static void Describe(Schema<SeasonHistoryView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void SetData(const message::ResGetSeasonHistory& answer);

 private:
  Ref<SeasonHistoryList> seasonHistoryList;
};

}  // namespace varnex::Main::Battle::History
