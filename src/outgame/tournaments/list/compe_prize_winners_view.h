#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "outgame/tournaments/list/compe_prize_list.h"

namespace varnex {
class UiButton;
class UiImage;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community {
class ProfileComponent;
}

namespace varnex::Main::Competition {

class CompeTopState;

// A row of the winners: a group title, or a prize with the player, team or everybody who won it.
struct CompePrizeWinnerItem {
  explicit CompePrizeWinnerItem(std::string aTitle);
  CompePrizeWinnerItem(CompePrizeItem::Record aCompeReward, int aRewardId, std::string aWinnerName,
                       std::string aWinnerImagePath, common::CompetitionTeam aTeam);

  float Height = 0;
  CompePrizeItem::ECompePrizeItemType Type = CompePrizeItem::ECompePrizeItemType::Title;
  std::string Title;
  CompePrizeItem::Record CompeReward;
  int RewardId = 0;
  std::string WinnerName;
  std::string WinnerImagePath;
  common::CompetitionTeam Team{};
  // The winning player, whom a tap shows; absent for a team or everybody.
  Ptr<structure::Profile> Profile;
  bool Follow = false;
};

using CompePrizeWinnerItemPtr = Ptr<CompePrizeWinnerItem>;

class CompePrizeWinnerComponent final : public Common::CustomListViewItem<CompePrizeWinnerItemPtr> {
 public:
  static void Describe(Schema<CompePrizeWinnerComponent>& schema);

  void OnStart() override;
  void SetData(const CompePrizeWinnerItemPtr& item) override;

 private:
  void OpenProfile();

  Ref<SceneObject> m_goTitleRoot;
  Ref<UiText> m_txtTitle;
  Ref<SceneObject> m_goPrizeRoot;
  Ref<UiButton> m_btnTop;
  Ref<UiText> m_txtPrizeName;
  Ref<Sns::RewardUiSetter> m_reward;
  Ref<SceneObject> m_goWinnerName;
  Ref<UiText> m_txtWinnerName;
  Ref<SceneObject> m_goNoWinner;
  Ref<SceneObject> m_goWinnerHero;
  Ref<UiImage> m_imgWinnerKey;
  Ref<UiImage> m_imgWinnerHero;
  Ref<UiImage> m_imgTeamColor;
  Color m_colBlueTeam = kWhite;
  Color m_colRedTeam = kWhite;
};

class CompePrizeWinnerList final
    : public Common::CustomListViewHeight<CompePrizeWinnerComponent, CompePrizeWinnerItemPtr> {
 public:
  void SetData(const std::vector<CompePrizeWinnerItemPtr>& items);

 protected:
  using CustomListView::SetData;
};

// Who won each prize of an ended tournament, and the organiser of a player-made one.
class CompePrizeWinnersView final : public Common::MainContentView {
 public:
  struct CompePrizeWinnerInfo {
    int CompeRewardId = 0;
    int CompeRewardIndex = 0;
    Ptr<structure::Profile> WinnerProfile;
    common::CompetitionTeam Team{};
    CompePrizeItem::Record CompeReward;
    int SelectedRewardId = 0;
  };

  static void Describe(Schema<CompePrizeWinnersView>& schema);

  void Ready(const Ptr<message::ResGetCompetitionResult>& aResCompeResult,
             const Ptr<CompeTopState>& aState);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

  // Title rows and prize rows, by group and each group by the prizes' order. Prizes that the
  // table lacks, and personal ones, have no row.
  static std::vector<CompePrizeWinnerItemPtr> BuildRows(
      const common::CompetitionRoom& room, const message::ResGetCompetitionResult* result);

 private:
  void FillOwner();

  Ref<CompePrizeWinnerList> m_prizeWinnerList;
  Ref<UiScrollView> m_scroll;
  Ref<UiText> m_txtExplain;
  Ref<SceneObject> m_rectOwnerInfo;
  Ref<Community::ProfileComponent> m_ownerProfile;
  Ptr<message::ResGetCompetitionResult> m_resCompeResult;
  Ptr<CompeTopState> m_compeState;
  Color m_textColorBackup = kWhite;
};

}  // namespace varnex::Main::Competition
