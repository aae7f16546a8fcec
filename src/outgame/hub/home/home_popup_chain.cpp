// SNSHomeView: the windows that greet the player on arrival, one after the other.

#include <algorithm>

#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_user_data.h"
#include "data/reward_write_back.h"
#include "engine/base/log.h"
#include "engine/reactive/scene_observables.h"
#include "engine/ui/controls/button.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/player_info.h"
#include "outgame/home/startup/url_scheme_invite_battle_controller.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/windows/notices/battle_rank_up.h"
#include "outgame/windows/notices/follow_limit_up.h"
#include "outgame/windows/notices/login_banner_popup.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "outgame/windows/notices/review_reminder.h"
#include "outgame/windows/notices/start_season_rank_reset.h"
#include "outgame/windows/rewards/login_reward_get.h"
#include "outgame/windows/rewards/login_reward_serial.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "platform/services/local_notification_schedule.h"
#include "protocol/message/highlight.h"
#include "protocol/message/mission.h"
#include "protocol/message/ranking.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ServerDateTime;
using Windows::WindowsManager;

// Opens a window in its turn, and ends when it is submitted or closed, whichever comes first.
template <class W, class Item>
Observable<> ShowAndWait(Item item) {
  // The window is not shown when this is called but when the result is subscribed to, which
  // co_await does; that keeps each window in its turn.
  return Observe::Create<Unit>([item = std::move(item)](const Observer<Unit>& observer) {
    const auto done = [observer] { observer.Finish(kUnit); };
    // Windows that declare a Submit type take a second callback for it. Both callbacks end the
    // wait in the same way, so the chain does not learn which one it was.
    if constexpr (requires { typename W::Submit; }) {
      WindowsManager::Instance()->Show<W>(item, [done](const auto&) { done(); }, done);
    } else {
      WindowsManager::Instance()->Show<W>(item, done);
    }
  });
}

// Maps a popup's id to the Unix time at which it was last shown.
std::map<int, int64_t> LoadReadPopups() {
  return AcSave::LoadHomeMap<int, int64_t>(ESaveId::HomeLoginPopupRead);
}

// A player of sufficient rank is asked if the review flag is 0 or less, or again once the app
// reaches a reset version newer than the flag. With a reset version of 120 and an app at 130, a
// flag of 110 is due and 125 is not; an app at 115 does not ask again yet.
bool IsReviewDue(const structure::User& user) {
  const auto rank = AcMasterDataAll::GetById("HOME_REVIEW_REMINDER_RANK");
  if (!rank || static_cast<int>(user.battleRank) < ToInt(TunableParam(*rank, 1))) return false;
  if (user.reviewFlg <= 0) return true;
  const int resetVersion = ToInt(TunableOr({"HOME_REVIEW_REMINDER_ANDROID_RESET_VER", 1}, 0));
  return resetVersion >= 1 && resetVersion <= MainUtility::BundleVersionToNumber() &&
         user.reviewFlg < resetVersion;
}

// A game signed in across the season's start holds the rank and points from before its reset;
// the window shows them as they now stand, and so do the header and the battle menu after it.
Observable<> TakeRankAfterReset() {
  // The caller must have checked that a user is cached, as the id is read straight from it.
  const Ptr<structure::User>& cached = ObservableUserData::User();
  // A failed request is swallowed and a default value put in its place, so the awaiting routine
  // goes on either way.
  return Network::WebSocket::ObservableSocket::Request(
             message::ReqUser{.userId = cached->userId, .currentFlg = true})
      .CatchIgnore()
      .Do([](const Ptr<message::ResUser>& answer) {
        // The user is fetched again, since the cached one may have changed or gone while the
        // request was under way.
        const Ptr<structure::User>& user = ObservableUserData::User();
        if (!answer->user || !user) return;
        // Only rank and points are copied; the rest of the cached user stays as it is.
        user->battleRank = answer->user->battleRank;
        user->battlePoint = answer->user->battlePoint;
        if (!MainControl::IsValid()) return;
        if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
      })
      .AsUnit()
      .DefaultIfEmpty(kUnit);
}

}  // namespace

// The state of one arrival. The routines share it by pointer, each noting what it did, and later
// steps and EndPopups decide from these notes.
struct SNSHomeView::PopupRun {
  bool isTutorial = false;
  // Set for the tutorial or on request: no window shows, but EndPopups still runs.
  bool isSkipped = false;
  bool isMostRankUpForReview = false;
  // Handed to OnViewCompleteEnd at the end, to tell whether the player saw any window.
  bool isShowWindow = false;
  bool isJumpedToShopMenu = false;
  bool isOpenedHighlight = false;

  // Before a window shows, the flash that covers the arrival goes.
  void WillShowWindow() {
    isShowWindow = true;
    if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect();
  }
};

// Starts the chain of windows and ties its end to EndPopups, whether it finishes, is skipped or
// stops on an error.
void SNSHomeView::OnViewComplateProc() {
  const auto run = MakePtr<PopupRun>();
  run->isTutorial = !HubRules::IsHomeTutorialDone();
  run->isSkipped = run->isTutorial || IgnoreOnViewComplete;
  const auto& result = AcGameStatus::Instance()->rankBattleResult;
  // Noted before the chain starts, because ShowRankUp takes the battle result away and the review
  // request comes after it.
  run->isMostRankUpForReview = result && (result->isMostRankUp || result->isMostSeasonRankUp);
  // The chain outlives the view's fade-out, so that its end is always told.
  Observe::FromRoutine([this, run] { return ShowPopups(run); })
      .CatchIgnore([](const StreamError& error) {
        // After this the stream completes normally, so a chain broken by an error still reaches
        // EndPopups.
        LogWarning("The arrival popups stopped: {}", error.Message());
      })
      .DoOnCompleted([this, run] { EndPopups(*run); })
      .Subscribe(this, [] {});
}

// Each co_await holds back the next step until the window before it has ended, so the order of
// lines is the order in which the player sees the windows.
Routine SNSHomeView::ShowPopups(Ptr<PopupRun> run) {
  // Holding the summary here keeps its lists alive for the whole chain, even if the view's own
  // pointer is replaced meanwhile; the reward steps point into it.
  const Ptr<message::ResGetHighlight> summary =
      m_ResGetHighlight ? m_ResGetHighlight : MakePtr<message::ResGetHighlight>();
  if (!run->isSkipped) AcLocalNotification::SetEnable(AcLocalNotification::Type::Comeback, true);
  if (run->isSkipped) co_return;
  co_await ShowLoginPopups(run);
  // Any one of three sources is enough: a reward id, a non-empty id list, or a straight-login
  // entry marked as today's.
  const bool hasLoginReward = summary->loginRewardId != 0 || !summary->rewardLoginIdList.empty() ||
                              std::ranges::any_of(summary->rewardLoginStraightList,
                                                  [](const auto& e) { return e->isToday; });
  if (hasLoginReward) {
    run->WillShowWindow();
    co_await ShowAndWait<Windows::LoginRewardGet>(summary);
  }
  if (!summary->rewardLoginSerial.empty()) {
    run->WillShowWindow();
    co_await ShowAndWait<Windows::LoginRewardSerial>(summary->rewardLoginSerial);
    // The view keeps the same summary object, so clearing the list stops a second arrival from
    // showing these rewards again.
    summary->rewardLoginSerial.clear();
  }
  co_await ShowRankUp(run);
  if (run->isMostRankUpForReview) co_await ShowReviewRequest(run);
  co_await ShowFollowLimitUp(run);
  co_await ShowRewards(run, &summary->rankingRewardList);
  co_await ShowRewards(run, &summary->guildRankingRewardList);
  if (isSecretMissionEnabled() && m_ResCheckSecretMission) {
    co_await ShowRewards(run, &m_ResCheckSecretMission->rewardIdList);
  }
  co_await ShowRewards(run, &summary->comebackRewardIdList);
  // Called here so that the rewards are reflected before the later windows. EndPopups calls it
  // again, which covers runs that were skipped or stopped earlier.
  ShowUserAfterRewards();
  co_await ShowPrimeReminder(run);
  co_await ShowSeasonRankReset(run);
  // If the reminder has led to the shop, the news does not open on top of it; its ids are not
  // marked as opened and wait for a later arrival.
  if (!run->isJumpedToShopMenu) OpenUnreadHighlight(*run);
  WatchBattleInvitations(*run);
}

// Picks the popups that are due, shows them in one window and remembers when each was shown.
Routine SNSHomeView::ShowLoginPopups(Ptr<PopupRun> run) {
  // The saved times are read once per view; from then on the member is the working copy and is
  // written back on change.
  if (!std::exchange(m_isLoginPopupReadLoaded, true)) m_loginPopupRead = LoadReadPopups();
  const auto& popups = m_ResGetHighlight
                           ? m_ResGetHighlight->loginPopup
                           : std::vector<Ptr<message::ResGetHighlight::LoginPopupInfo>>{};
  // With no popups offered, no saved time is needed. It is written only if there was something to
  // forget.
  if (popups.empty()) {
    if (!m_loginPopupRead.empty()) {
      m_loginPopupRead.clear();
      AcSave::SaveHomeMap(ESaveId::HomeLoginPopupRead, m_loginPopupRead);
    }
    co_return;
  }
  // Forgets popups that are no longer offered, so the saved map does not grow. With times for 1
  // and 2 and only 2 offered, 1 is dropped.
  const size_t removed = std::erase_if(m_loginPopupRead, [&](const auto& read) {
    return std::ranges::none_of(popups, [&](const auto& popup) { return popup->id == read.first; });
  });
  Windows::LoginPopups due;
  const int64_t now = Network::WebSocket::DateTimeExt::ToUnixTime(ServerDateTime::Now());
  for (const auto& popup : popups) {
    const auto read = m_loginPopupRead.find(popup->id);
    // A popup without a saved time is passed as 0; IsPopup decides from that time whether it is
    // due again.
    if (!LoginPopupInfo_Extensions::IsPopup(*popup,
                                            read == m_loginPopupRead.end() ? 0 : read->second)) {
      continue;
    }
    // Stamped in memory now but saved only after the window has ended, so if the app quits while
    // it is open the popups are judged by their old times.
    m_loginPopupRead[popup->id] = now;
    due.push_back(popup);
  }
  if (due.empty()) {
    // Nothing is shown, but times dropped above still have to be saved.
    if (removed > 0) AcSave::SaveHomeMap(ESaveId::HomeLoginPopupRead, m_loginPopupRead);
    co_return;
  }
  // A stable sort, so popups with the same order value keep the sequence in which they were sent.
  std::ranges::stable_sort(due, std::less(), [](const auto& popup) { return popup->order; });
  run->WillShowWindow();
  co_await ShowAndWait<Windows::LoginBannerPopup>(due);
  AcSave::SaveHomeMap(ESaveId::HomeLoginPopupRead, m_loginPopupRead);
}

Routine SNSHomeView::ShowRankUp(Ptr<PopupRun> run) {
  AcGameStatus& status = *AcGameStatus::Instance();
  // Takes the result out of the game status, so one battle's rank-up is not announced again on the
  // next arrival.
  const auto result = std::exchange(status.rankBattleResult, nullptr);
  const bool isMostRankUp = result && result->isMostRankUp;
  const bool isMostSeasonRankUp = result && result->isMostSeasonRankUp;
  const auto& user = ObservableUserData::User();
  // The battle menu is told the new rank for an all-time best only, not for a season best.
  if (isMostRankUp && user && FooterMenu::IsValid()) {
    if (const Ref<BattleTopView>& menu = FooterMenu::Instance()->BattleMenuView()) {
      menu->JustNow = user->battleRank;
    }
  }
  // A season best is enough for the window; both flags go to it so that it can tell the two apart.
  if (!user || !(isMostRankUp || isMostSeasonRankUp)) co_return;
  run->WillShowWindow();
  if (isMostRankUp) FooterMenu::Instance()->SetRedrawFlgViewCard();
  co_await ShowAndWait<Windows::BattleRankUp>(
      Windows::RankUp{user->battleRank, isMostRankUp, isMostSeasonRankUp});
}

Routine SNSHomeView::ShowReviewRequest(Ptr<PopupRun> run) {
  const auto& user = ObservableUserData::User();
  if (!user || !IsReviewDue(*user)) co_return;
  run->WillShowWindow();
  co_await ShowAndWait<Windows::ReviewReminder>(Common::VoidItem{});
}

// Compares the follow limit for the last arrival's count with that for the present one. If the
// table gives 100 for the old count and 150 for the new, the window shows 150; a higher count
// under the same limit shows nothing.
Routine SNSHomeView::ShowFollowLimitUp(Ptr<PopupRun> run) {
  const int now = m_ResGetHighlight ? m_ResGetHighlight->maxFollowerNum : 0;
  const int before = AcSave::LoadHomeValue<int>(ESaveId::HomePreFolowerNum, 0);
  const int limitNow = AcMasterDataAll::GetMaxFollowNum(now);
  const int limitBefore = AcMasterDataAll::GetMaxFollowNum(before);
  // Saved before the early return and before the window, so the next arrival compares with this
  // one whether or not anything was shown.
  AcSave::SaveHomeValue(ESaveId::HomePreFolowerNum, now);
  if (limitBefore >= limitNow) co_return;
  run->WillShowWindow();
  co_await ShowAndWait<Windows::FollowLimitUp>(limitNow);
}

// The list is read through the pointer when this routine runs, so its owner must live until then.
// An empty list shows no window and leaves the arrival flash alone.
Routine SNSHomeView::ShowRewards(Ptr<PopupRun> run, std::vector<int>* rewardIds) {
  if (rewardIds->empty()) co_return;
  run->WillShowWindow();
  co_await ShowAndWait<Windows::SimpleRewardGet>(
      Windows::SimpleRewardGetItem::Create(*rewardIds, false));
}

Routine SNSHomeView::ShowPrimeReminder(Ptr<PopupRun> run) {
  const auto type = Windows::PrimeReminder::IsNeedToOpen();
  if (!type) co_return;
  run->WillShowWindow();
  // The answer tells whether the player went on to the shop. It keeps the news and the balloons
  // from opening and drops a requested rematch.
  run->isJumpedToShopMenu = co_await Windows::PrimeReminder::OpenAsObservable(*type);
}

// The checks that need no server come first, so the request is sent at most once per saved season
// and only for ranks above BATTLE_RANK_A.
Routine SNSHomeView::ShowSeasonRankReset(Ptr<PopupRun> run) {
  const auto season = AcMasterDataSeason::GetCurrentSeason();
  if (!season) co_return;
  const auto& record = season->season;
  if (!record || record->start_rank_reset_image_url == 0) co_return;
  // Compares with the last season handled, so a new season's id lets the window through again.
  if (AcSave::LoadHomeValue<int>(ESaveId::StartSeasonRankResetId, 0) == record->id) co_return;
  // Handled once per season and device, whatever the rank.
  AcSave::SaveHomeValue(ESaveId::StartSeasonRankResetId, record->id);
  const auto& user = ObservableUserData::User();
  if (!user || user->battleRank <= structure::BattleRank::BATTLE_RANK_A) co_return;
  // If the request fails, a default-made answer takes its place, so the chain goes on to the next
  // step instead of stopping.
  const Ptr<message::ResGetRankResetInfo> answer =
      co_await Network::WebSocket::ObservableSocket::Request(message::ReqGetRankResetInfo{})
          .CatchIgnore()
          .DefaultIfEmpty(MakePtr<message::ResGetRankResetInfo>());
  if (!answer->isChangedBattlePoint) co_return;
  // Must come before SetData below, which shows the cached rank and points as the values after the
  // reset.
  co_await TakeRankAfterReset();
  auto* window = WindowsManager::Instance()->Get<Windows::StartSeasonRankReset>();
  if (!window) co_return;
  // Filled in ahead of time, because the Show call below passes an empty item.
  window->SetData(
      AcMasterDataText::GetText(TEXT_GROUP_INDEX::SEASON, record->start_rank_reset_image_url),
      user->battleRank, user->battlePoint, answer->battlePointBeforeReset);
  co_await ShowAndWait<Windows::StartSeasonRankReset>(Common::VoidItem{});
}

// Opens the news by itself for unread ids that have not caused this before. With 4 and 6 unread
// and 4 already done, it opens for 6 and saves 4 and 6; the next arrival with the same unread ids
// opens nothing.
void SNSHomeView::OpenUnreadHighlight(PopupRun& run) {
  std::vector<int> unread = AcSave::LoadHomeValues<int>(ESaveId::HomeUnreadHighlight);
  if (unread.empty()) {
    // Once nothing is unread, the record of automatic openings is emptied, so it does not keep old
    // ids for good.
    AcSave::SaveHomeValues(ESaveId::HomeAlreadyAutoOpenUnreadHighlight, std::vector<int>{});
    return;
  }
  std::vector<int> done = AcSave::LoadHomeValues<int>(ESaveId::HomeAlreadyAutoOpenUnreadHighlight);
  for (const int id : done) {
    if (const auto found = std::ranges::find(unread, id); found != unread.end())
      unread.erase(found);
  }
  const Ref<UiButton> button = m_ButtonManager->Highlight().m_Button;
  // Without the news view the ids stay unread, to be opened once it is there.
  if (unread.empty() || !button || !button->IsInteractable()) return;
  // By now unread holds just the new ids, so appending it adds no duplicates.
  done.insert(done.end(), unread.begin(), unread.end());
  AcSave::SaveHomeValues(ESaveId::HomeAlreadyAutoOpenUnreadHighlight, done);
  run.WillShowWindow();
  // Emitting the click opens the news through the same handlers as a tap on the button.
  button->Clicked().Emit();
  run.isOpenedHighlight = true;
}

void SNSHomeView::WatchBattleInvitations(const PopupRun& run) {
  // One controller serves the view for all later arrivals; a second would observe the same
  // invitations twice.
  if (run.isSkipped || urlSchemeInviteBattleController) return;
  urlSchemeInviteBattleController = MakePtr<UrlSchemeInviteBattleController>();
  urlSchemeInviteBattleController->StartObserve(Object());
  // What can already be acted on is invoked at once, after observing has begun.
  if (urlSchemeInviteBattleController->CanInvoke()) urlSchemeInviteBattleController->Invoke();
}

// The common end of every run, including skipped ones and those stopped by an error.
void SNSHomeView::EndPopups(const PopupRun& run) {
  // The request to skip holds for one arrival; the next one shows its windows again.
  IgnoreOnViewComplete = false;
  ShowUserAfterRewards();
  // The news or the shop that the arrival opened takes the player elsewhere than the rematch.
  if (run.isOpenedHighlight || run.isJumpedToShopMenu) {
    AcGameStatus::Instance()->SetIsRequestRematch(false);
  }
  // Balloons pop only if the player stays on the hub, with no news or shop opened and no other
  // menu as the destination. A tutorial run gets here too, and TypeFor keeps its balloons closed.
  if (!run.isOpenedHighlight && !run.isJumpedToShopMenu &&
      AcGameStatus::Instance()->menuDestination == AcGameStatus::EMenuDestination::Top) {
    StartBalloonHighlight();
    StartBalloonTimeLine();
  }
  if (FooterMenu::IsValid()) FooterMenu::Instance()->SetGachaBadge();
  // The callback is taken out before it is called, so it runs once, and one that it sets for the
  // next arrival is not wiped.
  if (const auto ended = std::exchange(OnViewCompleteEnd, {})) ended(run.isShowWindow);
}

}  // namespace varnex::Main::Sns
