#pragma once

#include <map>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"
#include "platform/services/location_utility.h"
#include "protocol/fwd.h"

namespace varnex {
class Texture;
class UiButton;
class UiImage;
class UiText;
struct AcMasterDataRewardGpsRecord;
}  // namespace varnex

namespace varnex::Main::Sns::RewardBox {

class GpsEventRewardPanel;
class RewardBoxView;

// One row of the reward box.
struct RewardBoxItem {
  enum class Type { Reward = 0, LoginReward = 1, PrimeReward = 2, GpsEventReword = 3 };

  Type m_Type = Type::Reward;
  // For Reward and GpsEventReword rows.
  Ptr<structure::RewardBox> rewardBox;
  // For LoginReward and PrimeReward rows.
  Ptr<message::ResGetHighlight> highlight;
};

// A fixed row of the reward box that shows the summary's login bonus: the panels of the login
// reward and of the prime login reward implement it.
class IHighlightRewardPanel {
 public:
  virtual ~IHighlightRewardPanel() = default;
  virtual void SetData(const Ptr<message::ResGetHighlight>& highlight) = 0;
};

class RewardBoxComponent final : public Common::CustomListViewItem<RewardBoxItem> {
 public:
  static void Describe(Schema<RewardBoxComponent>& schema);

  void SetData(const RewardBoxItem& item) override;
  void SetRewardImage(const std::string& imgRewardPath);
  void OnStart() override;

 private:
  void ShowReward(const structure::RewardBox& entry);
  // Shows one panel root, made from its template on first use, and hides the others.
  SceneObject* ShowPanel(Ref<SceneObject>& root, const Ref<SceneObject>& panelTemplate);

  Ref<UiImage> imgReward;
  Ref<UiImage> imgRewardRarity;
  // Its parent is the amount row.
  Ref<UiText> txtRewardName;
  Ref<UiText> txtRewardTitle;
  Ref<UiText> txtRewardInfo;
  Ref<UiText> txtRewardLimitDate;
  Ref<SceneObject> imgNew;
  Ref<UiButton> btnTake;
  Ref<RewardBoxView> rewardBoxView;
  Ref<SceneObject> m_RootReward;
  Ref<SceneObject> m_LoginRewardPanelDefaultItem;
  Ref<SceneObject> m_PrimeRewardPanelDefaultItem;
  Ref<SceneObject> m_GpsEventRewordPanelDefaultItem;

  Ref<SceneObject> m_RootLoginReward;
  Ref<SceneObject> m_RootPrimeReward;
  Ref<SceneObject> m_RootGpsEventReward;
  std::string m_LastImgRewardPath;
};

class RewardBoxList final : public Common::CustomListViewHeight<RewardBoxComponent, RewardBoxItem> {
 public:
  static void Describe(Schema<RewardBoxList>& schema);

  // Ordinary entries by expiry, then the location entries of open spots, the login row and, for a
  // prime member, the prime row.
  void SetData(const std::vector<Ptr<structure::RewardBox>>& rewardBoxList,
               const std::vector<Ptr<structure::RewardBox>>& rewardBoxGpsList,
               const Ptr<message::ResGetHighlight>& highlight);

 protected:
  using CustomListView::SetData;
  // The hint shows while more rows lie below, and fades out while the list moves fast.
  void ScrollUpdate() override;
  void OnLateUpdate() override;

 private:
  Ref<SceneObject> imgGuideScroll;
  bool isHideScrollguide = false;
};

// What the server holds for the player, with the rewards that must be taken at a spot.
class RewardBoxView final : public Common::MainContentView {
 public:
  static void Describe(Schema<RewardBoxView>& schema);

  // Writes a reward's totals into the caches, refreshes what they change on the home screens, and
  // lists what was received in one dialog. An empty list tells that nothing could be received.
  static void GetReward(const Ptr<structure::RewardOverwrite>& rewardOverwrite,
                        const std::vector<int>& rewardIdList);
  // What one reward changes on the home screens.
  static void UpdateHomeInformation(int rewardId);
  static void OnReceivingCard();
  static void OnReceivingTimeReward();
  static void OnReceivingPrime();

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnTakeReward(const std::vector<int64_t>& rewardBoxIdList);

  // For the location reward dialog.
  Observable<Ptr<message::ResOpenRewardBox>> ObservableOpenGpsReward(
      int64_t rewardBoxId, const LocationUtility::LocationInfo& info);
  void UpdateGpsRewardList(int64_t recivedBoxId);
  Observable<> DownloadAllGpsRewardBannersAsObservable();
  Observable<Ptr<Texture>> DownloadBannerAsObservable(const AcMasterDataRewardGpsRecord& spot);
  Ptr<Texture> GetBannerImage(int recordId) const;

  const std::vector<Ptr<structure::RewardBox>>& RewardBoxs() const { return m_RewardBoxs; }

  void OnStart() override;

 private:
  void Rebuild();

  Ref<RewardBoxList> m_RewardBoxList;
  Ref<UiButton> m_ButtonTakeAll;
  Ref<SceneObject> m_ObjectNoData;
  std::vector<Ptr<structure::RewardBox>> m_RewardBoxs;
  std::vector<Ptr<structure::RewardBox>> m_RewardGps;
  std::map<int, Ptr<Texture>> m_gpsRewardBanners;
};

}  // namespace varnex::Main::Sns::RewardBox
