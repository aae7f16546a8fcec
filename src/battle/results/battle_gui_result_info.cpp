/*
 * Runs the score window from its opening to the way out. Open fills the rows of both teams and
 * shows the scores, and in a multiplayer battle or a replay the next button then leads to the
 * honours, where players can be liked and followed. The buttons that leave check the follow limit
 * first and close the window second, which may start SendHonors. A routine then waits for that
 * request before the result sequence or the next scene begins. In a replay a countdown can press
 * the button for the next one.
 */
#include "battle/results/battle_gui_result_info.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/battle_gui_result_root.h"
#include "battle/results/panels/battle_gui_result_info_player.h"
#include "battle/results/panels/land_results.h"
#include "battle/results/result_panel.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/queries/game_queries.h"
#include "core/time/game_timer.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/battle/network_controller.h"
#include "net/server/observable_socket.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/follow.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Users = std::vector<Ptr<structure::User>>;

// Blue fills rows 0 to 2 and red rows 3 to 5, so the list needs six rows. With fewer, at() throws.
constexpr size_t kTeamRows = 3;

void SetShown(const Ref<UiButton>& button, bool isShown) { button->Object().SetActive(isShown); }

// One cache holds the ids and the other the profiles of the same users, so they are emptied
// together.
void ForgetFollows() {
  ObservableUserData::Follow().Clear();
  ObservableUserData::FollowId().Clear();
}

// The home loads the follows again, but a further replay needs them in the caches.
void NoteReplayFollows(const Users& followed, bool staysInReplays) {
  for (const Ptr<structure::User>& user : followed) {
    // A user already followed is skipped, or the count would rise and the profile be listed twice.
    if (ObservableUserData::IsFollow(user->userId)) continue;
    ++ObservableUserData::User()->followNum;
    ObservableUserData::FollowId().Add(user->userId);
    ObservableUserData::Follow().Add(MakePtr<structure::UserFollowProfile>(
        structure::UserFollowProfile{.profile = UserEx::ToProfile(user)}));
  }
  if (!staysInReplays) ForgetFollows();
}

// The answer's user is about to replace the cached one, and was made before these follows.
void NoteBattleFollows(const Users& followed) {
  if (followed.empty()) return;
  const Ptr<message::ResFinishBattle> result = AcBattleGuiController::GetBattleResult();
  if (result && result->user) {
    // With 10 follows in the cached user and 2 made here, the answer's user gets 12.
    result->user->followNum = ObservableUserData::User()->followNum + ToInt(followed.size());
  }
  ForgetFollows();
}

}  // namespace

void AcBattleGuiResultInfo::Describe(Schema<AcBattleGuiResultInfo>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_resultInfoPlayerList).Required();
  schema.VARNEX_FIELD(m_btnResultNext).Required();
  schema.VARNEX_FIELD(m_btnResultLikeIt).Required();
  schema.VARNEX_FIELD(m_btnResultExit).Required();
  schema.VARNEX_FIELD(m_btnResultFollow).Required();
  schema.VARNEX_FIELD(m_goWinLoseDrawList).Required();
  schema.VARNEX_FIELD(m_goGroupSideList).Required();
  schema.VARNEX_FIELD(m_txtTime).Required();
  schema.VARNEX_FIELD(m_twtgtFollowLimit).Required();
  schema.VARNEX_FIELD(m_twgrpFollowLimit).Required();
  schema.VARNEX_FIELD(m_goSubTitle).Required();
  schema.VARNEX_FIELD(m_goReplayWindow).Required();
  schema.VARNEX_FIELD(m_imgAutoReplayDelay);
  schema.VARNEX_FIELD(m_autoReplayDelay);
  schema.VARNEX_OPERATION(OnClickNext);
  schema.VARNEX_OPERATION(OnClickExit);
  schema.VARNEX_OPERATION(OnClickLikeIt);
  schema.VARNEX_OPERATION(OnClickFollow);
  schema.VARNEX_OPERATION(OnButtonAutoReplay);
  schema.VARNEX_OPERATION(OnButtonReplayAgain);
}
VARNEX_COMPONENT(AcBattleGuiResultInfo);

bool AcBattleGuiResultInfo::OpenResult() {
  if (!IsValid()) return false;
  Instance()->Open();
  AcBattleGuiResultInfoBaseDestruction::OpenResult();
  return true;
}

// Closes at once and without asking for the follow limit. Chosen honours are still sent, but no
// scene change or result sequence is started.
bool AcBattleGuiResultInfo::Close() {
  if (IsValid()) Instance()->CloseWindow(true);
  return IsValid();
}

bool AcBattleGuiResultInfo::IsOpen() { return IsValid() && Instance()->m_panel->IsOpen(); }

void AcBattleGuiResultInfo::CheckOverflowFollow() {
  // The answer is dropped: the call is made for its side effect, which shows or hides the limit
  // notice.
  if (IsValid()) Instance()->AllowsFollows();
}

void AcBattleGuiResultInfo::OnCreate() {
  Singleton::OnCreate();
  m_twtgtFollowLimit.Initialize(true);
}

void AcBattleGuiResultInfo::OnUpdate() {
  if (!m_panel->IsOpen() || !ResultWidgets::WasBackPressed()) return;
  // The back key does what the visible button does, so it follows the view without a test of its
  // own.
  if (m_btnResultExit->Object().IsActive()) {
    OnClickExit();
  } else {
    OnClickNext();
  }
}

void AcBattleGuiResultInfo::Open() {
  m_panel->Open();
  AcAudioManager::ScriptOnlyPlayShowScoreWindow();
  FillTeam(static_cast<int>(EGroupId::Blue), 0);
  FillTeam(static_cast<int>(EGroupId::Red), kTeamRows);
  // A timer that has run below zero shows as 00:00, and 125 seconds show as 02:05.
  const int seconds = ToInt(std::max(Flow().GameTimer(), 0.0f));
  m_txtTime->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  const int result = static_cast<int>(AcBattleController::GetBattleResult());
  ResultWidgets::ShowOnly(
      m_goWinLoseDrawList,
      ResultWidgets::VerdictIndex(result - 1,
                                  AcBattleController::IsWinner(static_cast<int>(EGroupId::Red))));
  ResultWidgets::ShowOnly(m_goGroupSideList, ResultWidgets::ViewerSideIndex());
  PutOwnTeamFirst();

  // Other battles have no honours to give, so they offer the exit at once.
  const bool hasHonorView = AcBattleController::IsMulti() || IsReplayPlayback();
  m_resultViewState = EResultViewState::Score;
  SetShown(m_btnResultNext, hasHonorView);
  SetShown(m_btnResultExit, !hasHonorView);
  SetShown(m_btnResultLikeIt, false);
  SetShown(m_btnResultFollow, false);
  m_goReplayWindow->SetActive(IsReplayPlayback());
  // The picture is optional, and without it, or with it hidden, no countdown runs.
  if (m_imgAutoReplayDelay && m_imgAutoReplayDelay->Object().IsActive()) {
    m_autoReplay = StartRoutine(CountDownToNextReplay());
  }
}

// Red's rows stay rows 3 to 5, but a red player sees that block on top, beside the own count.
void AcBattleGuiResultInfo::PutOwnTeamFirst() const {
  const GroupArg own = AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  const ResultWidgets::ObjectPair blocks{m_goGroupSideList.at(0)->Parent(),
                                         m_goGroupSideList.at(1)->Parent()};
  const bool isRedFirst = blocks[1]->SiblingIndex() < blocks[0]->SiblingIndex();
  // Swaps only if the present order is wrong. A red player's first opening moves red to the top,
  // and a second one finds it there and changes nothing.
  if (own.Is(EGroupId::Red) != isRedFirst) ResultWidgets::SwapPlaces(blocks);
}

void AcBattleGuiResultInfo::FillTeam(int groupId, size_t firstRow) {
  const BattlePlayerList team = AcBattlePlayerManager::GetTeamMemberList(groupId);
  std::vector<Row*> rows;
  for (size_t i = 0; i < kTeamRows; ++i) {
    // A team with 2 players leaves its third row set up with null, and players beyond the third
    // get no row.
    const Ptr<AcBattlePlayer> player = i < team.size() ? team[i] : nullptr;
    Row* const row = rows.emplace_back(m_resultInfoPlayerList.at(firstRow + i));
    row->Setup(player, player && ObservableUserData::IsFollow(player->Id()), false);
    row->OpenResult();
  }
  // Equal standings keep the order of the team list.
  std::ranges::stable_sort(rows, &Row::Standing::IsAheadOf, &Row::GetStanding);
  // Sending each row to the end in turn leaves them in sorted order on the screen. The row list
  // itself is not reordered, so the indices of the teams still hold.
  for (const Row* row : rows) row->Object().SetAsLastSibling();
}

void AcBattleGuiResultInfo::OnClickNext() {
  // The first press only changes the view, and the second one leaves.
  if (m_resultViewState == EResultViewState::Score) return OpenHonorView();
  // A window that is already closing refuses here, so a quick second press cannot start the
  // sequence twice.
  if (!m_panel->IsOpenOrOpening() || !AllowsFollows()) return;
  CloseWindow(false);
  StartRoutine(StartSequenceWhenClosed());
}

void AcBattleGuiResultInfo::OpenHonorView() {
  m_resultViewState = EResultViewState::Honor;
  for (const Ref<Row>& row : m_resultInfoPlayerList) row->OpenResultHonor();
  for (SceneObject* title : m_goSubTitle->Children()) title->SetActive(false);
  const bool isWatching = AcBattleController::IsReplayOrSpectate();
  // Those who watch leave by the exit, and players go on to the result sequence.
  SetShown(m_btnResultNext, !isWatching);
  SetShown(m_btnResultExit, isWatching);
  SetShown(m_btnResultFollow, AnyRow(&Row::IsFollowable));
  // Likes need another user in the rows, and are not offered in custom battles or to those who
  // watch.
  SetShown(m_btnResultLikeIt,
           !isWatching && !AcGameUtility::IsCustomBattle() && AnyRow(&Row::IsOtherUser));
}

void AcBattleGuiResultInfo::OnClickExit() {
  if (!m_panel->IsOpenOrOpening() || !AllowsFollows()) return;
  // Stopped so that the countdown does not run on beside the way home.
  m_autoReplay.Stop();
  // The window closes before LeaveTo starts, because closing starts the request that LeaveTo waits
  // for.
  CloseWindow(false);
  StartRoutine(LeaveTo(AcSceneNameDefine::Main, true));
}

void AcBattleGuiResultInfo::OnClickLikeIt() {
  // A single liked row is enough to make the press clear them all. Only when none is liked does
  // the press go to each row's like button. The follow button works the same way.
  const auto action = AnyRow(&Row::IsPushedGood) ? &Row::ClearPushedGood : &Row::OnButtonGood;
  for (const Ref<Row>& row : m_resultInfoPlayerList) std::invoke(action, *row);
}

void AcBattleGuiResultInfo::OnClickFollow() {
  const auto action = AnyRow(&Row::IsPushedFollow) ? &Row::ClearPushedFollow : &Row::OnButtonFollow;
  for (const Ref<Row>& row : m_resultInfoPlayerList) std::invoke(action, *row);
  // Asked again at once, so that the notice appears or goes with the press.
  AllowsFollows();
}

bool AcBattleGuiResultInfo::AnyRow(bool (Row::*test)() const) const {
  return std::ranges::any_of(m_resultInfoPlayerList, test);
}

bool AcBattleGuiResultInfo::AllowsFollows() {
  const Ptr<structure::User>& user = AcGameStatus::Instance()->user;
  const auto chosen = std::ranges::count_if(m_resultInfoPlayerList, &Row::IsPushedFollow);
  const int limit = AcGameUtility::GetFollowLimit(user ? user->followerNum : 0);
  // With a limit of 100 and 98 follows, 2 more are allowed and 3 are over. Choosing none is never
  // over, so a player who is past the limit already can still leave.
  const bool isOver = chosen > 0 && (user ? user->followNum : 0) + chosen > limit;
  // The countdown asks in every frame, which must not restart the notice.
  if (std::exchange(m_isOverFollowLimit, isOver) != isOver) {
    m_twtgtFollowLimit.SetIsTargetActive(isOver);
    if (isOver) m_twgrpFollowLimit.Play(true);
  }
  return !isOver;
}

void AcBattleGuiResultInfo::CloseWindow(bool skipsTweens) {
  // Past this line a window closes once, so the sound and the request are not repeated.
  if (!m_panel->IsOpenOrOpening()) return;
  if (skipsTweens) {
    m_panel->CloseAtOnce();
  } else {
    m_panel->Close();
  }
  AcAudioManager::PlaySe("se_common/se_ui_window_close00");
  AcBattleUtility::CloseChat();
  // The handle is kept for the routines that leave, which wait for it.
  if (NeedsHonorRequest()) m_honorRequest = StartRoutine(SendHonors());
}

// Needs a user in the game status. A replay sends only if someone is to be followed, and a custom
// battle only if something was chosen. Other multiplayer battles send even an empty request.
bool AcBattleGuiResultInfo::NeedsHonorRequest() const {
  if (!AcGameStatus::Instance()->user) return false;
  if (!AcBattleController::IsMulti()) return IsReplayPlayback() && AnyRow(&Row::IsPushedFollow);
  return !AcBattleController::IsCustomBattle() || AnyRow(&Row::IsPushedFollow) ||
         AnyRow(&Row::IsPushedGood) || AnyRow(&Row::IsPushedBad);
}

Routine AcBattleGuiResultInfo::SendHonors() {
  // These values stand for a replay. A multiplayer battle overwrites both with its own.
  message::ReqRegistHonor request{.isCustom = true,
                                  .battleType = common::BattleType::BATTLE_TYPE_CUSTOM};
  if (AcBattleController::IsMulti()) {
    request.isCustom = AcBattleController::IsCustomBattle();
    request.battleType = AcGameStatus::Instance()->battleRoom->battleType;
  }
  Users followed;
  for (const Ref<Row>& row : m_resultInfoPlayerList) {
    // This comes first, because the lines below read the row's user and player.
    if (!row->IsOtherUser()) continue;
    const int userId = row->User()->userId;
    if (row->IsPushedFollow()) {
      request.followUserId.push_back(userId);
      followed.push_back(row->User());
    }
    // A bot can be followed, as that is noted above, but its likes and dislikes are not sent.
    if (row->BattlePlayerLink()->PlayerInfoLink()->isBot) continue;
    if (row->IsPushedGood()) request.goodUserId.push_back(userId);
    if (row->IsPushedBad()) request.badUserId.push_back(userId);
  }

  try {
    co_await Network::WebSocket::ObservableSocket::Request(std::move(request));
  } catch (const std::exception&) {
    // The connection has told the player, who must still get out of the window.
    co_return;
  }
  // Reached only if the request went through, so failed follows leave the caches and counts as
  // they were.
  if (AcBattleController::IsReplay()) {
    NoteReplayFollows(followed, m_execAutoReplay);
  } else {
    NoteBattleFollows(followed);
  }
}

Routine AcBattleGuiResultInfo::StartSequenceWhenClosed() {
  // Both must be over, the closing of the window and the request, since the sequence may read the
  // answer that NoteBattleFollows corrects.
  co_await Until([this] { return m_panel->IsDone() && !m_honorRequest.IsRunning(); });
  AcBattleGuiResultRoot::StartResultSequence();
}

Routine AcBattleGuiResultInfo::LeaveTo(std::string scene, bool showsTips) {
  co_await m_honorRequest;
  AcBattleUtility::ChangeSceneWithCloseTransition(scene, showsTips, true);
}

Routine AcBattleGuiResultInfo::CountDownToNextReplay() {
  for (float elapsed = 0; elapsed < m_autoReplayDelay;) {
    co_await NextFrame();
    // The countdown stands still while too many follows are chosen, and goes on from there once
    // they are fewer. It uses unscaled time, so the game's time scale does not change it.
    if (AllowsFollows()) elapsed += AcGameTimer::Game().unscaledDeltaTime();
    m_imgAutoReplayDelay->SetFillAmount(elapsed / m_autoReplayDelay);
  }
  // Takes the same way as a press, so ClaimReplay turns it down if the player has already chosen.
  OnButtonAutoReplay();
}

void AcBattleGuiResultInfo::OnButtonAutoReplay() {
  if (!ClaimReplay()) return;
  AcGameStatus& status = *AcGameStatus::Instance();
  const std::string battleId = status.replayGame->replayInfo->battleId;
  const bool hasNext = status.UpdateNextBattleInfo(battleId);
  // After the last replay of the list there is no next one, and the way leads home.
  LeaveReplayTo(hasNext ? AcSceneNameDefine::Game : AcSceneNameDefine::Main);
}

void AcBattleGuiResultInfo::OnButtonReplayAgain() {
  if (!ClaimReplay()) return;
  // The data just played is handed back before the Game scene starts again.
  AcGameStatus::Instance()->replayGame->SetReplayDataList(AcNetworkController::ReplayData());
  LeaveReplayTo(AcSceneNameDefine::Game);
}

bool AcBattleGuiResultInfo::ClaimReplay() {
  if (!m_panel->IsOpenOrOpening() || !AllowsFollows()) return false;
  // Claimed only after the limit check, so a refusal there does not use up the one claim. It must
  // also be set before CloseWindow, because SendHonors reads it to decide whether the follows stay
  // in the caches.
  if (std::exchange(m_execAutoReplay, true)) return false;
  const Ptr<AcGameStatus::ReplayGame>& replay = AcGameStatus::Instance()->replayGame;
  // The callers read the replay without a test of their own, and rely on this one.
  return replay && replay->replayInfo;
}

void AcBattleGuiResultInfo::LeaveReplayTo(const std::string& scene) {
  AcGameStatus::ResetHomeCustomRule();
  CloseWindow(false);
  // The scene change after an AR replay comes without tips.
  StartRoutine(LeaveTo(scene, !AcBattleController::IsARReplay()));
}

namespace {

// The battle opens the window through this notice and does not learn whether there was one to
// open.
const bool kHearsNotices =
    HearNotice(&BattleNotices::resultOpened, [] { AcBattleGuiResultInfo::OpenResult(); });

}  // namespace

}  // namespace varnex
