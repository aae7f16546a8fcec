#include "tutorial/battle_tutorial_base.h"

#include <cmath>

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/practice_aids.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/controls/hud_buttons.h"
#include "battle/players/battle_player.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/base/time.h"
#include "engine/reactive/observable.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/text/text_table.h"
#include "protocol/structure/player.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {
namespace {

constexpr int kBlue = static_cast<int>(EGroupId::Blue);
constexpr int kRed = static_cast<int>(EGroupId::Red);
constexpr int kTeamLandList = 0;
constexpr float kEnemyComesSeconds = 20;
// Where a coming enemy is left to fight for itself.
constexpr float kEnemyArrivedDistance = 4;
constexpr float kSameGround = 1;

Ref<AcBattleHeroControl> NearestLivingEnemy(const AcBattleHeroControl& hero) {
  Ref<AcBattleHeroControl> nearest;
  float best = 0;
  for (const Ref<AcBattleHeroControl>& other : Flow().GetAllPlayer()) {
    if (!other || other->Hero()->GroupId() == hero.Hero()->GroupId() || other->Hero()->Hp() <= 0)
      continue;
    const float distance = Distance(other->Position(), hero.Position());
    if (!nearest || distance < best) {
      nearest = other;
      best = distance;
    }
  }
  return nearest;
}

// Near the hero and on its ground: one on a block above it, or below, has still a way to go.
bool HasArrived(const AcBattleHeroControl& enemy, const AcBattleHeroControl& hero) {
  const Vec3 apart = enemy.Position() - hero.Position();
  return Length(apart) <= kEnemyArrivedDistance && std::abs(apart.y) < kSameGround;
}

// The enemy that walks up to the hero. It gets its own decisions back however the wait ends,
// also when a skip destroys the lesson half-way.
struct ComingEnemy {
  ComingEnemy() = default;
  ComingEnemy(const ComingEnemy&) = delete;
  ComingEnemy& operator=(const ComingEnemy&) = delete;
  ~ComingEnemy() { LetGo(); }

  void Walk() {
    if (walk || !enemy) return;
    enemy->SetIsScriptControllableAI(true);
    walk = &enemy->Object().AddComponent<AcBattleHeroMoveToPosition>();
  }
  void Stop() {
    if (!walk) return;
    Destroy(walk.Get());
    if (enemy) enemy->SetIsScriptControllableAI(false);
    walk = nullptr;
  }
  void LetGo() {
    Stop();
    enemy = nullptr;
  }

  Ref<AcBattleHeroControl> enemy;
  Ref<AcBattleHeroMoveToPosition> walk;
};

Ptr<structure::CardInfo> BotCard(int cardId, int level) {
  return MakePtr<structure::CardInfo>(structure::CardInfo{
      .cardId = cardId, .exp = AcMasterDataCardExp::GetExpByLevel(cardId, level)});
}

void OpenTeamBattle() {
  AcBattleController::ShowAllStageLand();
  AcBattleController::ChangeStageLands(kTeamLandList);
  AcBattleGuiTutorialSkipButton::SetIsEnable(true);
}

}  // namespace

void AcBattleTutorialBase::CameraParam::Describe(Schema<CameraParam>& schema) {
  schema.VARNEX_FIELD(target);
  schema.VARNEX_FIELD(fov);
  schema.VARNEX_FIELD(posInter);
  schema.VARNEX_FIELD(rotInter);
  schema.VARNEX_FIELD(fovInter);
  schema.VARNEX_FIELD(anchorPosInter);
}

void AcBattleTutorialBase::SetTutorialCamera(const CameraParam& param) {
  AcBattleController::SetTutorialCamera(param.target, param.fov, param.posInter, param.rotInter,
                                        param.fovInter, param.anchorPosInter);
}

Observable<> AcBattleTutorialBase::RunStep(Routine step, ResultSubject<>& signal) {
  StartRoutine(Signal(std::move(step), &signal));
  return signal.AsObservable();
}

Routine AcBattleTutorialBase::Signal(Routine step, ResultSubject<>* signal) {
  co_await std::move(step);
  signal->Finish();
}

Ref<AcBattleHeroControl> AcBattleTutorialBase::Hero() {
  return AcBattleController::GetManualPlayer();
}

Ref<AcBattleManagerTutorial> AcBattleTutorialBase::Manager() {
  return AcBattleManagerTutorial::Current();
}

Ptr<structure::Player> AcBattleTeamTutorialBase::CreateDummyPlayerInfo(
    const AcMasterDataSingleBotRecord& bot, int groupId) {
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.name = bot.Name()}),
      .groupId = groupId,
      .deckId = 1,
      .battleDeckInfo = MakePtr<structure::BattleDeckInfo>(structure::BattleDeckInfo{
          .card1 = BotCard(bot.card1_id, bot.card1_lv),
          .card2 = BotCard(bot.card2_id, bot.card2_lv),
          .card3 = BotCard(bot.card3_id, bot.card3_lv),
          .card4 = BotCard(bot.card4_id, bot.card4_lv),
      }),
      .heroInfo = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = bot.hero_id, .costumeNo = bot.variation_no}),
  });
}

void AcBattleTeamTutorialBase::Prepare() const {
  if (!AcBattleFactory::IsValid()) return;
  const auto prepare = [](const std::vector<int>& botIds, int groupId) {
    for (const int botId : botIds) {
      if (const auto bot = AcMasterDataSingleBot::GetRecordById(botId)) {
        AcBattleFactory::Instance()->PreloadHero(*CreateDummyPlayerInfo(*bot, groupId));
      }
    }
  };
  prepare(m_friendBotIds, kBlue);
  prepare(m_enemyBotIds, kRed);
}

Routine AcBattleTeamTutorialBase::StateSetupBattle() {
  co_await Until([] { return static_cast<bool>(Hero()); });
  Manager()->StopGame();
  if (Manager()->GetAllPlayer().size() > 1) co_return OpenTeamBattle();
  co_await Until([] { return AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::SINGLE); });
  co_await CreateBots(m_friendBotIds, kBlue, 2);
  co_await CreateBots(m_enemyBotIds, kRed, 1);
  LessonKit::WarpToRespawnPoint(*Hero());
  OpenTeamBattle();
}

Routine AcBattleTeamTutorialBase::StateBotBattleSetup(bool recomputeStats, bool reopenStick) {
  co_await StateSetupBattle();
  if (recomputeStats) Hero()->BattlePlayer()->BattleHeroReal()->AddHeroLevel(0);
  Manager()->ResumeGame();
  AcBattleController::SetPlayerCamera(nullptr);
  if (reopenStick) {
    AcBattleHudParts::EnableStickInput();
    AcBattleHudParts::EnableDashInput();
    AcBattleHudParts::EnableMoveInput();
  }
  AcBattleDeckHeroManager::BlockSpecialSkill(true);
  AcBattleDeckCardManager::BlockCardEquip(true);
  AcBattleDeckCardManager::BlockCardSkill(true);
  AcBattleGuiChatManager::SetIsActive(false);
  LessonKit::ShowLandPlates(false);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

Routine AcBattleTeamTutorialBase::WaitMeetingAnEnemy(std::function<bool()> met,
                                                     LessonKit::WaitingEnemies* waiting) {
  const auto hold = [waiting] {
    if (waiting && Hero()) waiting->Update(*Hero());
  };
  const float comesAt = Time::Now() + kEnemyComesSeconds;
  co_await Until([met, comesAt, hold] {
    hold();
    return met() || Time::Now() >= comesAt;
  });
  ComingEnemy coming;
  while (!met()) {
    hold();
    const Ref<AcBattleHeroControl> hero = Hero();
    if (coming.enemy && coming.enemy->Hero()->Hp() <= 0) coming.LetGo();
    if (hero && !coming.enemy) coming.enemy = NearestLivingEnemy(*hero);
    const bool isFar = hero && coming.enemy && !HasArrived(*coming.enemy, *hero);
    // One that stands behind a hero that faces a wall would never be seen.
    if (hero && coming.enemy && !isFar) {
      LessonKit::FaceGoal(coming.enemy->Position(), LessonKit::kInViewCosine);
    }
    if (waiting && coming.enemy) {
      waiting->SendTo(*coming.enemy, isFar ? hero->Position() : coming.enemy->Position());
    } else if (isFar) {
      coming.Walk();
      coming.walk->TargetPosition = hero->Position();
    } else {
      coming.Stop();
    }
    co_await NextFrame();
  }
}

// A bot missing from the table leaves its place in the list, and its respawn point, empty. Each
// comes once the one before has arrived.
Routine AcBattleTeamTutorialBase::CreateBots(std::vector<int> botIds, int groupId,
                                             int firstPointId) {
  for (size_t n = 0; n < botIds.size(); ++n) {
    const auto bot = AcMasterDataSingleBot::GetRecordById(botIds[n]);
    if (!bot) continue;
    const Ref<SceneObject> point =
        AcBattleController::GetRespawnPoint(groupId, firstPointId + static_cast<int>(n));
    const Vec3 position = point ? point->Position() : Vec3(0);
    const Quat rotation = point ? point->Rotation() : Quat(1, 0, 0, 0);
    const auto isMade = MakePtr<bool>(false);
    Manager()->CreateAiPlayer(CreateDummyPlayerInfo(*bot, groupId), position, rotation,
                              bot->ai_file, bot->ai_lv,
                              [isMade](AcBattleHeroControl*) { *isMade = true; });
    // Looked at as the frame ends, after the routine that made it, so that the next begins in the
    // frame that this one arrived.
    while (!*isMade && Manager()->IsCreatingHeroes()) co_await EndOfFrame();
  }
}

}  // namespace varnex
