// SNSHomeView: its lifecycle, and what it fetches before it is shown.

#include "outgame/hub/home/sns_home_view.h"

#include "app/game_status.h"
#include "app/save/save.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/lists/paginator.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/player_info.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/startup/main_url_scheme_controller.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/home/battery_status.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/hub_counts.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/highlight.h"
#include "protocol/message/mission.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Sns {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using PenaltyState = message::ResGetHighlight::PenaltyState;

// A second summary this soon after the first leaves out the follow missions.
const TimeSpan kFollowMissionInterval = TimeSpan::FromHours(2);

// Starts every load side by side and finishes when all of them are done. Prepare waits for this
// before anything else, as its later steps read these texts and tables.
Observable<> LoadWhatTheHubShows() {
  std::vector<Observable<>> loads;
  const auto& result = AcGameStatus::Instance()->rankBattleResult;
  // The card table is added only when the last rank battle set a new best rank, overall or for the
  // season.
  if (result && (result->isMostRankUp || result->isMostSeasonRankUp)) {
    loads.push_back(ObservableMasterData::Load<AcMasterDataCard>());
  }
  loads.push_back(
      ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataNgword, AcMasterDataCardExp,
                                 AcMasterDataJubbo, AcMasterDataCardGacha,
                                 AcMasterDataCardGachaTable, AcMasterDataCardGachaPrice,
                                 AcMasterDataAll, AcMasterDataSeason>());
  for (const TEXT_GROUP_INDEX group :
       {TEXT_GROUP_INDEX::COMMON, TEXT_GROUP_INDEX::INFOMATION, TEXT_GROUP_INDEX::NETWORK,
        TEXT_GROUP_INDEX::MAIN, TEXT_GROUP_INDEX::SEASON}) {
    loads.push_back(ObservableMasterData::LoadText(group));
  }
  // These loaders share one signature, so a single loop can start them all.
  for (auto* load : {&ObservableUserData::GetFollowId, &ObservableUserData::GetFollowerId,
                     &ObservableUserData::GetBlockedId, &ObservableUserData::GetBlockId,
                     &ObservableUserData::GetTimeReward, &ObservableUserData::GetCardGacha,
                     &ObservableUserData::GetPushOption}) {
    loads.push_back(load(true));
  }
  return Observe::WhenAllDone(loads);
}

// A state other than the two below gives an empty text; Prepare asks only when the state isn't
// None.
std::string PenaltyMessage(PenaltyState state) {
  if (state == PenaltyState::Notice) {
    return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_DISCONNECTION_WARNING00"));
  }
  if (state == PenaltyState::Penalty1) {
    return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_DISCONNECTION_WARNING01"));
  }
  return "";
}

void TakePenaltyRank(const message::ResGetHighlight& answer) {
  // The game status and the cached user data each hold a user. Both get the new rank, so that
  // screens reading either one agree.
  for (const Ptr<structure::User>& user :
       {AcGameStatus::Instance()->user, ObservableUserData::User()}) {
    if (!user) continue;
    user->battleRank = answer.battleRank;
    user->battlePoint = answer.battlePoint;
  }
  if (MainControl::IsValid()) {
    if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
  }
}

// The summary gives the day's bonuses and a season's rewards without the player's new record or
// chip slots, which are fetched after it.
bool GivesRewards(const message::ResGetHighlight& answer) {
  // The list of straight logins counts only if one of its entries is for today; the other lists
  // count as soon as they hold anything.
  return answer.loginRewardId != 0 || !answer.rewardLoginIdList.empty() ||
         !answer.rewardLoginSerial.empty() || !answer.comebackRewardIdList.empty() ||
         !answer.rankingRewardList.empty() || !answer.guildRankingRewardList.empty() ||
         std::ranges::any_of(answer.rewardLoginStraightList,
                             [](const auto& entry) { return entry->isToday; });
}

struct RewardSums {
  int money = 0;
  int exp = 0;
};

// The gems and experience that the summary's reward windows tell, whether it paid them just now
// or they were paid before and are told here again (a season's, to the device that goes on).
RewardSums SumOfToldRewards(const message::ResGetHighlight& answer) {
  RewardSums sums;
  for (const auto* list :
       {&answer.rankingRewardList, &answer.guildRankingRewardList, &answer.comebackRewardIdList}) {
    for (const int rewardId : *list) {
      const auto record = AcMasterDataReward::GetRecordById(rewardId);
      // A reward id without a record adds nothing.
      if (!record) continue;
      // Each mention counts, so a 10-gem reward listed twice adds 20.
      if (record->type == MASTER_REWARD_ID::TYPE_MONEY) sums.money += record->value;
      if (record->type == MASTER_REWARD_ID::TYPE_EXP) sums.exp += record->value;
    }
  }
  return sums;
}

}  // namespace

// A window's "10 gems" beside a header that already counts them told the player nothing: the
// header counts the rewards once the windows have told of them, or at once if they have already.
// The record before them is the one the header shows, unless it already holds rewards told again:
// then it shows the record after them less what the windows are still to tell.
void SNSHomeView::FetchUserAfterRewards(const message::ResGetHighlight& summary) {
  const auto& user = ObservableUserData::User();
  if (!user) return;
  // Raised before the request goes out, because the answer handler uses it to tell whether the
  // windows are still to be shown.
  m_isTellingRewards = true;
  const RewardSums told = SumOfToldRewards(summary);
  // The answer isn't waited for. If the request fails, nothing is kept and the header stays as it
  // was.
  ObservableSocket::Request(message::ReqUser{.userId = user->userId, .currentFlg = true})
      .CatchIgnore()
      .Subscribe(this, [this, told](const Ptr<message::ResUser>& answer) {
        m_userAfterRewards = answer->user;
        // ShowUserAfterRewards ran before the answer came and found nothing to show, so the record
        // goes to the header now.
        if (!m_isTellingRewards) {
          ShowUserAfterRewards();
          return;
        }
        const Ptr<structure::User>& shown = ObservableUserData::User();
        if (!answer->user || !shown) return;
        // A copy is changed, so the record that others may be holding stays untouched until
        // SetUser replaces it.
        const auto before = MakePtr<structure::User>(*shown);
        // With 10 gems to tell and 150 in the answer, a header that already shows 150 goes back to
        // 140, while one still at 140 stays there. Taking the smaller number means the header
        // never rises before the windows have told of the reward, and the inner limit keeps it
        // from going below 0.
        before->moneyFree =
            std::min(shown->moneyFree, std::max(answer->user->moneyFree - told.money, 0));
        before->exp = std::min(shown->exp, std::max(answer->user->exp - told.exp, 0));
        // The header already shows the state before the rewards, so there is nothing to publish.
        if (before->moneyFree == shown->moneyFree && before->exp == shown->exp) return;
        ObservableUserData::SetUser(before);
        if (!MainControl::IsValid()) return;
        if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
      });
}

void SNSHomeView::ShowUserAfterRewards() {
  // Lowered even when no answer has come yet, so that a late one is shown on arrival.
  m_isTellingRewards = false;
  // Taking the record out makes a second call harmless, which matters because OnDisable calls this
  // each time.
  const Ptr<structure::User> user = std::exchange(m_userAfterRewards, nullptr);
  if (!user) return;
  ObservableUserData::SetUser(user);
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

void SNSHomeView::OnStart() {
  // The count-down is drawn anew at each tick from the list already held, without asking the
  // server.
  Observe::Interval(1).Subscribe(this, [this](int) { UpdateTimeRewardCountDown(); });
  StartBannerAutoScroll();
  OnViewComplate.Subscribe(this, [this] { OnViewComplateProc(); });
  OnSameViewGo.Subscribe(this, [this] { OnViewComplateProc(); });
  ListenToThePanels();
  // The minimum date means that no summary has been fetched yet, so the first one asks for the
  // follow missions.
  m_GetfollowMissionTime = DateTime::Min();
  if (m_Banner.m_SeasonalIconPanel) m_Banner.m_SeasonalIconPanel->SetActive(false);
  HomeTopView::OnStart();
}

void SNSHomeView::OnEnable() {
  // Starts the effects that were made while the hub was inactive.
  PlayTimeRewardStarts();
  const Ref<UiPaginator>& pages = m_Banner.m_ScrollRectPaginator;
  // With a single page there is no other page to go to and come back from.
  if (!pages || pages->PageCount() <= 1) return;
  const int current = pages->CurrentPage();
  // Goes to another page and back, so that the current one is set anew. Of 4 pages, page 2 goes by
  // way of 0, and page 0 by way of 3.
  pages->SetCurrentPage(current == 0 ? pages->PageCount() - 1 : 0);
  pages->SetCurrentPage(current);
}

void SNSHomeView::OnDisable() {
  // When only this component is switched off and its object stays active, the effects are left to
  // play to their end.
  if (!Object().IsActive()) TakeAwayTimeRewardStarts();
  // Left before its arrival told anything, the hub has the header count the rewards at once.
  ShowUserAfterRewards();
}

// The panels report through the shared counts, and this view listens there, so neither side has to
// hold the other.
void SNSHomeView::ListenToThePanels() {
  Common::HubCounts& counts = Global<Common::HubCounts>();
  counts.missionsChanged.Subscribe(
      this, [this](int fresh, int achieved) { UpdateMission(fresh, achieved); });
  counts.missionsRead.Subscribe(this, [this] { AlreadyReadMission(); });
  counts.rewardBoxChanged.Subscribe(this, [this](int count) { UpdateRewardBox(count); });
  counts.rewardBoxEntriesAdded.Subscribe(this, [](int added) { AddRewardBoxEntries(added); });
  counts.timeRewardsChanged.Subscribe(this, [this](bool rebuild) { UpdateTimeReward(rebuild); });
  counts.timeRewardTaken.Subscribe(this, [this](int slot) { RemoveTimeRewardItemById(slot); });
}

Observable<bool> SNSHomeView::BeforeDisplay(MainContentView*) {
  // If the hub is deactivated before the preparation is done, the waiting ends with it.
  return Observe::FromRoutine<bool>([this](Observer<bool> result) { return Prepare(result); })
      .TakeUntil(Observe::Deactivated(Object()));
}

// The order matters: the texts must be there before a dialog needs them, and FetchSummary fills
// m_ResGetHighlight, which all the later steps read. The result tells whether the hub may be
// shown, and is given on the failing path too, so that whoever waits for it isn't left hanging.
Routine SNSHomeView::Prepare(Observer<bool> result) {
  try {
    co_await LoadWhatTheHubShows();
    co_await FromInviteComebackCampaignUrlSchemeStart();
    co_await FetchSummary();
    const bool isTutorialDone = HubRules::IsHomeTutorialDone();
    const bool isMaintenance = m_ResGetHighlight->isMaintenance;
    // The follow-up requests are left out during the tutorial and during maintenance.
    if (isSecretMissionEnabled() && isTutorialDone && !isMaintenance) {
      m_ResCheckSecretMission =
          co_await ObservableSocket::Request(message::ReqCheckSecretMission{});
    }
    if (isLoungeEnabled && isTutorialDone && !isMaintenance) {
      // Comes after the summary, so TakeJoinedChatRoom can redraw the timeline button along with
      // the lounge.
      TakeJoinedChatRoom(co_await ObservableSocket::Request(message::ReqCheckJoinedChatRoom{}));
    }
    if (m_ResGetHighlight->penaltyState != PenaltyState::None) {
      // The rank is taken over first, so the header already shows it behind the message.
      TakePenaltyRank(*m_ResGetHighlight);
      // The preparation goes on only after the dialog has given its first answer.
      co_await OutgameDialogManager::Instance()
          ->ShowInfomationDialogAsObservable(
              AcMasterDataText::GetText(TEXT_ID_MAIN("TX_DISCONNECTION_WARNING_TITLE")),
              PenaltyMessage(m_ResGetHighlight->penaltyState), {},
              AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")))
          .First();
    }
    if (isMaintenance) {
      Ref(Windows::WindowsManager::Instance()->Get<Windows::MaintenanceDialog>())->Open();
    }
    // Under maintenance the dialog takes the place of the hub, and the hub is reported as not
    // ready.
    result.Finish(!isMaintenance);
  } catch (const std::exception& error) {
    LogWarning("The home hub could not be prepared: {}", error.what());
    result.Finish(false);
  }
}

Routine SNSHomeView::FetchSummary() {
  ObservableUserData::CalcNextFreeCardGachaPlayableDate();
  // Before the home tutorial is done no summary is requested. An empty one is set instead, so that
  // Prepare and the updates can read it without a null test, and the counts are drawn as 0.
  if (!HubRules::IsHomeTutorialDone()) {
    m_ResGetHighlight = MakePtr<message::ResGetHighlight>();
    SetVisibleBanner(false);
    UpdateTop();
    UpdateHighlight();
    UpdateTimeReward(true);
    UpdateTimeLine();
    UpdateMission(0, 0);
    UpdateCommunity();
    UpdateRewardBox(0);
    SelectAndPlayVoice();
    co_return;
  }
  const DateTime now = ServerDateTime::Now();
  message::ReqGetHighlight request;
  request.lastUpdateDate = ObservableUserData::LastUpdateInfomation();
  // A summary 1 hour 30 minutes after the last leaves the follow missions out; one after exactly 2
  // hours includes them again.
  request.ignoreFollowMission = m_GetfollowMissionTime != DateTime::Min() &&
                                now - m_GetfollowMissionTime < kFollowMissionInterval;
  request.isSuspendBattleAndLost = AcSave::LoadSuspendBattleAndLost();
  request.suspendBattleType = AcSave::LoadSuspendBattleType();
  const Ptr<message::ResGetHighlight> answer = co_await ObservableSocket::Request(request);

  // Must be set before RefreshAll below, which reads the counts from it.
  m_ResGetHighlight = answer;
  m_GetfollowMissionTime = ServerDateTime::Now();
  ObservableUserData::SetHighlight(answer);
  // Not every answer carries information, and without it the last known date stays.
  if (answer->infomation)
    ObservableUserData::SetLastUpdateInfomation(answer->infomation->lastUpdate);
  if (!request.isSuspendBattleAndLost) AcSave::ResetSuspendBattleAndLost();
  if (GivesRewards(*answer)) {
    // Neither of these two requests is waited for, so the hub can open before their answers come;
    // each draws its own part when it does.
    FetchUserAfterRewards(*answer);
    RefreshTimeRewards();
  }
  // Stops before the hub is drawn; Prepare sees the same flag and opens the maintenance dialog.
  if (answer->isMaintenance) co_return;

  co_await ObservableMasterData::LoadInformation();
  RefreshAll(true);
  // The flag is raised as the request goes out, so the list is requested once per view however
  // often the summary is fetched.
  if (!std::exchange(m_IsGetJoinCompeList, true)) {
    ObservableUserData::GetJoinCompeList().CatchIgnore().Subscribe(this, [] {});
  }
}

// A bonus may be a data chip, which the slots and their count show once they are read again.
void SNSHomeView::RefreshTimeRewards() {
  // The list must be built again here, as the slots that were read before the rewards don't hold
  // the new one. A failed request leaves the old slots on the screen.
  ObservableUserData::GetTimeReward(false).CatchIgnore().Subscribe(
      this, [this] { UpdateTimeReward(true); });
}

// Needs a summary, whose counts are read without a test. The argument decides whether the
// time-reward list is built again or only redrawn.
void SNSHomeView::RefreshAll(bool isUpdateList) {
  SetVisibleBanner(true);
  UpdateTop();
  UpdateHighlight();
  UpdateTimeReward(isUpdateList);
  UpdateTimeLine();
  UpdateMission(m_ResGetHighlight->newMissionCnt, m_ResGetHighlight->achievedMissionCnt);
  UpdateCommunity();
  UpdateRewardBox(m_ResGetHighlight->rewardCnt);
  UpdateJubbo();
  UpdateBanner();
  SelectAndPlayVoice();
  if (m_BatteryStatus) m_BatteryStatus->SetBatteryStatus();
}

void SNSHomeView::BeforeDisplayOnBack(MainContentView* left) {
  // An invitation may have come while the lounge list was open. The list lies above the hub, so
  // it is known by its registered name.
  static const ComponentType* const loungeList = FindComponentType("LoungeView");
  // The type must match exactly, so a view derived from the lounge list wouldn't count. If no such
  // type is registered, the check is left out.
  if (isLoungeEnabled && HubRules::IsHomeTutorialDone() && left && loungeList &&
      typeid(*left) == *loungeList->identity) {
    ObservableSocket::Request(message::ReqCheckJoinedChatRoom{})
        .CatchIgnore()
        .Subscribe(this, [this](const Ptr<message::ResCheckJoinedChatRoom>& answer) {
          TakeJoinedChatRoom(answer);
        });
  }
  // Coming back doesn't fetch a new summary: the widgets are redrawn from what is already held,
  // and the time-reward list keeps its order.
  UpdateTop();
  UpdateHighlight();
  UpdateTimeLine();
  UpdateTimeReward(false);
  if (m_BatteryStatus) m_BatteryStatus->SetBatteryStatus();
}

void SNSHomeView::TakeJoinedChatRoom(const Ptr<message::ResCheckJoinedChatRoom>& answer) {
  m_ResCheckJoinedChatRoom = answer;
  ObservableUserData::SetJoinedChatRoom(answer);
  UpdateLounge();
  // The timeline button waits for a summary, as this answer could otherwise redraw it with none to
  // read.
  if (m_ResGetHighlight) UpdateTimeLine();
}

Observable<> SNSHomeView::FromInviteComebackCampaignUrlSchemeStart() {
  // Failures are swallowed before the last step, so the campaign is marked as complete and the
  // watching begins whether or not the invitation went through.
  return InviteComebackCampaignController().Invoke(Object()).CatchIgnore().Finally([this] {
    const Ptr<MainUrlSchemeController>& links = MainControl::Instance()->UrlSchemeController();
    if (links) links->InviteComebackCampaign.Complete();
    // Once per view: each watcher would send every later link again.
    if (!std::exchange(m_isObservingCampaignLinks, true)) {
      InviteComebackCampaignController().StartObserve(Object());
    }
  });
}

void SNSHomeView::SetVisibleBanner(bool visible) {
  // The banner is optional in the scene, so its root may be unset.
  if (m_Banner.m_Root) m_Banner.m_Root->SetActive(visible);
}

// Gives 0 until the first summary has arrived.
int SNSHomeView::RewardNum() const { return m_ResGetHighlight ? m_ResGetHighlight->rewardCnt : 0; }

bool SNSHomeView::isSecretMissionEnabled() const {
  // The fallback is 1, so secret missions are on unless the tunable turns them off, the opposite
  // of the lounge.
  return ToInt(TunableOr({"SECRET_MISSION_PARAM_FOR_CLIENT", 1}, 1)) > 0;
}

void SNSHomeView::RegisterButtonsCallBack() {
  // WireButtons runs only after this load. It also sets isLoungeEnabled, which Prepare and
  // BeforeDisplayOnBack read before they ask for joined rooms.
  ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(
      this, [this] { m_ButtonManager->WireButtons(*this); });
}

// Only the button manager is required, and it is used without a test throughout; the battery
// status is tested before each use.
void SNSHomeView::Describe(Schema<SNSHomeView>& schema) {
  schema.Extends<Common::MainContentView>();
  schema.VARNEX_FIELD(m_Home);
  schema.VARNEX_FIELD(m_ButtonManager).Required();
  schema.VARNEX_FIELD(m_Banner);
  schema.VARNEX_FIELD(m_BatteryStatus);
}
VARNEX_COMPONENT(SNSHomeView);

void SNSHomeView::Home::Describe(Schema<Home>& schema) { schema.VARNEX_FIELD(m_TimeRewardStart); }

// Both may be unset, in which case CreateTimeRewardStart makes no effects.
void SNSHomeView::Home::TimeRewardStart::Describe(Schema<TimeRewardStart>& schema) {
  schema.VARNEX_FIELD(m_Root);
  schema.VARNEX_FIELD(m_EffectTemplate);
}

// Nothing here is required, so a hub without a banner still loads. Code that uses one of these
// fields has to test it first, as OnStart and OnEnable do.
void SNSHomeView::Banner::Describe(Schema<Banner>& schema) {
  schema.VARNEX_FIELD(m_Root);
  schema.VARNEX_FIELD(m_ScrollRectPaginator);
  schema.VARNEX_FIELD(m_PrevScrollRectPage);
  schema.VARNEX_FIELD(m_NextScrollRectPage);
  schema.VARNEX_FIELD(m_ArrowLeft);
  schema.VARNEX_FIELD(m_ArrowRight);
  schema.VARNEX_FIELD(m_BannerImageRoot);
  schema.VARNEX_FIELD(m_BannerImageTemplate);
  schema.VARNEX_FIELD(m_PageIconRoot);
  schema.VARNEX_FIELD(m_PageIconActiveTemplate);
  schema.VARNEX_FIELD(m_PageIconInactiveTemplate);
  schema.VARNEX_FIELD(m_SeasonalIconPanel);
  schema.VARNEX_FIELD(m_SeasonalIcon);
}

}  // namespace varnex::Main::Sns
