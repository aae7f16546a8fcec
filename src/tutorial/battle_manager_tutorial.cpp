#include "tutorial/battle_manager_tutorial.h"

#include <limits>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/settings/config_menue_window.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_back_key.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/reactive/scene_observables.h"
#include "masterdata/text/text_table.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/player.h"
#include "tutorial/battle_tutorial_base.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocketUI;
using enum structure::TutorialId;

constexpr float kRuleSeconds = 5940;
constexpr int kStageId = 1;
constexpr int kBgmId = 10;
constexpr int kFallbackUserId = 1;
constexpr const char* kFallbackUserName = "モブ太";
constexpr int kBlue = static_cast<int>(EGroupId::Blue);

const bool kRegistered = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerTutorial>(
    AcGameStatus::EBattleMode::Tutorial);

const std::vector<structure::TutorialId> kBaseOperationLessons = {
    TUTORIAL_ID_MOVE, TUTORIAL_ID_ATTACK, TUTORIAL_ID_LAND, TUTORIAL_ID_CAPTURE};
const std::vector<structure::TutorialId> kTeamBattleLessons = {
    TUTORIAL_ID_TEAM, TUTORIAL_ID_LVUP, TUTORIAL_ID_SKILL, TUTORIAL_ID_SPATTACK};

const AcGameStatus::TutorialGame& Game() { return *AcGameStatus::Instance()->tutorialGame; }

// Closes the windows, then the guides, each waiting for the last one.
Observable<> CloseWidgets() {
  return AcTutorialWindow::CloseAllAsObservable().LastOrDefault().SelectMany(
      [] { return AcTutorialGuide::CloseAllAsObservable().LastOrDefault(); });
}

// A lesson that fails, or a progress that the server refuses, ends the lessons where they stand.
void StopLessons(const StreamError& error) {
  LogWarning("The tutorial battle stops: {}", error.Message());
}

void DestroyCurrentLesson() {
  if (AcBattleTutorialBase::IsValid()) Destroy(&AcBattleTutorialBase::Instance()->Object());
}

}  // namespace

Ref<AcBattleManagerTutorial> AcBattleManagerTutorial::Current() {
  return AcBattleController::BattleManager().As<AcBattleManagerTutorial>();
}

void AcBattleManagerTutorial::_onStart() { StartRoutine(StateStart()); }

void AcBattleManagerTutorial::_onUpdate() {
  if (!Game().updateTutorialState) BattleBackKey::UpdateWithoutGear();
}

// A lesson may have frozen the clocks, which outlive the scene.
void AcBattleManagerTutorial::_onDestroy() {
  AcGameTimer::ResumeTime();
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::SINGLE);
}

Routine AcBattleManagerTutorial::StateStart() {
  AcConfigMenueWindow::OnExitAsObservable().Subscribe(this, [this] { ExitToSource(); });
  ObservableSocketUI::Loading(true);
  AcSceneManager::Instance()->SetStateBlackOut();
  co_await WaitForSystem();
  InitMasterDataParam();
  // The names of the team lessons' bots.
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::SINGLE);

  m_playerInfo = CreatePlayerInfo();
  m_gameRule = MakePtr<structure::GameRule>(
      structure::GameRule{.time = kRuleSeconds, .stageId = kStageId, .bgmId = kBgmId});
  co_await StateSetupStage(m_gameRule, {});
  co_await StateCreateOwnHero(m_playerInfo);

  ObservableSocketUI::Loading(false);
  SetGraphicLevel(AcConfigParam::QualityLevel());
  m_isLoadingCompleted = true;
  AcBattleHudParts::SetMiniMapVisible(false);
  AcCameraFader::Invisible();
  AdaptSceneForPlay();
  m_syncGame = MakePtr<structure::SyncGame>(
      structure::SyncGame{.isStarted = true,
                          .isEnded = false,
                          .result = structure::SyncGame::BattleResult::RESULT_UNKNOWN});
  if (Game().tutorialId == 0)
    StartSequentialTutorial(Game().updateTutorialState, Game().skipIfPlayed);
}

void AcBattleManagerTutorial::ExitToSource() {
  AcGameTimer::ResumeTime();
  const std::string& source = Game().sourceSceneName;
  AcBattleUtility::ChangeSceneWithCloseTransitionWhite(
      source.empty() ? AcSceneNameDefine::Main : source, false);
}

Ptr<structure::Player> AcBattleManagerTutorial::CreatePlayerInfo() const {
  const AcGameStatus& status = *AcGameStatus::Instance();
  Ptr<structure::User> user = status.user;
  if (!user) {
    user = MakePtr<structure::User>(
        structure::User{.userId = kFallbackUserId, .name = kFallbackUserName});
  }
  return MakePtr<structure::Player>(structure::Player{
      .user = user,
      .playerIndex = 1,
      .groupId = kBlue,
      .groupIndex = 1,
      .deckId = user->mainDeckNo,
      .battleDeckInfo = Game().deckInfo,
      .heroInfo = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = Game().heroId, .costumeNo = Game().costumeId}),
  });
}

// The lessons' services

void AcBattleManagerTutorial::CreateDummyPlayer(Ptr<structure::Player> info, Vec3 position,
                                                Quat rotation, Callback callback,
                                                Callback beforeLoadingCallback) {
  CreateAiPlayer(std::move(info), position, rotation, "", 0, std::move(callback),
                 std::move(beforeLoadingCallback));
}

void AcBattleManagerTutorial::CreateAiPlayer(Ptr<structure::Player> info, Vec3 position,
                                             Quat rotation, std::string aAiFile, int aAiLevel,
                                             Callback callback, Callback beforeLoadingCallback) {
  StartRoutine(StateCreatePlayer(std::move(info), position, rotation, std::move(aAiFile), aAiLevel,
                                 std::move(callback), std::move(beforeLoadingCallback)));
}

Routine AcBattleManagerTutorial::StateCreatePlayer(Ptr<structure::Player> info, Vec3 position,
                                                   Quat rotation, std::string aiFile, int aiLevel,
                                                   Callback callback,
                                                   Callback beforeLoadingCallback) {
  info->isBot = true;
  int& members = m_groupCount.at(static_cast<size_t>(info->groupId));
  info->groupIndex = ++members;
  info->playerIndex = ++m_dummyPlayerIndex;
  if (!info->user) info->user = MakePtr<structure::User>();
  info->user->userId = m_playerInfo->user->userId + m_dummyPlayerIndex;
  co_await CreateHero(
      info, EUserType::Cpu, std::move(aiFile), aiLevel,
      [this, position, rotation, callback](AcBattleHeroControl* hero) {
        // Lists it, and lets it think: a dummy that scripts drive only goes where it is sent.
        RegisterOtherHero(*hero);
        hero->Warp(position, rotation, true);
        if (callback) callback(hero);
      },
      std::move(beforeLoadingCallback));
}

// Empties the lists it walks, so it takes a copy first.
void AcBattleManagerTutorial::RemoveAllDummyPlayer() {
  const HeroList dummies = m_listOtherPlayer;
  for (const Ref<AcBattleHeroControl>& hero : dummies) {
    if (!hero) continue;
    // At once, so that no hook of theirs runs without its player.
    const Ptr<AcBattlePlayer> player = hero->BattlePlayer();
    if (const Ref<NavAgent>& agent = hero->GetRig().m_agent) DestroyNow(&agent->Object());
    if (auto* marker = hero->TargetUI().As<Component>()) DestroyNow(&marker->Object());
    DestroyNow(&hero->Object());
    if (player) AcBattlePlayerManager::UnregistPlayer(player->Id());
  }
  const auto isDummy = [&](const Ref<AcBattleHeroControl>& hero) {
    return !hero || std::ranges::count(dummies, hero) > 0;
  };
  std::erase_if(m_listOtherPlayer, isDummy);
  m_allPlayerList.RemoveIf([&](const auto& hero) { return hero != m_player && isDummy(hero); });
  std::erase_if(m_cpuPlayers, isDummy);
  m_dummyPlayerIndex = 1;
  m_groupCount = {0, 1, 0};
}

void AcBattleManagerTutorial::StopGame() {
  if (m_syncGame) m_syncGame->isStarted = false;
}

void AcBattleManagerTutorial::ResumeGame() {
  if (m_syncGame) m_syncGame->isStarted = true;
}

void AcBattleManagerTutorial::SetGameTimer(float seconds) {
  if (m_syncGame) m_syncGame->time = seconds;
}

void AcBattleManagerTutorial::EndGame() {
  m_syncGame->isEnded = true;
  m_syncGame->result = structure::SyncGame::BattleResult::RESULT_BLUE_WIN;
  AcBattleController::NotifyGameEnd(kBlue);
  StartRoutine(StateGameResult());
}

void AcBattleManagerTutorial::DisableAllLand() {
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (auto land = lands.rbegin(); land != lands.rend(); ++land) {
    if (SceneObject* area = (*land)->Object().FindChild("CaptureArea")) area->SetActive(false);
  }
}

// The lesson flow

Observable<> AcBattleManagerTutorial::PlayLessons(std::vector<structure::TutorialId> lessons) {
  std::vector<Observable<>> links;
  for (const structure::TutorialId lesson : lessons) {
    links.push_back(Observe::Defer([this, lesson] {
      const bool isTeamBattle = lesson >= TUTORIAL_ID_TEAM;
      AcTutorialManager::Instance()->SkipBattleTutorial = [self = Ref(this), isTeamBattle] {
        if (!self) return;
        isTeamBattle ? self->SkipTeamBattleTutorial() : self->SkipBaseOperationTutorial();
      };
      if (lesson == TUTORIAL_ID_DATACHIP) m_isInDataChipTutorial = true;
      return AcTutorialManager::Instance()
          ->PlayTutorialAsObservable(lesson, m_skipIfPlayed, m_isProgressUpdate)
          .LastOrDefault();
    }));
  }
  return Observe::Concat(links);
}

Observable<> AcBattleManagerTutorial::FinalStep() {
  return Observe::Defer([this] {
    if (IsGameEnded()) return Observe::Return();
    return AcTutorialManager::UpdateTutorialProgress({TUTORIAL_SEQUENTIAL_ID_END}).Do([] {
      AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
    });
  });
}

void AcBattleManagerTutorial::StartSequentialTutorial(bool aIsProgressUpdate, bool aSkipIfPlayed) {
  m_execTutorial.Dispose();
  m_isInDataChipTutorial = false;
  m_isProgressUpdate = aIsProgressUpdate;
  m_skipIfPlayed = aSkipIfPlayed;
  AcTutorialManager::Instance()->SkipBattleTutorial = [self = Ref(this)] {
    if (self) self->SkipBaseOperationTutorial();
  };
  std::vector<structure::TutorialId> lessons = kBaseOperationLessons;
  lessons.insert(lessons.end(), kTeamBattleLessons.begin(), kTeamBattleLessons.end());
  lessons.push_back(TUTORIAL_ID_DATACHIP);
  m_execTutorial = PlayLessons(lessons).Concat(FinalStep()).Subscribe({}, StopLessons);
}

void AcBattleManagerTutorial::SkipBaseOperationTutorial() {
  m_execTutorial.Dispose();
  m_isInDataChipTutorial = false;
  AcTutorialManager::Instance()->SkipBattleTutorial = [] {};
  StartRoutine(StateBaseOperationSkip());
}

Routine AcBattleManagerTutorial::StateBaseOperationSkip() {
  co_await AcSceneManager::Instance()->PlayCloseTransitionAsObservable();
  StartRoutine(StateWaitSkip());
  co_await m_executeSkipSubject.AsObservable().LastOrDefault();
  DestroyCurrentLesson();
  co_await CloseWidgets();
  RemoveAllDummyPlayer();
  // The move, land and capture lessons freeze time under some of their windows.
  AcGameTimer::ResumeTime();
  if (m_isProgressUpdate) co_await AcTutorialManager::UpdateTutorialProgress(kBaseOperationLessons);
  std::vector<structure::TutorialId> lessons = kTeamBattleLessons;
  lessons.push_back(TUTORIAL_ID_DATACHIP);
  m_execTutorial = PlayLessons(lessons).Concat(FinalStep()).Subscribe({}, StopLessons);
}

// Between two lessons there is none to ask, and the skip goes on at once.
Routine AcBattleManagerTutorial::StateWaitSkip() {
  co_await Until([] {
    return !AcBattleTutorialBase::IsValid() || AcBattleTutorialBase::Instance()->CanSkip();
  });
  m_executeSkipSubject.Finish();
}

void AcBattleManagerTutorial::SkipTeamBattleTutorial() {
  AcTutorialManager::Instance()->SkipBattleTutorial = [] {};
  AcGameTimer::ResumeTime();
  if (!m_isInDataChipTutorial && m_execTutorial.IsActive()) {
    m_execTutorial.Dispose();
    m_isInDataChipTutorial = true;
    DestroyCurrentLesson();
    const Observable<> record = m_isProgressUpdate
                                    ? AcTutorialManager::UpdateTutorialProgress(kTeamBattleLessons)
                                    : Observe::Return();
    m_execTutorial = CloseWidgets()
                         .SelectMany([record] { return record.LastOrDefault(); })
                         .SelectMany([this] {
                           return AcTutorialManager::Instance()->PlayTutorialAsObservable(
                               TUTORIAL_ID_DATACHIP, m_skipIfPlayed, m_isProgressUpdate);
                         })
                         .LastOrDefault()
                         .Concat(FinalStep())
                         .Subscribe({}, StopLessons);
  }
  StartRoutine(StateSkipTeamBattleTutorial());
}

Routine AcBattleManagerTutorial::StateSkipTeamBattleTutorial() {
  co_await Until([this] {
    return m_syncGame && m_syncGame->isStarted && m_isLoadingCompleted &&
           GameTimer() >= std::numeric_limits<float>::denorm_min();
  });
  SetGameTimer(0);
  CaptureAllLandsForPlayer();
}

void AcBattleManagerTutorial::CaptureAllLandsForPlayer() {
  if (!m_player) return;
  const int group = m_player->Hero()->GroupId();
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (land && land->GroupId() != group) land->CaptureLand(m_player.Get());
  }
}

}  // namespace varnex
