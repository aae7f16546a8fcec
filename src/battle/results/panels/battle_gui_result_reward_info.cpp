/*
 * Lists the missions that a battle advanced and counts up their gauges. Once the mission texts are
 * loaded, a state table takes the panel from setup to waiting for its turn; Open starts the turn,
 * and a button or the back key ends it through Finish. At the start of the turn the details are
 * gathered and the cell template is loaded, and then one cell is built for each detail. Each cell
 * waits for the panel to be open before it counts, and raises an event when its goal is met.
 */
#include "battle/results/panels/battle_gui_result_reward_info.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "assets/observable_resources.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/results/result_panel.h"
#include "battle/results/result_widgets.h"
#include "core/time/game_timer.h"
#include "data/observable_master_data.h"
#include "engine/anim/tween/ease.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "protocol/message/battle_finish.h"

namespace varnex {
namespace {

using Missions = std::vector<Ptr<structure::Mission>>;

// The wait between the panel being open and the count, and the length of the count, both in
// seconds.
constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 1;
constexpr int kFirstSampleMissionId = 990000;
constexpr int kSampleMissionCount = 15;

// For a battle scene that was started by itself.
Missions SampleMissions() {
  Missions missions;
  for (int i = 0; i < kSampleMissionCount; ++i) {
    // Ids without a record are skipped, so there can be fewer samples than kSampleMissionCount.
    const auto record = AcMasterDataMission::GetById(kFirstSampleMissionId + i);
    if (!record) continue;
    const int total = Random::Range(0, record->param0 + 1);
    // With the total equal to the gain, the progress before the battle comes out as 0 and the
    // gauge counts from empty.
    missions.push_back(MakePtr<structure::Mission>(
        structure::Mission{.missionId = record->id, .total = total, .add = total}));
  }
  return missions;
}

Missions AdvancedMissions() {
  if (const auto result = AcBattleGuiController::GetBattleResult()) return result->missionResults;
  // Samples appear only if no scene came before this one. After a normal scene change without a
  // result the list is empty, and the panel shows its no-mission object.
  return AcSceneManager::Instance()->GetPrevSceneName().empty() ? SampleMissions() : Missions();
}

// The name of a group of missions, and how often it is renewed.
std::pair<std::string, std::string> HeaderTexts(int recordType) {
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  switch (recordType) {
    case MASTER_MISSION_ID::TYPE_EVENT:
      return {text(TEXT_ID_COMMON("TX_COMMON_MISSION_TYPE_EVENT")), ""};
    case MASTER_MISSION_ID::TYPE_TUTORIAL:
      return {text(TEXT_ID_COMMON("TX_COMMON_MISSION_TYPE_TUTORIAL")), ""};
    case MASTER_MISSION_ID::TYPE_WEEKLY:
      return {text(TEXT_ID_COMMON("TX_COMMON_MISSION_TYPE_WEEKLY")),
              text(TEXT_ID_COMMON("TX_COMMON_MISSION_UPDATE_WEEKLY"))};
    // Random missions have a group of their own in the list but share the daily heading and
    // renewal text.
    default:
      return {text(TEXT_ID_COMMON("TX_COMMON_MISSION_TYPE_DAILY")),
              text(TEXT_ID_COMMON("TX_COMMON_MISSION_UPDATE_DAILY"))};
  }
}

// A tournament's next battle is its room's to find, and there is none once it is over.
bool IsTournamentBattle() {
  const auto& room = AcGameStatus::Instance()->battleRoom;
  return room && room->battleType == common::BattleType::BATTLE_TYPE_COMPETITION;
}

}  // namespace

void AcBattleGuiResultRewardCell::Describe(Schema<AcBattleGuiResultRewardCell>& schema) {
  schema.VARNEX_FIELD(m_goTitle).Required();
  schema.VARNEX_FIELD(m_txtMissionType).Required();
  schema.VARNEX_FIELD(m_imgMissionType).Required();
  schema.VARNEX_FIELD(m_txtMissionTerm).Required();
  schema.VARNEX_FIELD(m_txtMissionTitle).Required();
  schema.VARNEX_FIELD(m_txtDetail).Required();
  schema.VARNEX_FIELD(m_goGauge).Required();
  schema.VARNEX_FIELD(m_imgGauge).Required();
  schema.VARNEX_FIELD(m_txtValue).Required();
  schema.VARNEX_FIELD(m_uimgRewardIcon).Required();
  schema.VARNEX_FIELD(m_imgRewardRarity).Required();
  schema.VARNEX_FIELD(m_txtRewardInfo).Required();
  schema.VARNEX_FIELD(m_goTimeLimit).Required();
  schema.VARNEX_FIELD(m_txtTimeLimist).Required();
  schema.VARNEX_FIELD(m_twtgtGet).Required();
  schema.VARNEX_FIELD(m_twgrpGet).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultRewardCell);

void AcBattleGuiResultRewardCell::OnCreate() {
  // The target stays hidden until SetInfo or CountUp finds the goal met.
  m_twtgtGet.SetIsTargetActive(false);
  m_progressState = EProgressState::None;
  m_txtDetail->SetText("");
}

// Fills the cell and picks one of three ways on: a mission met before the battle is complete at
// once, one with a gain starts CountUp, and one without a gain is complete as it stands. Subscribe
// to OnMissionGet before calling this, as the first way raises the event from in here.
void AcBattleGuiResultRewardCell::SetInfo(const AcBattleGuiResultRewardDetail& detail) {
  m_goTitle->SetActive(detail.IsTop);
  if (detail.IsTop) ShowHeader(detail.RecordType);
  m_txtMissionTitle->SetText(detail.Title);
  m_txtDetail->SetText(detail.Detail);
  ShowReward(detail.RewardRecordLink);
  m_goTimeLimit->SetActive(detail.IsShowTimeLimit());
  if (detail.IsShowTimeLimit()) m_txtTimeLimist->SetText(detail.GetTimeLimitText());

  m_goGauge->SetActive(detail.IsShowCount);
  ShowProgress(detail.CurrentValue, detail.MaxValue);
  // CurrentValue is capped at the goal, so a mission met earlier is equal to it here. No count is
  // needed.
  if (detail.CurrentValue >= detail.MaxValue) {
    m_twtgtGet.SetIsTargetActive(true);
    m_twgrpGet.PlaySkip(true);
    TellMet();
    m_progressState = EProgressState::Complete;
  } else if (detail.GetValue > 0) {
    // The state is set before the routine starts, because CountUp goes on to Running only from
    // WaitStart.
    m_progressState = EProgressState::WaitStart;
    // The count stops at the goal: 7 with a gain of 5 and a goal of 10 ends at 10, not 12.
    const float end = Clamp(detail.CurrentValue + detail.GetValue, 0, detail.MaxValue);
    StartRoutine(CountUp(detail.CurrentValue, end, detail.MaxValue));
  } else {
    m_progressState = EProgressState::Complete;
  }
}

void AcBattleGuiResultRewardCell::Skip() {
  // A complete cell must stay complete. No routine would be left to bring it back from Skip, and
  // IsComplete would stay false.
  if (m_progressState != EProgressState::Complete) m_progressState = EProgressState::Skip;
}

void AcBattleGuiResultRewardCell::ShowHeader(int recordType) const {
  const auto [kind, term] = HeaderTexts(recordType);
  m_txtMissionType->SetText(kind);
  m_txtMissionTerm->SetText(term);
  AcBattleGuiResourceHolder::GetMissionTermTypeIcon(recordType,
                                                    ResultWidgets::Into(m_imgMissionType));
}

void AcBattleGuiResultRewardCell::ShowReward(
    const Ptr<const AcMasterDataRewardRecord>& reward) const {
  // The reward must not be null. ListOf keeps this rule by leaving out rows without one.
  AcBattleGuiResourceHolder::GetIcon(AcMasterDataUtility::RewardIconDetail(reward),
                                     ResultWidgets::Into(m_uimgRewardIcon));
  m_txtRewardInfo->SetText(reward->Value());
  m_txtRewardInfo->Object().SetActive(!reward->Value().empty());

  const bool isCard = reward->type == MASTER_REWARD_ID::TYPE_CARD;
  // Only a card has a rarity image. It is also hidden for a card reward whose card has no record.
  const auto card = isCard ? AcMasterDataCard::GetRecordById(reward->card_id) : nullptr;
  m_imgRewardRarity->Object().SetActive(card != nullptr);
  if (!card) return;
  AcBattleGuiResourceHolder::GetIcon(card->ImageRaritySmall(),
                                     ResultWidgets::Into(m_imgRewardRarity));
}

void AcBattleGuiResultRewardCell::ShowProgress(float value, float goal) const {
  m_txtValue->SetText(fmt::format("{}/{}", ToInt(value), ToInt(goal)));
  // A goal of zero shows a full gauge and avoids the division.
  m_imgGauge->SetFillAmount(goal > 0 ? value / goal : 1);
}

void AcBattleGuiResultRewardCell::TellMet() {
  // The exchange marks the mission as met and tells whether it was so before, so a second call
  // raises nothing.
  if (!std::exchange(m_wasMet, true)) m_missionGet.Emit();
}

Routine AcBattleGuiResultRewardCell::CountUp(float from, float to, float goal) {
  co_await NextFrame();
  // Cells are built while the panel is still opening, and a count begun then would be partly over
  // before the panel is open. IsOpen is also true without a panel instance, so the wait cannot
  // hang on a missing one.
  co_await Until(AcBattleGuiResultRewardInfo::IsOpen);
  co_await Seconds(kCountDelay);
  // A skip asked for during the waits above must survive, so only WaitStart is replaced. The loop
  // then does not run at all and the end value is shown directly.
  if (m_progressState == EProgressState::WaitStart) m_progressState = EProgressState::Running;
  for (float elapsed = 0; elapsed <= kCountSeconds && m_progressState != EProgressState::Skip;) {
    // The ease covers most of the way early: from 7 to 10, half the time already gives about 9.6.
    ShowProgress(EaseBetween(from, to, elapsed / kCountSeconds, Ease::OutCubic), goal);
    elapsed += AcGameTimer::Game().deltaTime();
    co_await NextFrame();
  }
  // Reached after a full count and after a skip alike. It sets the exact end, which the last frame
  // of the loop may have fallen short of.
  ShowProgress(to, goal);
  if (to >= goal) {
    m_twtgtGet.SetIsTargetActive(true);
    m_twgrpGet.Play(true);
    TellMet();
  }
  m_progressState = EProgressState::Complete;
}

void AcBattleGuiResultRewardInfo::Describe(Schema<AcBattleGuiResultRewardInfo>& schema) {
  schema.VARNEX_FIELD(m_panel).Required();
  schema.VARNEX_FIELD(m_tfContentsRoot).Required();
  schema.VARNEX_FIELD(m_goNoMission).Required();
  // Optional, so StartOpening tests it before use.
  schema.VARNEX_FIELD(m_goRematch);
  schema.VARNEX_OPERATION(OnButtonHome);
  schema.VARNEX_OPERATION(OnButtonRematch);
}
VARNEX_COMPONENT(AcBattleGuiResultRewardInfo);

// Texts that cannot be loaded leave the panel out: it removes itself, and the results go on
// without it as they do without a panel that never arrived.
void AcBattleGuiResultRewardInfo::OnCreate() {
  Singleton::OnCreate();
  Main::CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MISSION)
      .Subscribe(
          this, [this](Unit) { BuildStateTable(); },
          [this](const StreamError&) {
            LogWarning("The missions' results are left out: their texts could not be loaded.");
            Destroy(&Object());
          });
}

void AcBattleGuiResultRewardInfo::BuildStateTable() {
  using enum EState;
  using Event = EEvent;
  // The normal path is Setup, WaitMyTurn, Running, Empty. Rematch leads from Empty back to Setup.
  auto& table = m_stateTableTask;
  table.RegistStateTransition(Empty, {{Event::Rematch, Setup}});
  table.RegistStateTransition(Setup, {{Event::EndSetup, WaitMyTurn}});
  table.RegistStateTransition(WaitMyTurn, {{Event::StartMyTurn, Running}});
  table.RegistStateTransition(Running, {{Event::EndMyTurn, Empty}});
  // Every other event leaves the state as it is.
  for (const EState state : {Empty, Setup, WaitMyTurn, Running, EndMyTurn}) {
    for (const EEvent event :
         {Event::Rematch, Event::EndSetup, Event::StartMyTurn, Event::EndMyTurn}) {
      table.RegistStateTransition(state, {{event, Exception}});
    }
  }
  // Setup has nothing to wait for and passes straight on to WaitMyTurn.
  table.RegistStateTask(Setup,
                        {.init = [this] { m_stateTableTask.TransitionState(Event::EndSetup); }});
  // The panel opens and closes with the Running state, so ending the turn takes no more than the
  // EndMyTurn event.
  table.RegistStateTask(Running,
                        {.init = [this] { StartOpening(); }, .end = [this] { m_panel->Close(); }});
  m_hasStateTable = true;
  // This comes last because entering Setup raises EndSetup, which needs the transitions and tasks
  // registered above.
  table.SetInitialState(Setup);
}

bool AcBattleGuiResultRewardInfo::IsReadyStartSequence() {
  return IsValid() && Instance()->m_hasStateTable &&
         Instance()->m_stateTableTask.GetCurrentState() == EState::WaitMyTurn;
}

bool AcBattleGuiResultRewardInfo::IsComplete() {
  // The table starts in Setup, so Empty is seen only after a turn has ended. The panel itself is
  // not asked whether it has finished closing.
  return IsValid() && Instance()->m_hasStateTable &&
         Instance()->m_stateTableTask.GetCurrentState() == EState::Empty;
}

bool AcBattleGuiResultRewardInfo::Open() {
  if (!IsValid() || !Instance()->m_hasStateTable) return false;
  // The result tells only that the event was raised. Outside WaitMyTurn it does not start a turn,
  // so check IsReadyStartSequence first.
  Instance()->m_stateTableTask.TransitionState(EEvent::StartMyTurn);
  return true;
}

bool AcBattleGuiResultRewardInfo::IsOpen() { return !IsValid() || Instance()->m_panel->IsOpen(); }

void AcBattleGuiResultRewardInfo::OnUpdate() {
  // Rows are added during the opening, once the template has loaded, so the position is set again
  // each frame until the panel is open.
  if (m_panel->State() == EWindowState::Opening) ScrollToTop();
  if (m_panel->IsOpen() && ResultWidgets::WasBackPressed()) OnButtonHome();
}

// The rows are built at once; the panel fades in once their template is there, and without one it
// stays opening, with its buttons, and builds none.
void AcBattleGuiResultRewardInfo::StartOpening() {
  // The details must be there before the template arrives, because AddCells builds its rows from
  // them.
  m_details = AcBattleGuiResultRewardDetail::ListOf(AdvancedMissions());
  ObservableResources::LoadAsset<Prefab>(RESOURCE_PATH_REWARD_CELL)
      .Subscribe(this, [this](const Ptr<Prefab>& cell) {
        if (!cell) return;
        AddCells(cell);
        m_panel->PlayOpening();
      });
  if (m_goRematch) m_goRematch->SetActive(!IsTournamentBattle());
  m_panel->StartOpening();
}

void AcBattleGuiResultRewardInfo::AddCells(const Ptr<Prefab>& cell) {
  m_goNoMission->SetActive(m_details.empty());
  for (const AcBattleGuiResultRewardDetail& detail : m_details) {
    SceneObject& row = Instantiate(cell->Root(), m_tfContentsRoot);
    auto* const component = row.GetComponent<AcBattleGuiResultRewardCell>();
    // A template without the cell component gives no usable row, so the new object is removed
    // again.
    if (!component) {
      Destroy(&row);
      continue;
    }
    // The first mission met plays the sound, once for the whole list.
    component->OnMissionGet().Subscribe(this, [this] {
      if (!std::exchange(m_hasPlayedClearSound, true)) AcAudioManager::ScriptOnlyPlayMissionClear();
    });
    // Called after the subscription, since a mission met before the battle raises its event inside
    // SetInfo and its sound would otherwise be missed.
    component->SetInfo(detail);
    m_rewardCellList.emplace_back(component);
  }
}

void AcBattleGuiResultRewardInfo::ScrollToTop() const {
  if (auto* scroll = m_tfContentsRoot->GetComponentInParent<UiScrollView>()) {
    scroll->SetVerticalPosition(1);
  }
}

void AcBattleGuiResultRewardInfo::Finish(bool wantsRematch) {
  // Written for both answers, so going home also clears an earlier request. It comes before the
  // transition, which closes the panel and makes IsComplete true.
  AcGameStatus::Instance()->SetIsRequestRematch(wantsRematch);
  if (m_hasStateTable) m_stateTableTask.TransitionState(EEvent::EndMyTurn);
}

}  // namespace varnex
