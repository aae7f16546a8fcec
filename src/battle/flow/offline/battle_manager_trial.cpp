/*
 * Builds a practice battle in one routine: the stage with its capture areas off, the own hero, a
 * dummy for each land point, then a view of the stage. Only after that does it create m_syncGame,
 * already started, so nothing counts as running while the scene is prepared. The own player's
 * record is made first because the dummies take their user ids and decks from it. The stage must
 * stand before the lands are read, both to disable them and to place the dummies.
 */
#include "battle/flow/offline/battle_manager_trial.h"

#include "app/scene_manager.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hud/notices/battle_gui_game_time_limit.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/base/random.h"
#include "engine/reactive/observable.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocketUI;

constexpr int kStageId = 1;
constexpr int kFirstDummyIndex = 2;
constexpr int kDummyNameCount = 10;
constexpr int kDummyRespawnPoint = 2;
constexpr Vec3 kDummyOffset{5, 0, 0};
constexpr float kStageViewSeconds = 2;
constexpr float kBeatSeconds = 1;

const bool kRegistered = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerTrial>(
    AcGameStatus::EBattleMode::Trial);

// The names repeat after ten: index 2 gives text 2, index 10 gives text 10, and index 11 starts
// again at 1.
std::string DummyName(int playerIndex) {
  const std::string key =
      fmt::format("TX_BATTLE_DUMMY_{}", (playerIndex - 1) % kDummyNameCount + 1);
  return AcMasterDataText::GetText(TEXT_ID_BATTLE(key));
}

// The user id is derived from the own one and the index, so it differs from the own id and between
// dummies: with own id 100, index 2 gives 103 and index 3 gives 104. The hero is drawn at random
// from those for display, while the deck is the own player's.
Ptr<structure::Player> CreateDummyInfo(const structure::Player& own, int playerIndex) {
  const int heroId = Random::Pick(AcMasterDataHero::GetRecordListForDisplay())->Id();
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.userId = own.user->userId + playerIndex + 1,
                                                       .name = DummyName(playerIndex)}),
      .playerIndex = playerIndex,
      .groupId = static_cast<int>(EGroupId::Red),
      .groupIndex = kDummyRespawnPoint,
      .deckId = own.deckId,
      .battleDeckInfo = own.battleDeckInfo,
      .isBot = true,
      .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = heroId}),
  });
}

}  // namespace

void AcBattleManagerTrial::_onStart() { StartRoutine(StartGameRoutine()); }

Routine AcBattleManagerTrial::StartGameRoutine() {
  const std::string source = AcGameStatus::Instance()->trialGame->sourceSceneName;
  // The way out leads back to the scene that opened the trial, or to the main scene if none was
  // named.
  ExitOnMenuRequest(source.empty() ? AcSceneNameDefine::Main : source, false);
  ObservableSocketUI::Loading(true);
  AcSceneManager::Instance()->SetStateBlackOut();
  co_await WaitForSystem();
  InitMasterDataParam();

  const Ptr<structure::Player> own = CreatePlayerInfo();
  m_gameRule = MakePtr<structure::GameRule>(structure::GameRule{.stageId = kStageId});
  co_await StateSetupStage(m_gameRule, {});
  DisableAllLand();
  co_await StateCreateOwnHero(own);
  if (m_player) m_player->Object().AddComponent<AcBattleHeroAutoChargeSkillGuage>();
  co_await CreateDummyPlayers(own);

  ObservableSocketUI::Loading(false);
  SetGraphicLevel(AcConfigParam::QualityLevel());
  m_isLoadingCompleted = true;
  co_await StateShowStage();
  if (auto* clock = FindComponent<AcBattleGuiGameTimeLimit>()) clock->SetEnabled(false);
  // Created as started, since no panel or countdown comes between the stage view and play.
  m_syncGame = MakePtr<structure::SyncGame>(structure::SyncGame{.isStarted = true});
}

Ptr<structure::Player> AcBattleManagerTrial::CreatePlayerInfo() {
  const AcGameStatus::TrialGame& game = *AcGameStatus::Instance()->trialGame;
  const Ptr<structure::Player> own = CreateOwnPlayerInfo(game.deckInfo);
  own->heroInfo = CopyOwnHeroInfo(game.heroId, game.costumeId);
  return own;
}

void AcBattleManagerTrial::DisableAllLand() {
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    // Only the child area is switched off. The land stays active and still marks the post of its
    // dummy; a land without such a child is left alone.
    if (SceneObject* area = land->Object().FindChild("CaptureArea")) area->SetActive(false);
  }
}

Routine AcBattleManagerTrial::CreateDummyPlayers(Ptr<structure::Player> own) {
  int playerIndex = kFirstDummyIndex;
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    // The random angle turns the offset about the up axis, so it picks the direction only: the
    // post is 5 units from the land in each case.
    const Vec3 post = land->Position() + AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kDummyOffset;
    // Each dummy is awaited before the next. The callback holds `post` by reference, which stays
    // valid only while the routine is suspended within this turn of the loop.
    co_await CreateHero(CreateDummyInfo(*own, playerIndex++), EUserType::Cpu,
                        [&](AcBattleHeroControl* dummy) { RegisterDummy(*dummy, post); });
  }
}

void AcBattleManagerTrial::RegisterDummy(AcBattleHeroControl& dummy, const Vec3& post) {
  RegisterOtherHero(dummy);
  dummy.SetIsScriptControllableAI(true);
  // The target is the same point as the warp below, so the dummy starts at its post and has no way
  // to walk first.
  dummy.Object().AddComponent<AcBattleHeroMoveToPosition>().TargetPosition = post;
  dummy.Object().AddComponent<AcBattleHeroAutoRecovery>();
  dummy.Warp(post, true);
}

// A look at the stage, then a cut to the hero.
Routine AcBattleManagerTrial::StateShowStage() {
  const Ref<AcSceneManager> cover = AcSceneManager::Instance();
  AcBattleController::SetStageCamera(AcBattleController::GetLocalPlayerGroupId());
  co_await cover->PlayOpenTransitionAsObservable();
  co_await Seconds(kStageViewSeconds);
  co_await cover->PlayCloseTransitionAsObservable();

  // The cameras change while the cover is closed, so the jump from stage to hero is not seen.
  AcBattleController::SetPlayerCamera(nullptr);
  AcCameraFader::Invisible();
  AdaptSceneForPlay();
  co_await Seconds(kBeatSeconds);
  // Not awaited: play begins one beat after the cover starts to open, whether or not it has
  // finished.
  cover->PlayOpenTransition();
  co_await Seconds(kBeatSeconds);
}

}  // namespace varnex
