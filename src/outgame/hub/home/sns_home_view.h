#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/date_time.h"
#include "masterdata/news/news_tables.h"
#include "outgame/home/top_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayoutItem;
class UiPaginator;
class UiText;
}  // namespace varnex

namespace varnex::Main {
class UrlSchemeInviteBattleController;
}  // namespace varnex::Main

namespace varnex::Main::Sns {

class BatteryStatus;
class SNSButtonManager;

// The home hub, the top view of the home tab: its buttons with their badges and balloons, the
// banner strip and the time-reward strip. It asks for one summary each time it is shown anew, and
// runs the arrival popups once it has appeared. Its parts are in the files named home_*.cpp.
class SNSHomeView final : public HomeTopView {
 public:
  // The widgets of the hub's buttons, held by the button components.
  struct Highlight {
    enum class ShowType { NONE, UPPER, LOWER, BOTH };
    struct Balloon {
      static void Describe(Schema<Balloon>& schema);
      Ref<UiImage> m_Bg;
      Ref<UiImage> m_Icon;
      Ref<UiText> m_Text;
    };
    static void Describe(Schema<Highlight>& schema);
    Ref<UiButton> m_Button;
    Ref<UiImage> m_Badge;
    // The upper and the lower one.
    std::array<Balloon, 2> m_Balloons;
  };
  struct TimeReward {
    static void Describe(Schema<TimeReward>& schema);
    Ref<UiButton> m_Button;
    Ref<UiImage> m_Badge;
    Ref<UiText> m_SlotNumUse;
    Ref<UiText> m_SlotNumMax;
    Ref<UiImage> m_CoundDownBar;
    Ref<UiText> m_CoundDownText;
  };
  struct TimeLine {
    using ShowType = Highlight::ShowType;
    struct Balloon {
      static void Describe(Schema<Balloon>& schema);
      Ref<UiImage> m_Bg;
      Ref<UiText> m_Text;
    };
    static void Describe(Schema<TimeLine>& schema);
    Ref<UiButton> m_Button;
    Ref<UiImage> m_Badge;
    Ref<UiImage> m_BadgeBattle;
    Ref<UiImage> m_BadgeLounge;
    std::array<Balloon, 2> m_Balloons;
  };
  // The mission, community, reward box and lounge buttons.
  struct PlainButton {
    static void Describe(Schema<PlainButton>& schema);
    Ref<UiButton> m_Button;
    Ref<UiImage> m_Badge;
  };
  using Mission = PlainButton;
  using Community = PlainButton;
  using RewardBox = PlainButton;
  using Lounge = PlainButton;
  struct Jubbo {
    // Opens and closes the live-broadcast dialog.
    struct WindowMenu {
      static void Describe(Schema<WindowMenu>&) {}
      void Open(bool isEnableWatchButtonBadge) const;
      void Close() const;
    };
    static void Describe(Schema<Jubbo>& schema);
    Ref<UiButton> m_Button;
    Ref<UiImage> m_Balloon;
    Ref<UiText> m_BalloonText;
    Ref<UiImage> m_Badge;
    WindowMenu m_WindowMenu;
  };

  // The rotating banners, with the seasonal icons beside them.
  struct Banner {
    // One page.
    struct Content {
      Ref<UiImage> m_Image;
      Ref<UiButton> m_Button;
      Ref<UiImage> m_ImageWeb;
      Ref<UiButton> m_ButtonWeb;
      Ref<UiLayoutItem> m_Layout;
    };
    static void Describe(Schema<Banner>& schema);
    Ref<SceneObject> m_Root;
    Ref<UiPaginator> m_ScrollRectPaginator;
    Ref<UiButton> m_PrevScrollRectPage;
    Ref<UiButton> m_NextScrollRectPage;
    Ref<SceneObject> m_ArrowLeft;
    Ref<SceneObject> m_ArrowRight;
    Ref<SceneObject> m_BannerImageRoot;
    Ref<SceneObject> m_BannerImageTemplate;
    Ref<SceneObject> m_PageIconRoot;
    Ref<SceneObject> m_PageIconActiveTemplate;
    Ref<SceneObject> m_PageIconInactiveTemplate;
    Ref<SceneObject> m_SeasonalIconPanel;
    std::vector<Ref<UiImage>> m_SeasonalIcon;
  };

  // The effects that greet new time rewards.
  struct Home {
    struct TimeRewardStart {
      static void Describe(Schema<TimeRewardStart>& schema);
      Ref<SceneObject> m_Root;
      Ref<SceneObject> m_EffectTemplate;
    };
    static void Describe(Schema<Home>& schema);
    TimeRewardStart m_TimeRewardStart;
  };

  static void Describe(Schema<SNSHomeView>& schema);

  // Lifecycle and preparation.
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void RegisterButtonsCallBack();
  // Sends a comeback link that waited for the hub, and completes however that ends.
  Observable<> FromInviteComebackCampaignUrlSchemeStart();
  void SetVisibleBanner(bool visible);

  // Badges and greeting.
  void UpdateHighlight();
  void UpdateTimeLine();
  void UpdateMission(int newMissionNum, int achievedMissionNum);
  void AlreadyReadMission();
  void UpdateRewardBox(int rewardNum);
  void UpdateCommunity();
  void UpdateJubbo();
  void UpdateLounge();
  void SelectAndPlayVoice();

  // The banners and balloons.
  void UpdateBanner();
  void StartBalloonHighlight();
  void StartBalloonTimeLine();

  // The time-reward strip.
  void UpdateTop();
  void CreateTimeRewardStart(int effectNum);
  void UpdateTimeReward(bool isUpdateList);
  void UpdateTimeRewardCountDown();
  void RemoveTimeRewardItemById(int id);
  Ptr<structure::TimeReward> FirstTimeReward() const;

  // The arrival popups.
  void OnViewComplateProc();

  int RewardNum() const;
  bool isSecretMissionEnabled() const;
  bool isLoungeEnabled = false;

  const Ref<SNSButtonManager>& ButtonManager() const { return m_ButtonManager; }
  const Ref<BatteryStatus>& Battery() const { return m_BatteryStatus; }
  const Ptr<message::ResGetHighlight>& ResGetHighlight() const { return m_ResGetHighlight; }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PopupRun;

  // What the mission panel, the reward box and the chips tell of their counts.
  void ListenToThePanels();
  Routine Prepare(Observer<bool> result);
  Routine FetchSummary();
  void RefreshAll(bool isUpdateList);
  void RefreshTimeRewards();
  void FetchUserAfterRewards(const message::ResGetHighlight& summary);
  void ShowUserAfterRewards();
  void PlayTimeRewardStarts();
  void TakeAwayTimeRewardStarts();
  void TakeJoinedChatRoom(const Ptr<message::ResCheckJoinedChatRoom>& answer);

  void StartBannerAutoScroll();
  void BuildBannerPage(const AcMasterDataRotationBannerRecord& record);
  void ShowSeasonalIcons();
  void ShowSeasonalIcon(UiImage& icon, int number);
  void OpenBannerLink(const AcMasterDataRotationBannerRecord& record);

  Routine ShowPopups(Ptr<PopupRun> run);
  Routine ShowLoginPopups(Ptr<PopupRun> run);
  Routine ShowRankUp(Ptr<PopupRun> run);
  Routine ShowReviewRequest(Ptr<PopupRun> run);
  Routine ShowFollowLimitUp(Ptr<PopupRun> run);
  Routine ShowRewards(Ptr<PopupRun> run, std::vector<int>* rewardIds);
  Routine ShowPrimeReminder(Ptr<PopupRun> run);
  Routine ShowSeasonRankReset(Ptr<PopupRun> run);
  void OpenUnreadHighlight(PopupRun& run);
  void WatchBattleInvitations(const PopupRun& run);
  void EndPopups(const PopupRun& run);

  Home m_Home;
  Ref<SNSButtonManager> m_ButtonManager;
  Banner m_Banner;
  Ref<BatteryStatus> m_BatteryStatus;
  Ptr<message::ResGetHighlight> m_ResGetHighlight;
  // The summary pays the day's bonuses and a season's rewards before the arrival's windows tell of
  // them: the player's record after them waits here, until the windows have told them, for the
  // header.
  Ptr<structure::User> m_userAfterRewards;
  bool m_isTellingRewards = false;
  std::vector<Ptr<structure::TimeReward>> m_OrderedTimeRewardList;
  // Start effects made while the hub was hidden wait here until it shows; the ones on screen go
  // with it when it hides, so that none is left behind.
  std::vector<Ref<SceneObject>> m_startEffectsToPlay;
  std::vector<Ref<SceneObject>> m_startEffects;
  std::vector<Banner::Content> m_BannerContents;
  DateTime m_GetfollowMissionTime;
  bool m_IsGetJoinCompeList = false;
  std::map<int, int64_t> m_loginPopupRead;
  bool m_isLoginPopupReadLoaded = false;
  AcMasterDataRotationBanner::List m_RotationBannerRecords;
  bool m_hasBuiltBanners = false;
  Ptr<message::ResCheckSecretMission> m_ResCheckSecretMission;
  Ptr<message::ResCheckJoinedChatRoom> m_ResCheckJoinedChatRoom;
  Ptr<UrlSchemeInviteBattleController> urlSchemeInviteBattleController;
  // Campaign links are watched once in the view's life.
  bool m_isObservingCampaignLinks = false;
  float m_bannerElapsed = 0;
};

}  // namespace varnex::Main::Sns
