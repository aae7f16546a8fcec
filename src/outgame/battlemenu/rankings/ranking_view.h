#pragma once

#include <array>
#include <functional>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/common/ranking.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiDropdown;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Ranking {

// Opens another player's profile with that player's deck; `followed` hears the new follow state
// once the window has followed or unfollowed. Nothing happens for an answer without a deck.
void ToFollowWindow(Owner& owner, int userId, std::function<void(bool followed)> followed = {});

// One line of a battle ranking.
struct RankingItem {
  Ptr<structure::RankingInfo> rankingInfo;
  bool isOwn = false;
  bool isFollow = false;
  bool isFollower = false;
  float Height = 0;
};

// A line in one of four looks: the first three places, and the rest with their number.
class RankingComponent final : public Main::Common::CustomListViewItem<RankingItem> {
 public:
  static constexpr int kVariants = 4;

  static void Describe(Schema<RankingComponent>& schema);
  void OnStart() override;
  void SetData(const RankingItem& item) override;

 private:
  std::vector<Ref<SceneObject>> roots;
  std::vector<Ref<UiText>> txtNames;
  // Empty where the lines show no rank.
  std::vector<Ref<UiImage>> imgRanks;
  std::vector<Ref<UiText>> txtPoints;
  std::vector<Ref<SceneObject>> objOwns;
  Ref<UiText> txtRanking;
  Ref<UiButton> btnFollow;
  // For the first three places, and for the others.
  std::vector<float> rowHeight;
};

class RankingList final : public Main::Common::CustomListViewHeight<RankingComponent, RankingItem> {
 public:
  // Ordered by place, the order received within a place.
  void Show(const std::vector<Ptr<structure::RankingInfo>>& lines);
  void ScrollToRow(int index);
};

// The tabs, the list, the no-ranking notice and the share buttons that both ranking views have.
class RankingViewBase : public Main::Common::MainContentView {
 public:
  static constexpr int LIMIT_RANKING_LIST = 100;

  static void Describe(Schema<RankingViewBase>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;

 protected:
  virtual void Fetch() = 0;
  virtual Observable<bool> Prepared();
  void SelectTab(int index);
  void UpdateTabs();
  // The list answer of a tab.
  // The player may be in the lines, unless they are only the players whom the player follows.
  void ShowTop(const std::vector<Ptr<structure::RankingInfo>>& lines, bool mayListThePlayer = true);
  void ShowAroundMe(const std::vector<Ptr<structure::RankingInfo>>& lines, bool scrollToTopFirst);
  void ShowFollows(std::vector<Ptr<structure::RankingInfo>> lines);
  void ShowUnranked();
  void ShowEmpty();
  void ShowNobodyRanked(bool isEmpty, bool mayListThePlayer = true);
  static int AroundOffset(int rankValue);

  Ref<RankingList> rankingList;
  std::vector<Ref<UiButton>> btnTab;
  std::vector<Ref<SceneObject>> tabSelected;
  Ref<SceneObject> imgNoRanking;
  Ref<UiText> txtNoEntry;
  int currentButton = 0;
  int m_fetch = 0;
};

// The battle ranking of the season in force: the top, the places around the player, and the
// players followed.
class RankingView final : public RankingViewBase {
 public:
  static void Describe(Schema<RankingView>& schema);
  void OnStart() override;
  // The text that the share buttons pass on.
  std::string ShareText() const;

 private:
  void Fetch() override;

  Ref<UiButton> btnShareTimeline;
  Ref<UiButton> btnShareDevice;
  int currentOwnRanking = 0;
  int currentOwnRankValue = 0;
};

}  // namespace varnex::Main::Battle::Ranking

namespace varnex::Main::Battle::RankingSeason {

using RankingSeasonItem = Ranking::RankingItem;
using RankingSeasonComponent = Ranking::RankingComponent;
using RankingSeasonList = Ranking::RankingList;

// The battle ranking over a span of seasons that the player picks.
class RankingSeasonView final : public Ranking::RankingViewBase {
 public:
  static constexpr int DROP_DOWN_SIZE = 4;

  static void Describe(Schema<RankingSeasonView>& schema);
  void OnStart() override;

 private:
  void Fetch() override;
  Observable<bool> Prepared() override;

  Ref<UiDropdown> dropDownRankingParamType;
  common::RankingParamType currentRankingParamType =
      common::RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL;
};

}  // namespace varnex::Main::Battle::RankingSeason
