/*
 * Runs one offline challenge from loading to verdict. A single routine waits for the tables, takes
 * the challenge row, builds the rule and the stage from it, creates the own hero and then the
 * bots, and opens the challenge panel. Play begins when CloseChallengeStart marks the shared
 * m_syncGame as started. From then on each update lowers the time left, turns m_statistics into
 * one progress number for the HUD and checks for the end. The row gives stage, time, bots and
 * target alike, so nothing can be built before it is found.
 */
#include "battle/flow/offline/battle_manager_single.h"

#include "app/scene_manager.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/hero_queries.h"
#include "engine/base/log.h"
#include "engine/reactive/observable.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/vocabulary/single_ids.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/text/text_table.h"
#include "net/battle/network_controller.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using namespace MASTER_SINGLE_ID;

constexpr int kOwnTeam = static_cast<int>(EGroupId::Blue);
constexpr int kEnemyTeam = static_cast<int>(EGroupId::Red);
// The own hero is the first of its team.
constexpr int kFirstAllyIndex = 2;
constexpr int kLastAllyIndex = 3;
constexpr float kSettleSeconds = 2;

// Kept for the effect of its initializer, which makes this class the manager of the Single mode
// during static initialisation.
const bool kRegistered = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerSingle>(
    AcGameStatus::EBattleMode::Single);

bool IsOnTheMove(const AcBattleHero& hero) {
  return hero.IsMoving() || hero.IsDashing() || hero.IsDashJump() || hero.IsJump() ||
         hero.IsAir() || hero.IsGround();
}

bool IsBotTextReady() { return AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::SINGLE); }

}  // namespace

void AcBattleManagerSingle::_onStart() {
  // The loading indicator of the other modes says that the battle is on its way.
  Network::WebSocket::ObservableSocketUI::Loading(true);
  // The screen is black while the battle loads, until StateOpenChallenge plays the opening
  // transition.
  AcSceneManager::Instance()->SetStateBlackOut();
  ExitOnMenuRequest(AcSceneNameDefine::Main, false);
  const AcGameStatus::SingleGame& game = *AcGameStatus::Instance()->singleGame;
  m_reportResult = game.reportResult;
  StartSingleBattle(game.heroId, game.costumeId, game.challengNo);
}

void AcBattleManagerSingle::_onDestroy() {
  AcBattleManagerBase::_onDestroy();
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::CHALLENGE);
  AcNetworkController::Reset();
}

void AcBattleManagerSingle::StartSingleBattle(int heroId, int costumeId, int challengeNo) {
  StartRoutine(StateSingleBattle(heroId, costumeId, challengeNo));
}

Routine AcBattleManagerSingle::StateSingleBattle(int heroId, int costumeId, int challengeNo) {
  m_playMode = structure::PlayMode::PLAY_MODE_COOP;
  m_RoomHostId = UserId();
  co_await WaitForSystem();
  InitMasterDataParam();
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::CHALLENGE);
  // The bots' names; the battle menu has them already, a battle started otherwise does not.
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::SINGLE);
  // The lookup below needs the table in memory, so the routine waits for it first.
  co_await Until(AcMasterDataSingleChallenge::IsLoaded, "the challenges");
  m_mdBoardChallenge = AcMasterDataSingleChallenge::GetRecordByKey(heroId, challengeNo);
  // Without a row there is no rule to build: the loading indicator is taken down and the routine
  // ends before CreateRule.
  if (!m_mdBoardChallenge) {
    LogError("Hero {} has no challenge {}.", heroId, challengeNo);
    Network::WebSocket::ObservableSocketUI::Loading(false);
    co_return;
  }

  CreateRule(heroId, costumeId);
  co_await StateSetupStage(m_gameRule, {});
  AcBattleHudParts::SetupGuiSingleChallengeCond(m_mdBoardChallenge);
  const auto own = CreateOwnPlayerInfo(AcGameStatus::Instance()->singleGame->deckInfo);
  own->heroInfo = CopyOwnHeroInfo(heroId, costumeId);
  // Written after the call, so that the chosen costume stands whatever the returned info holds.
  own->heroInfo->costumeNo = costumeId;
  co_await StateCreateOwnHero(own);
  // The steps below rely on the own hero; initializeChallengeCond reads m_player without a check.
  if (!m_player) co_return;

  co_await Until(IsBotTextReady, "the bots' names");
  AddSupport();
  AddEnemies();
  // OnAddPlayerCallback makes each hero in a routine of its own, so a bot can be added before its
  // hero exists. Sorting waits until none is still being made.
  co_await Until([this] { return !IsCreatingHeroes(); }, "the bots");
  SortOtherPlayers();
  co_await StateOpenChallenge();
}

// The first rule parameter is the length of the battle in seconds. It goes to m_syncGame, where it
// is counted down, and to m_gameRule: 180 sets both to 180.0.
void AcBattleManagerSingle::CreateRule(int heroId, int costumeId) {
  const auto seconds = static_cast<float>(m_mdBoardChallenge->rule_param_1);
  m_syncGame = MakePtr<structure::SyncGame>(structure::SyncGame{.time = seconds});
  m_gameRule = MakePtr<structure::GameRule>(structure::GameRule{
      .time = seconds,
      .stageId = m_mdBoardChallenge->stage_id,
      .ruleId = m_mdBoardChallenge->rule_id,
      .bgmId = AcMasterDataHeroVariation::ThemeMusicId(heroId, costumeId),
  });
}

// Fixed support comes from the two bot ids of the row, free support from the friends' decks; any
// other type adds nobody.
void AcBattleManagerSingle::AddSupport() {
  const SingleChallengeRow& challenge = *m_mdBoardChallenge;
  if (challenge.support_type == SUPPORT_FIXED) {
    AddBotPlayer(challenge.support_bot_id_1, kOwnTeam, kFirstAllyIndex);
    AddBotPlayer(challenge.support_bot_id_2, kOwnTeam, kLastAllyIndex);
  } else if (challenge.support_type == SUPPORT_FREE) {
    int index = kFirstAllyIndex;
    for (const auto& deck : AcGameStatus::Instance()->singleGame->friendList) {
      // An absent deck uses up no index. With the list null, A, B, C, A gets 2, B gets 3, and C is
      // left out because the index is then 4.
      if (deck && index <= kLastAllyIndex) AddFriendCpuPlayer(*deck, kOwnTeam, index++);
    }
  }
}

void AcBattleManagerSingle::AddEnemies() {
  const SingleChallengeRow& row = *m_mdBoardChallenge;
  // The enemy team has no own hero to leave room for, so its indices run from 1 to 3.
  int index = 1;
  for (const int botId : {row.enemy_bot_id_1, row.enemy_bot_id_2, row.enemy_bot_id_3}) {
    AddBotPlayer(botId, kEnemyTeam, index++);
  }
}

Routine AcBattleManagerSingle::StateOpenChallenge() {
  SetGraphicLevel(AcConfigParam::QualityLevel());
  // Done once the heroes stand: the position and attribute of this moment are what later steps are
  // measured from.
  initializeChallengeCond();
  AcBattleController::SetPlayerCamera(nullptr);
  AcCameraFader::Invisible();
  AdaptSceneForPlay();
  m_isLoadingCompleted = true;
  Network::WebSocket::ObservableSocketUI::Loading(false);
  AcBattleGuiAdvice::StopLoadingTips();
  co_await Seconds(kSettleSeconds);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
  // Set only after the transition has ended, so that IsWaitingForStart stays false while the
  // screen is still opening.
  m_isPanelOpened = true;
  AcBattleGuiController::NotifyOpenChallengeStart();
}

void AcBattleManagerSingle::CloseChallengeStart() {
  // Closing the panel a second time, or before the rule exists, does nothing.
  if (!m_syncGame || m_syncGame->isStarted) return;
  m_syncGame->isStarted = true;
  m_isCountdown = false;
  m_isTeamAppearance = false;
  // Comes after the flags, so that whatever the notice runs at once finds the battle started.
  AcBattleController::NotifyGameStart();
}

std::string AcBattleManagerSingle::RuleText() const {
  return m_mdBoardChallenge ? m_mdBoardChallenge->GetRuleText() : "";
}

void AcBattleManagerSingle::OnAddPlayerCallback(const Ptr<structure::Player>& player) {
  StartRoutine(CreateHero(player, EUserType::Other,
                          [this](AcBattleHeroControl* hero) { RegisterOtherHero(*hero); }));
}

void AcBattleManagerSingle::_onUpdate() {
  if (!IsGameStarted() || IsGameEnded()) return;
  // The time left stops at 0: with 0.01 left, a frame of 0.016 gives 0 and not -0.006.
  // CheckBattleEndCondition sees the result in the same update.
  m_syncGame->time = std::max(m_syncGame->time - AcGameTimer::Game().deltaTime(), 0.0f);
  UpdateChallengeProgress();
  CheckBattleEndCondition();
}

void AcBattleManagerSingle::initializeChallengeCond() {
  // Replaces the whole record, which sets the counts and distances back to zero; only the current
  // attribute is carried in.
  m_statistics = {.prevAttribute = m_player->BattlePlayer()->GetCurrentEquipAttribute()};
  m_prevPosition = m_player->Position();
}

void AcBattleManagerSingle::MeasureDistance() {
  const Vec3 position = m_player->Position();
  // The exchange stores the new position and hands back the old one, before the test below. A
  // shift of 5 units while the hero is not on the move is thus dropped, and does not turn up in
  // the next step that counts.
  const float step = Distance(std::exchange(m_prevPosition, position), position);
  if (!IsOnTheMove(*m_player->Hero())) return;
  m_statistics.moveDistance += step;
  // Dashing counts twice over: a step of 0.3 with dash input adds 0.3 to both distances.
  if (m_player->IsInputDash()) m_statistics.dashDistance += step;
}

void AcBattleManagerSingle::UpdateChallengeProgress() {
  MeasureDistance();
  const int progress = getChallengeProgress();
  // The HUD holds the number last shown, so it is written only on a change.
  if (progress != AcBattleHudParts::GetGuiSingleChallengeProgress()) {
    AcBattleHudParts::SetGuiSingleChallengeProgress(progress);
  }
  // Once shown as complete, the mark is not taken back here. The verdict itself is worked out anew
  // when the battle ends.
  if (!AcBattleHudParts::IsGuiSingleChallengeComplete() && isCompleteChallengeCond(progress)) {
    AcBattleHudParts::SetGuiSingleChallengeComplete();
  }
}

// The rule of the challenge picks the number that counts. Most are kept in m_statistics, while
// skill uses and the score are read from the player. Distances are rounded down, so 9.9 units
// still count as 9 against a target of 10. A rule without a case gives 0.
int AcBattleManagerSingle::getChallengeProgress() const {
  const Ptr<AcBattlePlayer>& player = m_player->BattlePlayer();
  switch (RuleId()) {
    case RULE_USE_SPSKILL: return m_statistics.spSkillUseCount;
    case RULE_USE_SKILL: return AcBattleUtility::GetSkillUseCount(player);
    case RULE_KILL: return m_statistics.killCount;
    case RULE_KILL_SPSKILL: return m_statistics.ownKills.special;
    case RULE_KILL_SKILL: return m_statistics.ownKills.skill;
    case RULE_LANDPOINT: return m_statistics.landCaptureCount;
    case RULE_SCOREPOINT: return player->BattlePlayerScore()->BattleScore();
    case RULE_DISTANCE_MOVE: return FloorToInt(m_statistics.moveDistance);
    case RULE_DISTANCE_DASH: return FloorToInt(m_statistics.dashDistance);
    case RULE_HEROACTION: return m_statistics.heroActionCount;
    case RULE_USE_SKILL_TYPE:
      return AcBattleUtility::GetSkillUseCount(player, m_mdBoardChallenge->rule_param_3);
    case RULE_CHANGE_ATTR: return m_statistics.changeAttr;
    case RULE_ATTACK: return m_statistics.attackCount;
    case RULE_ATTACK_DASH: return m_statistics.attackDash;
    case RULE_ATTACK_ADVANTAGE: return m_statistics.attackAdvantage;
    case RULE_LANDEXTEND: return ToInt(m_statistics.landExtend);
    default: return 0;
  }
}

bool AcBattleManagerSingle::isCompleteChallengeCond(int progress) const {
  if (RuleId() == RULE_NORMAL) return true;
  // The range test relies on the rule ids lying without gaps between these two. It keeps an
  // unknown rule, whose progress is 0, from passing with a target of 0. A new rule needs a place
  // in this range and a case in getChallengeProgress.
  const bool isKnown = RuleId() > RULE_NORMAL && RuleId() <= RULE_LANDEXTEND;
  // The second rule parameter is the target: with 3, a progress of 2 fails and 3 passes.
  return isKnown && progress >= m_mdBoardChallenge->rule_param_2;
}

void AcBattleManagerSingle::CheckBattleEndCondition() {
  m_isResultCutting = false;
  const bool isConquered = AcBattleController::IsAllLandDestroyed(kOwnTeam) ||
                           AcBattleController::IsAllLandDestroyed(kEnemyTeam);
  // Play goes on while both teams still have land and time is left.
  if (!isConquered && m_syncGame->time >= kSmallestFloat) return;
  // Settled before the end is decided, so that IsChallengeSuccess already answers for this battle.
  // It does not depend on which team wins.
  m_isChallengeSuccess = isCompleteChallengeCond(getChallengeProgress());
  DecideGameEnd(AcBattleController::CalcWinnerGroup());
}

}  // namespace varnex
