#pragma once

#include <functional>
#include <string>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "protocol/common/competition.h"
#include "protocol/fwd.h"

namespace varnex {
class HomeEnvironment;
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeEffectCommon;
class CompeTopCountdown;
class CompeTopEntryCircle;
class CompeTopEnvironment;
class CompeTopGuild;
class CompeTopJustJoinList;
class CompeTopMainButton;
class CompeTopMatchingManager;
class CompeTopPushManager;
class CompeTopResultEffect;
class CompeTopStartEffect;
class CompeTopState;
class CompeTopSubButton;
class CompeTopTabMenu;
class CompeTopTopPlayer;

// The tournament room: its phase and countdown, the queues of its battles, its tabs and its
// stage. It asks the server again after a lost connection, a return from the background and a
// return from a screen opened over it, and ends in the leave notice when the tournament is gone
// for the player.
class CompeTopView final : public Common::MainContentView,
                           public Common::IOpenedBy<Common::TournamentTop> {
 public:
  static constexpr const char* EFFECT_PACK_NAME = "Fx/fx_compe_pack";

  static void Describe(Schema<CompeTopView>& schema);
  // The room screen of the scene, if it has one.
  static CompeTopView* Find();

  // Shows the room, the player's status in it, whether it was opened with nothing below it, and
  // whether the player comes back from one of its battles.
  void OpenBy(const Common::TournamentTop& request) override;

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void SetVisible(Common::FadeType fadeType) override;
  using MainContentView::SetVisible;
  void OnConnect(bool aConnect) override;

  void UpdateView();
  void Back();
  // Tells the player, then drops the tournament from the list and the joined set and goes back.
  // One visit shows it once; later callbacks wait in the list and do not run.
  void ShowInformationAndRemoveAndBack(const std::string& aTitle, const std::string& aMsg,
                                       std::function<void()> aOnTapCallback);
  void ShowInformationAndRemoveAndBack(const StreamError& aException,
                                       std::function<void()> aOnTapCallback);
  void OnFinishResultEffect();
  void OnServerCancelMatching();
  // Fetches the room again at once and gives its verdict, as a return to the room does.
  void Resynchronise() { Reconnect(0, nullptr); }
  Observable<> OnMoveToOtherView();
  Observable<> OnReturnFromOtherView();
  // Ends the matching, the countdown and a pending resynchronisation.
  void Dispose();
  float TransitionDuration() const { return m_transitionDuration; }

  int RoomId() const { return m_targetCompeId; }
  // The room that the screen has asked for and not left, whose pushes the server sends it while
  // it asks about no other; 0 while it holds none.
  int OpenRoomId() const { return m_openRoomId; }
  const Ptr<CompeTopState>& State() const { return m_state; }
  const Ref<CompeTopMatchingManager>& MatchingManager() const { return m_matchingManager; }
  const Ptr<message::ResGetCompetitionResult>& Result() const { return m_resCompeResult; }

  // The developer's operations, which the debug menu offers.
  void DebugSetActiveTop(bool active);
  void DebugPlayStartEffect();
  void DebugPlayResultEffect();
  void DebugPlayViewedResultEffect();
  void DebugJoinCompe(common::CompetitionTeam team) {}
  void DebugEntryAudienceAnyone();
  void DebugEntryAudienceRandom();
  void DebugLeaveAudience();
  bool DebugIsEntryState() const;
  void DebugShowOfficialDetail();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Observable<Ptr<message::ResGetCompetitionInfo>> RequestCompeInfoAsObservable(int aCompeId);
  Observable<Ptr<message::ResGetCompetitionInfo>> Verdict(
      const Ptr<message::ResGetCompetitionInfo>& answer);
  Observable<Unit> RequestCompeResultAsObservable(int aRoomId);
  // The leave notice, after which the observable fails with that error.
  template <class T>
  Observable<T> LeaveWith(const std::string& message, const StreamError& error);
  // The room is open from its opening until the screen is left, by any road.
  void HoldOpenRoom();
  void InitView();
  void CheckAndPlayResultEffect(bool aIsFirst);
  void OnFinishCountdown();
  // After the fetch at the end of the recruiting countdown.
  void OnRecruitFetched();
  void OnRecruitEnded();
  void OnAggregateEnded();
  void RemoveAndBack();
  Observable<bool> OnBackProc();
  void StopVigorSounds();
  void Reconnect(float aWaitTime, std::function<void()> aOnFinishedCallback);
  void DisposeReconnect();
  void DebugShowResult(bool isViewed);
  bool IsOwnOsType() const;
  bool IsResultPlaying() const;

  Ref<CompeTopPushManager> m_pushManager;
  Ref<CompeTopMatchingManager> m_matchingManager;
  Ref<CompeTopEnvironment> m_compeEnvironment;
  Ref<UiText> m_txtCompeName;
  Ref<UiText> m_txtOwnerName;
  Ref<CompeTopCountdown> m_countdown;
  Ref<CompeTopGuild> m_guildIcon;
  Ref<CompeTopEntryCircle> m_entryCircle;
  Ref<CompeTopJustJoinList> m_justJoinList;
  Ref<CompeTopResultEffect> m_resultEffect;
  Ref<CompeTopStartEffect> m_startEffect;
  Ref<CompeEffectCommon> m_finishEffect;
  Ref<CompeTopTopPlayer> m_topPlayer;
  Ref<CompeTopTabMenu> m_tabMenu;
  Ref<CompeTopSubButton> m_subButton;
  Ref<CompeTopMainButton> m_mainButton;
  Ref<UiButton> m_btnDetail;
  Ref<SceneObject> m_goFooterButtonRoot;
  Ref<UiButton> m_btnClose;
  float m_transitionDuration = 0.3f;
  Ref<HomeEnvironment> m_homeEnvironment;
  int m_targetCompeId = 0;
  int m_openRoomId = 0;
  Subscription m_leftWatch;
  common::CompeUserStatus m_userStatus{};
  Ptr<CompeTopState> m_state;
  Ptr<message::ResGetCompetitionResult> m_resCompeResult;
  Subscription m_disposableResume;
  bool m_isMoveDirectly = false;
  bool m_isReconnecting = false;
  bool m_isOpenRemoveAndBackDialog = false;
  bool m_isReturnFromBattle = false;
  bool m_isFadeReturn = false;
  std::vector<std::function<void()>> m_onTapRemoveAndBack;
  Subscription m_countdownFetch;
};

}  // namespace varnex::Main::Competition
