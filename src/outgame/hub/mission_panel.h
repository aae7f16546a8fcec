#pragma once

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "outgame/home/widgets/sns_panel_view.h"
#include "protocol/structure/mission.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::Mission {

class MissionPanel;

// One row: a mission, and whether it opens or closes its group.
struct MissionItem {
  bool isTop = false;
  Ptr<structure::Mission> mission;
  bool isLast = false;
  // The group: a MASTER_MISSION_ID type.
  int missionId = 0;
};

// How the header of one group looks.
struct MissionHeader {
  static void Describe(Schema<MissionHeader>& schema);

  // Empty when the id is.
  std::string title() const;
  std::string memo() const;

  int type = 0;
  // Names of MAIN texts.
  std::string titleId;
  std::string memoId;
  std::string txtIconPath;
  Color color = Color(1, 1, 1, 1);
};

class MissionComponent final : public Common::CustomListViewItem<MissionItem> {
 public:
  static void Describe(Schema<MissionComponent>& schema);

  void SetData(const MissionItem& item) override;
  // Disables or hides the exchange button as the day's limit and the mission's state say.
  void SetRandomMissionChange();
  // False, and the banner hidden, for an empty address.
  bool SetupBanner(const std::string& _banner, const std::string& _url, bool isCalculateSize);
  void SetRewardImage(const std::string& imgRewardPath);
  void SetMissionTimePosition(float x);
  void ToGuildTop();
  void StartInviteComebackCampaign();
  void StartSocialConnectorFromInviteComebackCampaign();

  const std::string& URL() const { return m_URL; }

  void OnStart() override;

 private:
  void ShowHeader(int type);
  void ShowReward(int rewardId);
  void ShowProgress(int goal, bool isShowCount);

  std::vector<MissionHeader> header;
  Ref<UiImage> imgTitleColor;
  // Its parent is the group's header row.
  Ref<UiImage> imgHeader;
  Ref<UiText> txtHeaderTitle;
  Ref<UiText> txtHeaderMemo;
  Ref<UiText> txtMissionTitle;
  Ref<UiText> txtMissionTime;
  Ref<UiText> txtMissionInfo;
  // Its parent is the progress row.
  Ref<UiImage> imgMissionProgress;
  Ref<UiText> txtMissionProgress;
  Ref<UiImage> imgReward;
  Ref<UiImage> imgRewardRarity;
  // Its parent is the amount row.
  Ref<UiText> txtRewardName;
  Ref<SceneObject> imgRewardGet;
  Ref<SceneObject> imgNew;
  Ref<UiButton> btnTake;
  Ref<UiButton> btnBannerWeb;
  Ref<UiButton> btnChange;
  Ref<UiButton> btnToGuildTop;
  Ref<UiButton> btnSocialConnector;
  Ref<UiImage> imgBannerWeb;
  Ref<SceneObject> imgRandom;
  Ref<MissionPanel> missionPanel;

  std::string m_URL;
  std::string m_LastImgRewardPath;
  bool m_isProgressShown = true;
};

// The player's missions in four groups, with their rewards to claim.
class MissionPanel final : public Common::CustomListViewHeight<MissionComponent, MissionItem>,
                           public SNSPanelView {
 public:
  static void Describe(Schema<MissionPanel>& schema);

  // The panel interface.
  UiScrollView& GetScrollRect() override { return ScrollView(); }
  void SetVisible(bool reload) override;
  DateTime LastUpdate() const override { return lastUpdate; }
  void ClearItems() override;

  // The two halves of SetVisible: the list is fetched and built when `reload` asks for it or it was
  // never built; then the missions' tour plays and the home hears of the counts.
  Observable<> BuildAsObservable(bool reload);
  Observable<> AfterBuildAsObservable(bool reload);

  void setLastChangeMission(int lastUpdateTime, int updateCount);
  DateTime LastChangeMissionUpdate() const { return lastMissionChangeUpdate; }
  bool canChangeMissionUpdate() const;
  void addLastChangeMission();

  Observable<> LoadPanelDataAsObservable();
  void MakeGroupList();
  void AddItems(const std::vector<Ptr<structure::Mission>>& missions, int missionId);

  void OnTakeReward(int index);
  void OnChangeMission(int index);

  void OnCreate() override;
  void OnStart() override;

 protected:
  using CustomListView::SetData;

 private:
  void ScrollToRowBefore(int index);
  int AchievedCount() const;
  void ChangeMission(int index);

  Ref<SceneObject> m_NoData;
  DateTime lastUpdate;
  DateTime lastMissionChangeUpdate;
  int missionChangeUpdateCount = 0;
};

// The full-screen view that holds the mission panel, and fetches its list whenever it is shown.
class MissionView final : public Common::MainContentView {
 public:
  static void Describe(Schema<MissionView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

 private:
  Ref<MissionPanel> m_Panel;
};

}  // namespace varnex::Main::Sns::Mission
