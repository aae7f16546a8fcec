#include "tutorial/lessons/data_chip_tutorial.h"

#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/controls/battle_deck_card_manager.h"
#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/notices/battle_gui_game_call_manager.h"
#include "battle/hud/notices/battle_gui_game_time_limit.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/results/battle_gui_result_calls.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "tutorial/battle_manager_tutorial.h"
#include "tutorial/lessons/lesson_chain.h"
#include "tutorial/lessons/lesson_kit.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_progress_bar.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

constexpr const char* kChipHeader = "初チップ獲得";
constexpr float kChipShownSeconds = 1;

// The call that tells the chip won, or the one that tells of the chip missed.
const Component* ChipResult() {
  if (!AcBattleGuiGameCallManager::IsValid()) return nullptr;
  const SceneObject& calls = AcBattleGuiGameCallManager::Instance()->Object();
  if (const Component* won = calls.GetComponentInChildren<AcBattleGuiResultTimeReward>())
    return won;
  return calls.GetComponentInChildren<AcBattleGuiResultBattleLoseReward>();
}

bool IsChipResultShown() { return ChipResult() != nullptr; }

// Until it has faded by itself, or gone.
bool IsChipResultInSight() {
  const Component* call = ChipResult();
  if (!call || !call->Object().IsActive()) return false;
  const auto* group = call->Object().GetComponent<UiGroup>();
  return !group || group->Alpha() > 0;
}

}  // namespace

void AcBattleDataChipTutorial::Describe(Schema<AcBattleDataChipTutorial>& schema) {
  schema.VARNEX_FIELD(m_restGameTime);
}
VARNEX_COMPONENT(AcBattleDataChipTutorial);

Observable<> AcBattleDataChipTutorial::SetupTutorial() {
  return RunStep(StateSetup(), onSetupCompleteSubject);
}

Observable<> AcBattleDataChipTutorial::WaitBattleEnd(Ref<AcTutorialProgressBar> aProgress) {
  return RunStep(StateWaitBattleEnd(std::move(aProgress)), onWaitBattleEndSubject);
}

Observable<> AcBattleDataChipTutorial::WaitShowDataChip() {
  return RunStep(StateWaitDispDataChip(), onWaitShowDataChipSubject);
}

// The hero skill lesson may end with the hero worn down among the enemies that it struck, the
// battle frozen under its last box: the last battle begins with the hero whole, and those enemies
// wait until it has walked away from them, so that its first seconds are a fight and not the
// hero's fall.
Routine AcBattleDataChipTutorial::StateSetup() {
  co_await StateSetupBattle();
  LessonKit::HealFully(*Hero());
  m_waitingEnemies.Update(*Hero());
  Manager()->SetGameTimer(m_restGameTime);
  Manager()->ResumeGame();
  AcBattleGuiGameTimeLimit::SetIsEnable(true);
  AcBattleController::SetPlayerCamera(nullptr);
  AcBattleHudParts::EnableStickInput();
  AcBattleHudParts::EnableDashInput();
  AcBattleHudParts::EnableMoveInput();
  AcBattleDeckHeroManager::BlockSpecialSkill(false);
  AcBattleDeckCardManager::BlockCardEquip(false);
  AcBattleDeckCardManager::BlockCardSkill(false);
  AcBattleGuiChatManager::SetIsActive(false);
  LessonKit::ShowLandPlates(false);
  co_await AcSceneManager::Instance()->PlayOpenTransitionAsObservable();
}

// The clock runs in unscaled time, a frame's worth a frame, and the battle ends at zero or when the
// player's team holds every land. It is the player's win either way, which the results say as it
// is given: the lands stay as the battle left them. A team that holds every land as the battle
// begins, as the hero skill's lesson may leave it, has to take them all: the lands end the battle
// only once one of them has been out of its hands, and the box's "take every land" is not met by
// the FINISH that follows it at once.
Routine AcBattleDataChipTutorial::StateWaitBattleEnd(Ref<AcTutorialProgressBar> aProgress) {
  const Ref<AcBattleManagerTutorial> manager = Manager();
  const Ref<AcBattleHeroControl> hero = Hero();
  AcBattleGuiGameTimeLimit::SetIsEnable(true);
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  const int group = hero->Hero()->GroupId();
  const auto held = [lands, group] {
    return static_cast<int>(std::ranges::count_if(lands, [group](const Ref<AcStageLand>& land) {
      return land && land->CompleteGroupId() == group;
    }));
  };
  const auto show = [aProgress, held, all = static_cast<int>(lands.size())] {
    if (!aProgress || all == 0) return;
    aProgress->SetParam(static_cast<float>(held()) / static_cast<float>(all), held());
  };
  if (aProgress) {
    aProgress->SetMaxParam(std::to_string(lands.size()));
    aProgress->SetParamFormat("{0}");
  }
  show();
  co_await NextFrame();
  bool wasOneOut = false;
  while (true) {
    m_waitingEnemies.LetGoOfThoseLeft(*hero);
    show();
    manager->SetGameTimer(std::max(0.0f, manager->GameTimer() - Time::UnscaledDelta()));
    if (manager->GameTimer() <= LessonKit::kEpsilon) break;
    const bool holdsAll = held() == static_cast<int>(lands.size());
    if (holdsAll && (wasOneOut || lands.empty())) break;
    wasOneOut = wasOneOut || !holdsAll;
    co_await NextFrame();
  }
  m_waitingEnemies.LetAllGo();
  AcTutorialManager::Instance()->SkipBattleTutorial = [] {};
  manager->EndGame();
}

Routine AcBattleDataChipTutorial::StateWaitDispDataChip() {
  co_await NextFrame();
  co_await Until(IsChipResultShown);
  co_await Seconds(kChipShownSeconds);
  // The call fades by itself on the screen's own time, which the boxes' stop does not hold: a box
  // that came while it showed told of the chip over its words, and the chip went from under it.
  co_await Until([] { return !IsChipResultInSight(); });
}

Routine AcTutorialManager::PlayBattleDataChipTutorial() { return PlayDataChipLesson(true); }

Routine AcTutorialManager::PlayBattle2ndDataChipTutorial() { return PlayDataChipLesson(false); }

// A repeat leaves out the second and third windows.
Routine AcTutorialManager::PlayDataChipLesson(bool isFirstPlay) {
  using enum TutorialWindowType;
  using SystemTextMaster::SystemTextId;
  Ref<AcBattleDataChipTutorial> lesson;
  co_await SetUpLesson("Tutorial/DataChipTutorial", lesson);
  // The battle runs on the clock; a box says how it is won and counts the lands that the team
  // holds.
  const Ref<AcTutorialWindow> battleWindow = co_await ShowTaskWindow(
      Top, AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_LAST_TITLE")),
      TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_WAIT_END"));
  co_await lesson->WaitBattleEnd(battleWindow->ProgressBar());
  co_await battleWindow->CloseAsObservable();
  co_await lesson->WaitShowDataChip();
  AcGameTimer::StopTime();
  co_await ReadLessonWindow(Top, kChipHeader, TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE25"));
  if (isFirstPlay) {
    co_await ReadLessonWindows(Top, kChipHeader,
                               {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE26"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE27")});
  }
  co_await ReadLessonWindows(Top, kChipHeader,
                             {TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE28"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE29"),
                              TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE30")});
  co_await ReadPictureWindow("Tutorial/tutorial0003",
                             SystemTextMaster::GetText(SystemTextId::TX_TUTORIAL_BATTLE_OPERATION),
                             TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE31"));
  co_await ReadPictureWindow("Tutorial/tutorial0004",
                             SystemTextMaster::GetText(SystemTextId::TX_TUTORIAL_TITLE),
                             TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_MESSAGE32"));
  AcGameTimer::ResumeTime();
  Destroy(&lesson->Object());
}

}  // namespace varnex
