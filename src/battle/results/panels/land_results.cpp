/*
 * Follows who holds each land during the battle and shows the lands on the result screen. The
 * observer compares every land's group with the last one it saw, notes the time of a change and
 * has the capture voice played. At the end, OpenResult shows the counts, takes the observer's
 * list, sorts it with the player's team in mind and lets ShowLands colour and order the icons. If
 * the lands do not give the verdict, counts and icons are hidden instead.
 */
#include "battle/results/panels/land_results.h"

#include "app/audio/audio_manager.h"
#include "assets/presentation/ac_color_define.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {
namespace {

// Lands with an index from 1 to this number have a capture voice in a normal battle; others change
// hands silently.
constexpr int kNamedLandCount = 5;

void PlayCaptureVoice(const AcStageLand& land) {
  const GroupArg group = land.GroupId();
  // Nothing is played for a land that becomes free, or while there is no owner to tell own from
  // enemy.
  if (group.Is(EGroupId::Free) || !AcBattlePlayerManager::GetBattlePlayerOwner()) return;
  // A replay or a spectated battle names the team by colour, without regard to the land.
  if (AcBattleController::IsReplayOrSpectate()) {
    if (group.Is(EGroupId::Blue)) AcAudioManager::PlaySystemVoice("vo_sys_replay_blue_base00");
    if (group.Is(EGroupId::Red)) AcAudioManager::PlaySystemVoice("vo_sys_replay_red_base00");
    return;
  }
  const int index = AcBattleUtility::GetLandIndexId(land.LandId());
  if (index < 1 || index > kNamedLandCount) return;
  const bool isOwn = group.id == AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  AcAudioManager::PlaySystemVoice(fmt::format("vo_sys_battle_base_{}_{}00", isOwn ? 'f' : 'e',
                                              AcBattleUtility::GetLandName(index)));
}

// One team's lands by id, the free ones as they come, and the other team's by id.
StageLandList _sortBase(GroupArg forward, GroupArg reverse, StageLandList lands) {
  // The first number of the key is the block and the second the order in it. With blue forward,
  // blue 4, free 2, red 3, blue 1 becomes blue 1, blue 4, free 2, red 3. Free lands share one key,
  // so the stable sort keeps their incoming order.
  std::ranges::stable_sort(lands, {}, [&](const Ref<AcStageLand>& land) {
    if (land->GroupId() == forward.id) return std::pair(0, land->LandId());
    if (land->GroupId() == reverse.id) return std::pair(2, land->LandId());
    return std::pair(1, 0);
  });
  return lands;
}

}  // namespace

VARNEX_COMPONENT(AcBattleGuiStageBaseObserver);

bool AcBattleGuiStageBaseObserver::Rematch() {
  // The empty list makes OnUpdate gather the lands afresh once the stage is ready.
  if (IsValid()) Instance()->m_baseInfoList.clear();
  return IsValid();
}

void AcBattleGuiStageBaseObserver::OnUpdate() {
  if (m_baseInfoList.empty() && AcBattleController::IsReadyStage()) {
    for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
      // The group held at this moment becomes the starting point, so lands already owned at the
      // start are not announced as captures.
      m_baseInfoList.push_back({land, land->GroupId()});
    }
  }
  for (AcBattleGuiStageLandInfo& info : m_baseInfoList) {
    // Links that are no longer set are passed over. Only the group at each update is compared, so
    // a land that changes and changes back between two updates goes unnoticed.
    if (!info.StageLandLink || info.StageLandLink->GroupId() == info.LastGroupId) continue;
    info.LastGroupId = info.StageLandLink->GroupId();
    info.LastGroupIdUpdateTime = Flow().GameTimer();
    PlayCaptureVoice(*info.StageLandLink);
  }
}

StageLandList AcBattleGuiStageBaseObserver::GetStageLandListResultSorted() {
  if (!IsValid()) return {};
  // Sorted as a copy, so the observer's own list keeps its order.
  std::vector<AcBattleGuiStageLandInfo> infos = Instance()->m_baseInfoList;
  std::ranges::stable_sort(infos, {}, [](const AcBattleGuiStageLandInfo& info) {
    // False sorts before true, so blue lands come first, and within each part the earliest change
    // leads. Blue at 90, red at 40 and blue at 30 become blue 30, blue 90, red 40.
    return std::pair(!GroupArg(info.LastGroupId).Is(EGroupId::Blue), info.LastGroupIdUpdateTime);
  });
  StageLandList lands;
  for (const AcBattleGuiStageLandInfo& info : infos) {
    const GroupArg group = info.LastGroupId;
    const bool isListed = AcBattleUtility::IsGroupIdRedOrBlue(group) || group.Is(EGroupId::Free);
    if (isListed && info.StageLandLink) lands.push_back(info.StageLandLink);
  }
  return lands;
}

void AcBattleGuiResultInfoBaseDestruction::Describe(
    Schema<AcBattleGuiResultInfoBaseDestruction>& schema) {
  schema.VARNEX_FIELD(m_goBaseList).Required();
  schema.VARNEX_FIELD(m_imgScoreList).Required();
  schema.VARNEX_FIELD(m_goScoreRootList).Required();
}
VARNEX_COMPONENT(AcBattleGuiResultInfoBaseDestruction);

void AcBattleGuiResultInfoBaseDestruction::OpenResult() {
  if (!IsValid()) return;
  const AcBattleGuiResultInfoBaseDestruction& panel = *Instance();
  const auto [blue, red] =
      ResultWidgets::ShowLandCounts(panel.m_imgScoreList[0], panel.m_imgScoreList[1]);
  // Neither the counts nor the held lands' colours say otherwise beneath the verdict, as the
  // banner's score does not; the battle's clock between them stays.
  if (!ResultWidgets::LandsGiveTheVerdict(blue, red)) {
    ResultWidgets::SetActive(panel.m_goScoreRootList, false);
    ResultWidgets::SetActive(panel.m_goBaseList, false);
    return;
  }
  const GroupArg own = AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  // For a red player the two score roots trade places, so the own team's count stands where blue's
  // does otherwise.
  if (own.Is(EGroupId::Red)) ResultWidgets::SwapPlaces(panel.m_goScoreRootList);

  const EGroupId first = own.Is(EGroupId::Blue) ? EGroupId::Blue : EGroupId::Red;
  panel.ShowLands(_sortBase(first, AcBattleUtility::GetGroupIdInverse(first),
                            AcBattleGuiStageBaseObserver::GetStageLandListResultSorted()));
}

// Hidden slots take no room, so the row stays centred wherever they are.
void AcBattleGuiResultInfoBaseDestruction::ShowLands(const StageLandList& lands) const {
  ResultWidgets::SetActive(m_goBaseList, false);
  for (const Ref<AcStageLand>& land : lands) {
    // Land indices start at 1 and slots at 0, so index 3 uses the third entry, slot 2. A land
    // without a slot is left out.
    const int slot = AcBattleUtility::GetLandIndexId(land->LandId()) - 1;
    if (slot < 0 || slot >= std::ssize(m_goBaseList)) continue;
    SceneObject& icon = *m_goBaseList[slot];
    const auto group = static_cast<EGroupId>(land->GroupId());
    icon.RequireComponent<UiImage>().SetColor(AcColorDefine::GetTeamSideColorIcon(group));
    // Moving each icon to the end in turn makes the order on screen follow the sorted list, not
    // the order of the slots.
    icon.SetAsLastSibling();
    icon.SetActive(true);
  }
}

}  // namespace varnex
