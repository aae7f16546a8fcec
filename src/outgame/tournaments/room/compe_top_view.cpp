/*
 * Runs the tournament room screen from opening to leaving. Opening is one chain of steps: fade,
 * load data, fetch the room, judge the answer, prepare matching and the stage, then draw. The
 * widgets share one state object, which the fetches fill and the ends of the countdown move from
 * phase to phase; after such a change UpdateView redraws from it. Reconnect fetches the room again
 * after a pause, a lost connection or a return from another screen. Leaving stops matching and
 * pushes first and then takes the stage, effects and timers down.
 */
#include "outgame/tournaments/room/compe_top_view.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "core/text/text_extensions.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/home_util.h"
#include "outgame/home/hub_events.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/sound_names.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/home_environment.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/room/compe_effect_common.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "outgame/tournaments/room/compe_resource_cache.h"
#include "outgame/tournaments/room/compe_top_countdown.h"
#include "outgame/tournaments/room/compe_top_environment.h"
#include "outgame/tournaments/room/compe_top_main_button.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_push_manager.h"
#include "outgame/tournaments/room/compe_top_result_effect.h"
#include "outgame/tournaments/room/compe_top_start_effect.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_sub_button.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "outgame/tournaments/room/compe_top_top_player.h"
#include "outgame/tournaments/room/compe_top_widgets.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"

namespace varnex::Main::Competition {

using namespace message;
using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using common::CompetitionState;
using common::CompetitionTeam;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ResultException;
using Network::WebSocket::ServerDateTime;
using packet::Result;

namespace {

// StopVigorSounds counts from 0 up to this number, so 4 covers the sounds ending in 00, 01, 02 and
// 03.
constexpr int kVigorSounds = 4;
// A resynchronisation or a fetch at the end of a countdown that keeps failing without a result
// code waits this long before it tries again, rather than asking at once for ever.
constexpr float kRetrySeconds = 3;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }
std::string Title() { return MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")); }

// An error that carries no result code matches nothing in the list, so callers treat it as an
// ordinary failure.
bool HasResult(const StreamError& error, std::initializer_list<Result> results) {
  const ResultException* result = CompeUtility::ResultOf(error);
  return result && std::ranges::find(results, result->Result()) != results.end();
}

// Has to finish before the room is fetched, because Verdict reads texts and tunable figures as
// soon as the answer is in.
Observable<> LoadEverything() {
  std::vector<Observable<>> loads = {
      ObservableMasterData::Load<AcMasterDataAll, AcMasterDataCompeReward, AcMasterDataReward,
                                 AcMasterDataChip, AcMasterDataCard, AcMasterDataCardSkill,
                                 AcMasterDataHero, AcMasterDataNgword, AcMasterDataCustomRule>(),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK),
      ObservableUserData::GetHero(true),
      ObservableUserData::GetCard(true),
      ObservableUserData::GetDeck(true),
      ObservableUserData::GetFollowId(true),
      ObservableUserData::GetFollowerId(true)};
  // The effect and resource managers are optional: where one is not there, its load is left out
  // and the room opens without waiting for it.
  if (CompeEffectManager::IsValid())
    loads.push_back(CompeEffectManager::Instance()->InitAndPreLoadEffect().AsUnit());
  if (CompeResourceCache::IsValid())
    loads.push_back(CompeResourceCache::Instance()->PreLoadAsObservable());
  return Observe::WhenAllDone(loads);
}

// Null while the tournament menu does not exist, so callers test the result before they use it.
Ref<CompeListView> ListView() {
  return CompeMenuManager::IsValid() ? CompeMenuManager::Instance()->ListView() : nullptr;
}

}  // namespace

// The fields marked as required are used without a null test in many places below. The other
// widgets are optional, and code that touches them has to test them first.
void CompeTopView::Describe(Schema<CompeTopView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_pushManager).Required();
  schema.VARNEX_FIELD(m_matchingManager).Required();
  schema.VARNEX_FIELD(m_compeEnvironment);
  schema.VARNEX_FIELD(m_txtCompeName);
  schema.VARNEX_FIELD(m_txtOwnerName);
  schema.VARNEX_FIELD(m_countdown).Required();
  schema.VARNEX_FIELD(m_guildIcon);
  schema.VARNEX_FIELD(m_entryCircle);
  schema.VARNEX_FIELD(m_justJoinList);
  schema.VARNEX_FIELD(m_resultEffect);
  schema.VARNEX_FIELD(m_startEffect);
  schema.VARNEX_FIELD(m_finishEffect);
  schema.VARNEX_FIELD(m_topPlayer);
  schema.VARNEX_FIELD(m_tabMenu);
  schema.VARNEX_FIELD(m_subButton);
  schema.VARNEX_FIELD(m_mainButton).Required();
  schema.VARNEX_FIELD(m_btnDetail);
  schema.VARNEX_FIELD(m_goFooterButtonRoot);
  schema.VARNEX_FIELD(m_btnClose);
  schema.VARNEX_FIELD(m_transitionDuration);
  schema.VARNEX_FIELD(m_homeEnvironment);
}

// Includes inactive objects, so the room is also found while its screen is hidden.
CompeTopView* CompeTopView::Find() { return FindComponent<CompeTopView>(Inactive::Include); }

// The request is copied into the members before the view is shown, because BeforeDisplay and the
// fetch read the room id and the user status from there.
void CompeTopView::OpenBy(const Common::TournamentTop& request) {
  m_targetCompeId = request.compeId;
  m_userStatus = request.userStatus;
  m_isMoveDirectly = request.isMoveDirectly;
  m_isReturnFromBattle = request.isReturnFromBattle;
  Common::ShowStacked(*this, request.isStack);
}

void CompeTopView::OnCreate() {
  MainContentView::OnCreate();
  // Made once for the life of the view. BeforeDisplay clears it instead of replacing it, so
  // widgets and handlers that hold the pointer keep seeing the current room.
  m_state = MakePtr<CompeTopState>();
  BtnBack2BtnOther = true;
  if (m_btnDetail) {
    m_btnDetail->Clicked().Subscribe(this, [this] { CompeMenuManager::ShowDetail(true, m_state); });
  }
  if (m_btnClose) m_btnClose->Clicked().Subscribe(this, [this] { Back(); });
  // Lifts the fade that BeforeDisplay put up. When opening fails, the error handler there lifts it
  // instead.
  OnViewComplate.Subscribe(this, [] {
    if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect();
  });
  // The room may have moved on while the game was in the background; it is asked for again.
  Lifecycle::Get().paused.Subscribe(this, [this](bool paused) {
    if (paused || !IsVisible() || !m_state->IsValid()) return;
    const auto wait = AcMasterDataAll::GetById("COMPE_REQUEST_WAIT_TIME");
    if (!wait) return;
    // Left running, the countdown could reach its end on the old state during the wait and start a
    // phase change before the new answer arrives.
    if (m_countdown) m_countdown->StopCount();
    Reconnect(TunableParam(*wait, 1), {});
  });
}

// Drops a waiting or running reconnection before the base class tears the view down, since its
// handlers use this object.
void CompeTopView::OnDestroy() {
  DisposeReconnect();
  m_openRoomId = 0;
  MainContentView::OnDestroy();
}

// Compares the store platform of the room's sponsor with that of this device; without a room the
// answer is no.
bool CompeTopView::IsOwnOsType() const {
  const auto room = m_state->RoomInfo();
  return room && room->sponsorOsType == AcGameStatus::GetOsType();
}

bool CompeTopView::IsResultPlaying() const {
  return m_state->ResultEffec == ECompeTopResultEffect::Playing;
}

// Deferred, so the reset below happens when the chain is subscribed to and not when this method is
// called. The chain gives true once the room is drawn, and an error from a step ends the opening.
Observable<bool> CompeTopView::BeforeDisplay(MainContentView* preview) {
  return Observe::Defer([this] {
    // What an earlier visit left must go first. A kept result would make
    // RequestCompeResultAsObservable skip its request and show the former room's result, and a
    // raised dialog flag would swallow the notices of this visit.
    m_resCompeResult = nullptr;
    m_isOpenRemoveAndBackDialog = false;
    m_isFadeReturn = false;
    m_onTapRemoveAndBack.clear();
    m_state->Clear();
    HoldOpenRoom();
    // Listening begins before the fetch, so that a push arriving between the server's answer and
    // the first drawing is not missed. ActOnHeld deals with what came in once the widgets are
    // ready for it.
    m_pushManager->HearWhileOpening(m_state);
    // Taken by reference, so a newly made entry is stored in the user data and a later visit to
    // the same room finds it again.
    Ptr<CompeWatchInfo>& watch = ObservableUserData::CompeWatchInfo()[m_targetCompeId];
    if (!watch) watch = MakePtr<CompeWatchInfo>();
    m_state->WatchInfo = watch;
    const Observable<> fade = HomeTransitionEffect::IsValid()
                                  ? HomeTransitionEffect::Instance()->ShowAndWaitEffect(
                                        m_transitionDuration, kWhite, false)
                                  : Observe::Return();
    // LastOrDefault makes a step yield exactly one value even if it completes with none, so the
    // next step runs once and the chain does not end silently.
    return fade.LastOrDefault()
        .SelectMany([](Unit) { return LoadEverything().LastOrDefault(); })
        .SelectMany([this](Unit) { return RequestCompeInfoAsObservable(m_targetCompeId); })
        .SelectMany([this](const auto&) {
          return m_matchingManager->Init(m_state, m_isReturnFromBattle).LastOrDefault();
        })
        .SelectMany([this](Unit) {
          return m_compeEnvironment ? m_compeEnvironment->Init().LastOrDefault()
                                    : Observe::Return(Unit{});
        })
        .Select([this](Unit) {
          // The order matters: InitView hands the state to the widgets, UpdateView draws from it,
          // and the held pushes then change a room that is already complete.
          InitView();
          UpdateView();
          m_pushManager->ActOnHeld();
          return true;
        })
        .DoOnError([this](const StreamError&) {
          m_openRoomId = 0;
          if (FooterMenu::IsValid()) FooterMenu::Instance()->UpdateCompeProgress(nullptr);
          if (MainControl::IsValid()) {
            if (const auto info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
          }
          if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect();
        });
  });
}

// A footer tab or the close-all button goes on when the leave step says no, while the result plays
// or when the leave request fails: the room is left all the same once the screen is neither shown
// nor stacked below the one shown.
void CompeTopView::HoldOpenRoom() {
  m_openRoomId = m_targetCompeId;
  if (!Common::MainContentViewManager::IsValid()) return;
  // The first value is passed over. From the second on, a current view other than this one clears
  // the id, unless this one is still stacked beneath it.
  m_leftWatch = Manager()->OnViewChangedAsObservable().Skip(1).Subscribe(
      [this](const Ref<MainContentView>& current) {
        if (current.Get() != this && !Manager()->IsStacked(this)) m_openRoomId = 0;
      });
}

template <class T>
Observable<T> CompeTopView::LeaveWith(const std::string& message, const StreamError& error) {
  // Gives no value: the stream stays pending while the notice is open and ends with the error
  // after the tap. The steps behind it in a chain therefore do not run for a room that cannot be
  // entered.
  return Observe::Create<T>([this, message, error](const Observer<T>& observer) {
    // The room never opened: the notice speaks over the screen that the player came from.
    if (HomeTransitionEffect::IsValid()) HomeTransitionEffect::Instance()->HideEffect();
    ShowInformationAndRemoveAndBack(Title(), message,
                                    [observer, error] { observer.OnError(error); });
  });
}

// Fetches the room and passes the answer through Verdict. Subscribers see a failed request only
// after its notice has been tapped. Verdict comes behind the error handler, so an error from
// there, which has had its own notice, does not bring up a second one.
Observable<Ptr<ResGetCompetitionInfo>> CompeTopView::RequestCompeInfoAsObservable(int aCompeId) {
  // A tournament's guilds come with its first fetch and are kept for the later ones.
  const bool needsGuilds = !ObservableUserData::CompeGuildInfoSet().contains(aCompeId);
  return ObservableSocket::Request(
             ReqGetCompetitionInfo{.roomId = aCompeId, .isNeedGuildInfo = needsGuilds})
      .Catch([this](const StreamError& error) {
        return Observe::Create<Ptr<ResGetCompetitionInfo>>(
            [this, error](const Observer<Ptr<ResGetCompetitionInfo>>& observer) {
              const auto fail = [observer, error] { observer.OnError(error); };
              // For a room that has started without the player, ended or been deleted, the notice
              // also closes this screen. Other failures show a plain dialog and leave the next
              // step to the subscriber.
              const bool isGone = HasResult(error, {Result::ERROR_COMPE_ALREADY_START,
                                                    Result::ERROR_COMPE_ALREADY_END}) ||
                                  Network::WebSocket::IsRoomDeletedError(error);
              if (isGone) return ShowInformationAndRemoveAndBack(error, fail);
              OutgameDialogManager::Instance()->ShowInfomationDialog(error, fail);
            });
      })
      .SelectMany([this](const Ptr<ResGetCompetitionInfo>& answer) { return Verdict(answer); });
}

Observable<Ptr<ResGetCompetitionInfo>> CompeTopView::Verdict(
    const Ptr<ResGetCompetitionInfo>& answer) {
  // The state takes the answer before it is judged, because the owner and platform checks and the
  // notices below read the room from it.
  m_state->Init(answer, m_userStatus);
  if (m_guildIcon) m_guildIcon->Init(m_state);
  const Ptr<common::CompetitionRoom> room = m_state->RoomInfo();
  const CompetitionState phase = room->competitionState;
  const bool isRecruiting = phase == CompetitionState::STATE_RECRUIT;
  // Once it has begun, a tournament is open only to those who joined it.
  if (!isRecruiting && !room->isJoined) {
    if (m_countdown) m_countdown->ClearCount();
    return LeaveWith<Ptr<ResGetCompetitionInfo>>(
        AcMasterDataText::GetText(TEXT_ID_NETWORK("ERROR_COMPE_ALREADY_START")),
        std::runtime_error("ERROR_COMPE_ALREADY_START"));
  }
  if (phase == CompetitionState::STATE_FINISH) {
    // Both teams must reach this figure. Were it 2, a room with 3 blue players and 1 red would
    // fall short, although it has 4 members. Members on neither team count for neither side.
    const int fewest = ToInt(TunableOf({"COMPE_PARAM1", 2}));
    int blue = 0;
    int red = 0;
    for (const auto& member : *m_state->Member()) {
      blue += member->team == CompetitionTeam::TEAM_BLUE ? 1 : 0;
      red += member->team == CompetitionTeam::TEAM_RED ? 1 : 0;
    }
    // The shortage notice is for the owner of an unofficial room. Other players ask for the result
    // even when a team is short, and CheckAndPlayResultEffect then handles one without any lands.
    if (room->isOfficial || !CompetitionRoom_Extensions::IsOwner(room) ||
        (blue >= fewest && red >= fewest)) {
      // The result is stored before the answer goes on, so the drawing that follows finds both the
      // finished phase and its result.
      return RequestCompeResultAsObservable(room->roomId).Select([answer](Unit) { return answer; });
    }
    // An owner's own tournament with a team short of players has no result and is paid back.
    // Paid currency belongs to the store of one OS type, so the notice says whether this device
    // got the money back.
    CompeUtility::TakeBalances(answer->moneyCharge, answer->moneyFree);
    if (m_countdown) m_countdown->ClearCount();
    return LeaveWith<Ptr<ResGetCompetitionInfo>>(
        MainText(IsOwnOsType() ? TEXT_ID_MAIN("TX_COMPE_ERROR_MEMBER_SHORTAGE")
                               : TEXT_ID_MAIN("TX_COMPE_ERROR_MEMBER_SHORTAGE_NO_REFUND")),
        std::runtime_error("COMPE_ERROR_MEMBER_SHORTAGE"));
  }
  if (phase == CompetitionState::STATE_CANCEL_FOR_MAINTENANCE) {
    // The notice is shown to everyone in the room, but the balances in the answer are taken over
    // for its owner alone.
    if (CompetitionRoom_Extensions::IsOwner(room))
      CompeUtility::TakeBalances(answer->moneyCharge, answer->moneyFree);
    return LeaveWith<Ptr<ResGetCompetitionInfo>>(
        MainText(IsOwnOsType() ? TEXT_ID_MAIN("TX_COMPE_ERROR_CANCEL_FOR_MAINTENANCE_REFUND")
                               : TEXT_ID_MAIN("TX_COMPE_ERROR_CANCEL_FOR_MAINTENANCE")),
        ResultException(Result::ERROR_COMPE_ALREADY_DISSOLVE));
  }
  return Observe::Return(answer);
}

Observable<Unit> CompeTopView::RequestCompeResultAsObservable(int aRoomId) {
  // A result that has been fetched stands until the next opening clears it, so a reconnection to a
  // finished room does not ask for it again.
  if (m_resCompeResult) return Observe::Return(Unit{});
  return ObservableSocket::Request(ReqGetCompetitionResult{.roomId = aRoomId})
      .Select([this](const Ptr<ResGetCompetitionResult>& result) {
        m_resCompeResult = result;
        return Unit{};
      })
      .Catch([this](const StreamError& error) {
        return Observe::Create<Unit>([this, error](const Observer<Unit>& observer) {
          if (CompeUtility::Refund(m_state->RoomInfo(), CompeUtility::ResultOf(error))) return;
          const auto fail = [observer, error] { observer.OnError(error); };
          if (Network::WebSocket::IsRoomDeletedError(error))
            return ShowInformationAndRemoveAndBack(error, fail);
          OutgameDialogManager::Instance()->ShowInfomationDialog(error, fail);
        });
      });
}

// Runs once per opening, when the state holds an accepted answer. It gives each widget its state
// or its starting look; later changes go through UpdateView.
void CompeTopView::InitView() {
  // The room has just been fetched, so a reconnection asked for before this opening is no longer
  // needed.
  Common::MainViewArgs::Instance()->CompeNeedReconnect = false;
  const auto room = m_state->RoomInfo();
  if (m_txtCompeName) m_txtCompeName->SetText(CompetitionRoom_Extensions::Name(room));
  if (m_txtOwnerName)
    m_txtOwnerName->SetText(String_Extensions::ApplyNgword(room->sponsorUserName));
  // One callback serves the phases alike: OnFinishCountdown looks at the phase at the time it is
  // called and picks the step from there.
  m_countdown->Init(m_state, [this] { OnFinishCountdown(); });
  if (m_entryCircle) m_entryCircle->Init(m_state);
  if (m_justJoinList) m_justJoinList->Init();
  if (m_tabMenu) m_tabMenu->Init(m_state);
  if (m_subButton) m_subButton->Init(m_state);
  m_pushManager->Init(m_state);
  if (m_resultEffect) m_resultEffect->Init(m_state);
  if (m_startEffect) m_startEffect->Init();
  if (m_finishEffect) m_finishEffect->Init();
  if (m_topPlayer) m_topPlayer->Init();
  ObservableUserData::BattleRegulationSwitchHolder(
      ObservableUserData::EBattleRegulationEditType::Compe);
  if (CompeEffectManager::IsValid()) {
    CompeEffectManager& effects = *CompeEffectManager::Instance();
    // OnBackProc switches this manager off on leaving, so it is switched on again before the first
    // effect plays.
    effects.SetEnable(true);
    effects.PlayEffectBg();
    effects.PlayEffectKeyBlueLoop();
    effects.PlayEffectKeyRedLoop();
  }
  if (m_homeEnvironment) m_homeEnvironment->SetParticle(false);
  // Called before the first UpdateView, so that a result already there plays as the first one.
  // That moves ResultEffec on from Init, and the same check inside UpdateView then does nothing.
  CheckAndPlayResultEffect(true);
}

// Redraws the screen from the state and may be called as often as needed; without a valid state it
// does nothing.
void CompeTopView::UpdateView() {
  if (!m_state->IsValid()) return;
  const auto room = m_state->RoomInfo();
  const CompetitionState phase = room->competitionState;
  if (CompeEffectManager::IsValid()) {
    CompeEffectManager& effects = *CompeEffectManager::Instance();
    if (phase != CompetitionState::STATE_BATTLE) effects.StopEffectKeySpark();
    const bool isUnderWay = phase == CompetitionState::STATE_BATTLE ||
                            phase == CompetitionState::STATE_AGGREGATE ||
                            phase == CompetitionState::STATE_FINISH;
    // Comes before the result check below, which moves ResultEffec on from Init. A redraw that
    // starts the result therefore still plays the team effect, while later ones leave it out.
    if (room->isJoined && m_state->ResultEffec == ECompeTopResultEffect::Init && isUnderWay) {
      if (m_state->MyTeam() == CompetitionTeam::TEAM_BLUE) effects.PlayEffectYourTeamBlue();
      if (m_state->MyTeam() == CompetitionTeam::TEAM_RED) effects.PlayEffectYourTeamRed();
    }
  }
  CheckAndPlayResultEffect(false);
  // The widgets are updated after the result check, so they see whether the result is now playing.
  m_mainButton->UpdateView(m_state);
  if (m_subButton) m_subButton->UpdateView(m_state, m_resCompeResult);
  if (m_tabMenu) m_tabMenu->UpdateTabView(m_state);
  if (m_justJoinList) m_justJoinList->UpdateView(m_state);
  m_countdown->UpdateView(m_state);
  if (m_guildIcon) m_guildIcon->UpdateView(m_state);
  if (m_entryCircle) m_entryCircle->UpdateView(m_state);
}

// Starts the result at most once per opening. It needs the finished phase, a stored result and
// ResultEffec still at Init, and each path past this test moves ResultEffec on.
void CompeTopView::CheckAndPlayResultEffect(bool aIsFirst) {
  if (m_state->Phase() != CompetitionState::STATE_FINISH || !m_resCompeResult ||
      m_state->ResultEffec != ECompeTopResultEffect::Init) {
    return;
  }
  const ResGetCompetitionResult& result = *m_resCompeResult;
  const auto room = m_state->RoomInfo();
  // A count of 0 to 0 stands for a tournament without a valid result. With 3 to 0 the result
  // plays; with 0 to 0 the code goes on below to the notice that closes the room.
  if (result.blueTeamLandCount != 0 || result.redTeamLandCount != 0) {
    // Prizes already received: the result stands as it ended, without playing it again.
    if (room->userStatus == common::CompeUserStatus::STATUS_REWARD_RECEIVED) {
      m_state->ResultEffec = ECompeTopResultEffect::Played;
      if (m_resultEffect) {
        m_resultEffect->SetPlayed(result.blueTeamLandCount, result.redTeamLandCount, result.winTeam,
                                  m_state->MyTeam());
      }
      return;
    }
    Global<Common::HubCounts>().rewardBoxEntriesAdded.Emit(result.getRewardCount);
    // Set before the effect starts. With no effect widget, OnFinishResultEffect runs at once and
    // sets Played, which a later assignment here would overwrite.
    m_state->ResultEffec = ECompeTopResultEffect::Playing;
    if (m_resultEffect) {
      m_resultEffect->Play(result.blueTeamLandCount, result.redTeamLandCount, result.winTeam,
                           m_state->MyTeam(), aIsFirst);
    } else {
      OnFinishResultEffect();
    }
    return;
  }
  if (m_resultEffect) m_resultEffect->Object().SetActive(false);
  // Marked as played so that another redraw neither takes the balances again nor asks for the
  // notice again.
  m_state->ResultEffec = ECompeTopResultEffect::Played;
  if (CompetitionRoom_Extensions::IsOwner(room))
    CompeUtility::TakeBalances(result.moneyCharge, result.moneyFree);
  ShowInformationAndRemoveAndBack(
      Title(),
      MainText(IsOwnOsType() ? TEXT_ID_MAIN("TX_COMPE_TOP_RESULT_INVALID_OWNER")
                             : TEXT_ID_MAIN("TX_COMPE_TOP_RESULT_INVALID")),
      {});
}

// Leaving Playing also makes the back button work again, since OnBackButton refuses while the
// result plays.
void CompeTopView::OnFinishResultEffect() {
  m_state->ResultEffec = ECompeTopResultEffect::Played;
  CompeMenuManager::ShowPrizeWinners(true, m_resCompeResult, m_state);
}

void CompeTopView::OnServerCancelMatching() {
  // The matching manager hears of the cancellation first, so that the redraw already shows the
  // buttons without a running search.
  m_matchingManager->OnServerCancelMatching();
  UpdateView();
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      Title(), MainText(TEXT_ID_MAIN("TX_COMPE_TOP_MATCHING_FORCE_STOP")));
}

// Picks the next step by the phase that has just run out: recruiting asks the server whether the
// battles begin, battling turns into counting up, and counting up asks for the result.
void CompeTopView::OnFinishCountdown() {
  if (!m_state->IsValid()) return;
  const auto room = m_state->RoomInfo();
  switch (room->competitionState) {
    case CompetitionState::STATE_RECRUIT:
      if (!room->isJoined) {
        m_countdown->StopCount();
        return ShowInformationAndRemoveAndBack(
            Title(), MainText(TEXT_ID_MAIN("TX_COMPE_ERROR_STARTED_DONT_JOIN")), {});
      }
      // Every member asks first whether the tournament could begin: one that too few joined is
      // over at its start, and its verdict, not the start, is what the room then shows. A fetch
      // that fails waits a little before the next try, and stops with the room.
      m_countdownFetch = RequestCompeInfoAsObservable(m_targetCompeId)
                             .Subscribe([this](const auto&) { OnRecruitFetched(); },
                                        [this](const StreamError&) {
                                          // The waiting timer replaces the failed fetch in the
                                          // same member, so disposing of that member stops the
                                          // retries in either stage.
                                          m_countdownFetch =
                                              Observe::Timer(kRetrySeconds).Subscribe([this](Unit) {
                                                // The retry goes through the phase switch again, so
                                                // if the phase has changed during the wait, the step
                                                // for the new phase runs instead of this one.
                                                OnFinishCountdown();
                                              });
                                        });
      return;
    case CompetitionState::STATE_BATTLE:
      // The phase changes only after matching has stopped, so that no search is left running in a
      // tournament whose battles are over.
      m_matchingManager->Stop(true).Subscribe(
          this,
          [this](Unit) {
            // Moved on locally, without a fetch. The end of the next countdown then leads to
            // OnAggregateEnded, which asks the server.
            m_state->RoomInfo()->competitionState = CompetitionState::STATE_AGGREGATE;
            UpdateView();
            if (m_startEffect) m_startEffect->Stop();
            if (m_finishEffect) m_finishEffect->Play();
            Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_COMP_END00);
            if (m_tabMenu) m_tabMenu->ProgressCompe(CompetitionState::STATE_AGGREGATE);
          },
          [](const StreamError&) {});
      return;
    case CompetitionState::STATE_AGGREGATE: return OnAggregateEnded();
    default: return;
  }
}

void CompeTopView::OnRecruitFetched() {
  const CompetitionState phase = m_state->RoomInfo()->competitionState;
  // An answer that still says recruiting counts as begun too: the countdown here has run out, and
  // OnRecruitEnded sets the battle phase itself.
  if (phase == CompetitionState::STATE_RECRUIT || phase == CompetitionState::STATE_BATTLE)
    return OnRecruitEnded();
  // Past its battles already, such as one called off at its start: the redraw shows the result
  // or its absence.
  UpdateView();
}

void CompeTopView::OnRecruitEnded() {
  // The phase is set before the redraw, because buttons, tabs and countdown are drawn from it.
  m_state->RoomInfo()->competitionState = CompetitionState::STATE_BATTLE;
  UpdateView();
  if (m_tabMenu) m_tabMenu->ProgressCompe(CompetitionState::STATE_BATTLE);
  // Matching is entered when the start effect calls this, or at once when there is no such effect.
  // The reference is tested because the effect may call back after the view is gone.
  const auto enter = [self = Ref(this)] {
    if (!self) return;
    self->m_matchingManager->Entry(TunableOf({"COMPE_UI_WAIT_TIME", 1}))
        .Subscribe(self.Get(), {}, [](const StreamError&) {});
  };
  if (m_startEffect) return m_startEffect->Play(enter);
  enter();
}

void CompeTopView::OnAggregateEnded() {
  m_countdown->StopCount();
  // Asks the server directly instead of through RequestCompeResultAsObservable. That method keeps
  // whatever answer it gets, and one given before the tournament has finished would then be taken
  // for the final result.
  m_countdownFetch =
      ObservableSocket::Request(ReqGetCompetitionResult{.roomId = m_targetCompeId})
          .Subscribe(
              [this](const Ptr<ResGetCompetitionResult>& result) {
                switch (result->competitionState) {
                  case CompetitionState::STATE_CANCEL_FOR_MAINTENANCE:
                    if (CompetitionRoom_Extensions::IsOwner(m_state->RoomInfo()))
                      CompeUtility::TakeBalances(result->moneyCharge, result->moneyFree);
                    return ShowInformationAndRemoveAndBack(
                        Title(),
                        MainText(IsOwnOsType()
                                     ? TEXT_ID_MAIN("TX_COMPE_ERROR_CANCEL_FOR_MAINTENANCE_REFUND")
                                     : TEXT_ID_MAIN("TX_COMPE_ERROR_CANCEL_FOR_MAINTENANCE")),
                        {});
                  case CompetitionState::STATE_FINISH:
                    // Result and phase are both set before the redraw, since
                    // CheckAndPlayResultEffect does nothing while either is missing.
                    m_resCompeResult = result;
                    m_state->RoomInfo()->competitionState = CompetitionState::STATE_FINISH;
                    return UpdateView();
                  default: {
                    // Still counting up: the countdown starts over towards the server's estimate
                    // plus a margin. With an estimate of 12:00:00 and a margin of 5 seconds it
                    // ends at 12:00:05, and the phase, still the same, leads back to this method.
                    const DateTime expected =
                        ServerDateTime::FromUnixTime(result->roughlyAggregateTime)
                            .AddSeconds(TunableOf({"COMPE_UI_WAIT_TIME", 2}));
                    m_countdown->Init(m_state, [this] { OnFinishCountdown(); }, expected);
                    return;
                  }
                }
              },
              [this](const StreamError& error) {
                if (CompeUtility::Refund(m_state->RoomInfo(), CompeUtility::ResultOf(error)))
                  return;
                // The next try waits for the player: the tap restarts the countdown, whose end
                // asks for the result again.
                OutgameDialogManager::Instance()->ShowInfomationDialog(error, [self = Ref(this)] {
                  if (self)
                    self->m_countdown->Init(self->m_state, [self] { self->OnFinishCountdown(); });
                });
              });
}

// Several failures can close the room together, a fetch and a push for instance: one notice shows,
// and the steps of all who asked run when it is tapped.
void CompeTopView::ShowInformationAndRemoveAndBack(const std::string& aTitle,
                                                   const std::string& aMsg,
                                                   std::function<void()> aOnTapCallback) {
  // Added before the flag is tested, so a caller that comes while the notice is open still has its
  // step run on the tap.
  if (aOnTapCallback) m_onTapRemoveAndBack.push_back(std::move(aOnTapCallback));
  if (m_isOpenRemoveAndBackDialog) return;
  // Stays raised until the next opening clears it, so one visit shows at most one closing notice.
  m_isOpenRemoveAndBackDialog = true;
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  dialogs.CloseModalDialog();
  dialogs.ShowInfomationDialog(aTitle, aMsg, [self = Ref(this)] {
    if (!self) return;
    // The room is taken off the lists and left first; the callers' steps, such as passing an error
    // on, follow.
    self->RemoveAndBack();
    // Loops over a copy, because a step may open a room again, and BeforeDisplay clears the member
    // list while the loop would still be walking it.
    for (const auto& callback : std::vector(self->m_onTapRemoveAndBack)) callback();
  });
}

// The same closing notice with its text taken from the error. It shares the flag and the list of
// steps with the other overload, so whichever is called first shows its text.
void CompeTopView::ShowInformationAndRemoveAndBack(const StreamError& aException,
                                                   std::function<void()> aOnTapCallback) {
  if (aOnTapCallback) m_onTapRemoveAndBack.push_back(std::move(aOnTapCallback));
  if (m_isOpenRemoveAndBackDialog) return;
  m_isOpenRemoveAndBackDialog = true;
  OutgameDialogManager::Instance()->ShowInfomationDialog(aException, [self = Ref(this)] {
    if (!self) return;
    self->RemoveAndBack();
    for (const auto& callback : std::vector(self->m_onTapRemoveAndBack)) callback();
  });
}

void CompeTopView::RemoveAndBack() {
  if (const Ref<CompeListView> list = ListView()) list->RemoveAndUpdate(m_targetCompeId);
  ObservableUserData::RemoveJoinCompe(m_targetCompeId);
  // Goes back only when this screen is the current one. While the room is still opening, another
  // screen may be current, and there the error passed on by the callback ends the opening.
  if (Manager() && Manager()->CurrentView() == this) Back();
}

// With a direct move the leave steps are run from here and the tournament list is opened if they
// agree. Otherwise the view manager handles the button. The flag set first makes OnBackProc leave
// behind a fade.
void CompeTopView::Back() {
  m_isFadeReturn = true;
  if (!m_isMoveDirectly) {
    if (Manager()) Manager()->OnClickBackButton();
    return;
  }
  OnBackButton(nullptr).Subscribe(this, [](bool mayLeave) {
    if (mayLeave) CompeMenuManager::ShowList(false);
  });
}

// The answer tells whether the player may leave. Matching is stopped first, then the pushes at the
// server, and only then is the room taken down here, so a failed request leaves the screen intact.
Observable<bool> CompeTopView::OnBackButton(MainContentView* preview) {
  // The back key is quiet while the result plays.
  if (IsResultPlaying()) return Observe::Return(false);
  return Observe::Defer([this] {
    return m_matchingManager->Stop(false)
        .LastOrDefault()
        .SelectMany(
            [this](Unit) { return m_pushManager->ReqPushStopAsObservable().LastOrDefault(); })
        .SelectMany([this](Unit) { return OnBackProc(); })
        // A room that is gone or over cannot be left at the server; the player leaves it all the
        // same.
        .Catch([this](const StreamError& error) {
          // A deleted room is also taken out of the list and the player's joined tournaments, or
          // it would still be offered there.
          if (Network::WebSocket::IsRoomDeletedError(error)) {
            if (const Ref<CompeListView> list = ListView()) list->RemoveAndUpdate(m_targetCompeId);
            ObservableUserData::RemoveJoinCompe(m_targetCompeId);
            return OnBackProc();
          }
          if (HasResult(error, {Result::ERROR_COMPE_ALREADY_END})) return OnBackProc();
          // Any other failure keeps the player in the room, where the button can be pressed again.
          return Observe::Return(false);
        });
  });
}

// The part of leaving that needs no answer from the server. It undoes what InitView and the
// opening chain set up, and gives true once the way back is clear.
Observable<bool> CompeTopView::OnBackProc() {
  m_openRoomId = 0;
  if (Windows::WindowsManager::IsValid()) Windows::WindowsManager::Instance()->CloseWindow();
  const auto room = m_state->RoomInfo();
  if (room && ListView()) {
    // The list shows a finished room as finished; for one still going it takes over the member
    // count that this screen knew last.
    if (room->competitionState == CompetitionState::STATE_FINISH) {
      ListView()->FinishAndUpdate(m_targetCompeId);
    } else {
      ListView()->UpdateJoinedMemberNum(m_targetCompeId,
                                        static_cast<int>(m_state->Member()->size()));
    }
  }
  // A finished tournament is no longer among the player's own.
  if (room && room->competitionState == CompetitionState::STATE_FINISH)
    ObservableUserData::RemoveJoinCompe(m_targetCompeId);
  if (m_compeEnvironment) m_compeEnvironment->Revert();
  if (CompeEffectManager::IsValid()) {
    CompeEffectManager& effects = *CompeEffectManager::Instance();
    // Effects are cleared while the manager is still on, and then it is switched off and hidden.
    effects.Clear();
    effects.SetEnable(false);
    effects.Object().SetActive(false);
  }
  if (CompeResourceCache::IsValid()) CompeResourceCache::Instance()->Clear();
  m_countdown->StopCount();
  StopVigorSounds();
  DisposeReconnect();
  // Ends a fetch or retry begun by the countdown, whose answer would otherwise act on a room that
  // has been left.
  m_countdownFetch.Dispose();
  if (m_homeEnvironment) m_homeEnvironment->SetParticle(true);
  // Holds a reference that is tested, because the fade may finish after the view is gone.
  const auto flyBack = [self = Ref(this)] {
    if (self && self->m_compeEnvironment) self->m_compeEnvironment->PlayBackCameraAnimation();
    return true;
  };
  // Without a fade the camera flies back at once and the leave is granted immediately. With one,
  // both wait until the fade has covered the screen.
  if (!m_isFadeReturn || !HomeTransitionEffect::IsValid()) return Observe::Return(flyBack());
  return HomeTransitionEffect::Instance()
      ->ShowAndWaitEffect(m_transitionDuration, std::nullopt, true)
      .LastOrDefault()
      .Select([flyBack](Unit) { return flyBack(); });
}

void CompeTopView::StopVigorSounds() {
  for (int index = 0; index < kVigorSounds; ++index)
    AcAudioManager::StopSe(fmt::format("se_ui_comp_vigor{:02}", index));
}

void CompeTopView::SetVisible(Common::FadeType fadeType) {
  if (fadeType == Common::FadeType::BACKWARD_IN && m_compeEnvironment) m_compeEnvironment->Resume();
  // Moving forward to another screen pauses the room without leaving it: timers, sounds and
  // matching stop, but the state and the open room id remain for the return.
  if (fadeType == Common::FadeType::FOWARD_OUT) {
    if (m_compeEnvironment) m_compeEnvironment->Pause();
    m_countdown->StopCount();
    StopVigorSounds();
    if (m_topPlayer) m_topPlayer->Object().SetActive(false);
    DisposeReconnect();
    m_matchingManager->Pause().Subscribe(this, {}, [](const StreamError&) {});
  }
  MainContentView::SetVisible(fadeType);
}

// The flag is cleared as it is read, so one request leads to one reconnection, which starts
// without a wait.
void CompeTopView::BeforeDisplayOnBack(MainContentView* preview) {
  Common::MainViewArgs& arguments = *Common::MainViewArgs::Instance();
  if (!arguments.CompeNeedReconnect) return;
  arguments.CompeNeedReconnect = false;
  Reconnect(0, {});
}

void CompeTopView::OnConnect(bool aConnect) {
  // Acts when the connection is lost, not when it comes back. The wait is the second figure of the
  // same tunable whose first one serves the return from the background.
  if (aConnect) return;
  const auto wait = AcMasterDataAll::GetById("COMPE_REQUEST_WAIT_TIME");
  if (wait) Reconnect(TunableParam(*wait, 2), {});
}

Observable<> CompeTopView::OnMoveToOtherView() { return Observe::Return(); }

// The return is held up until Reconnect reports that it is done. Reconnect also reports when it
// turns the call away, so the return does not hang in that case.
Observable<> CompeTopView::OnReturnFromOtherView() {
  return Observe::Create<Unit>([this](const Observer<Unit>& observer) {
    Reconnect(0, [observer] {
      observer.OnNext({});
      observer.OnCompleted();
    });
  });
}

// Fetches the room again after a wait and redraws it. A call during the wait replaces the timer,
// so several triggers close together lead to one fetch; a call during the fetch itself is turned
// away.
void CompeTopView::Reconnect(float aWaitTime, std::function<void()> aOnFinishedCallback) {
  if (m_isReconnecting || !m_state->IsValid()) {
    if (aOnFinishedCallback) aOnFinishedCallback();
    return;
  }
  DisposeReconnect();
  m_disposableResume = Observe::Timer(aWaitTime).Subscribe([this, aOnFinishedCallback](Unit) {
    // Raised when the wait is over and not before, because until then a newer call may still take
    // the place of this one.
    m_isReconnecting = true;
    const auto finish = [this, aOnFinishedCallback] {
      // Lowered before the redraw and the callback, so that either may ask for another
      // reconnection.
      m_isReconnecting = false;
      // The tabs take in the lines and members of the new answer before the whole screen is
      // redrawn from it.
      if (m_tabMenu) m_tabMenu->UpdateTabContents(m_state);
      UpdateView();
      if (aOnFinishedCallback) aOnFinishedCallback();
    };
    m_disposableResume =
        RequestCompeInfoAsObservable(m_targetCompeId)
            .SelectMany([this](const auto&) { return m_matchingManager->Reconnect(); })
            .Subscribe([finish](bool) { finish(); },
                       [this, aOnFinishedCallback](const StreamError& error) {
                         // Must come before the retry below, which would otherwise be turned away
                         // by the test at the top of this method.
                         m_isReconnecting = false;
                         const bool isOver = HasResult(error, {Result::ERROR_COMPE_ALREADY_START,
                                                               Result::ERROR_COMPE_ALREADY_END}) ||
                                             Network::WebSocket::IsRoomDeletedError(error);
                         // A room that is over is not asked for again, but the callback still runs
                         // so that whoever waits can go on.
                         if (isOver) {
                           if (aOnFinishedCallback) aOnFinishedCallback();
                           return;
                         }
                         // Waits between tries rather than asking again at once for ever.
                         Reconnect(kRetrySeconds, aOnFinishedCallback);
                       });
  });
}

// Lowers the flag as well: a request that is cut off reaches neither of its handlers, and a flag
// left raised would turn later reconnections away.
void CompeTopView::DisposeReconnect() {
  m_disposableResume.Dispose();
  m_isReconnecting = false;
}

// Stops what runs on its own: matching, the countdown, its fetch or retry, and a reconnection.
// Unlike OnBackProc it leaves the lists, the stage and the effects as they are.
void CompeTopView::Dispose() {
  m_matchingManager->Dispose();
  m_countdown->StopCount();
  m_countdownFetch.Dispose();
  DisposeReconnect();
}

VARNEX_COMPONENT(CompeTopView);

}  // namespace varnex::Main::Competition
