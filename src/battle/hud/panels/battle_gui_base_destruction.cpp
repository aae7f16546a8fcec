/*
 * Counts each frame how many lands each team holds, shows both numbers, and flashes a side that is
 * one land short of holding all. OnStart starts AwaitLands, which waits for the stage and the own
 * player, puts the own side in its place, and only then lets OnUpdate count. Rematch runs that
 * wait again, while RefreshView takes over a new list of lands at once.
 */
#include "battle/hud/panels/battle_gui_base_destruction.h"

#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "common/game_utility_ui.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

constexpr int MAX_BASE_COUNT = 5;

}  // namespace

void AcBattleGuiBaseDestruction::Side::Describe(Schema<Side>& schema) {
  schema.VARNEX_FIELD(m_tfScoreRoot).Required();
  schema.VARNEX_FIELD(m_imgScoreList);
  schema.VARNEX_FIELD(m_goTeamSign).Required();
  schema.VARNEX_FIELD(m_twtgt);
  schema.VARNEX_FIELD(m_twgrp);
}

void AcBattleGuiBaseDestruction::Side::ShowDigit() const {
  // The callback holds its own copy of the image list, so it does not depend on this Side when the
  // digit arrives.
  AcBattleGuiResourceHolder::GetNum(m_lastCount,
                                    [images = m_imgScoreList](const Ptr<Texture>& digit) {
                                      AcGameUtility::SetSpriteToImageList(images, digit);
                                    });
}

void AcBattleGuiBaseDestruction::Side::Flash(bool isOn) const {
  m_twtgt.SetIsTargetActive(isOn);
  if (isOn) {
    m_twgrp.Play(true);
  } else {
    m_twgrp.Stop();
  }
}

void AcBattleGuiBaseDestruction::Describe(Schema<AcBattleGuiBaseDestruction>& schema) {
  schema.VARNEX_FIELD(m_blue);
  schema.VARNEX_FIELD(m_red);
  schema.VARNEX_FIELD(m_goContaintsRoot).Required();
}
VARNEX_COMPONENT(AcBattleGuiBaseDestruction);

void AcBattleGuiBaseDestruction::OnStart() {
  for (const Side* side : {&m_blue, &m_red}) {
    side->Flash(false);
    side->m_goTeamSign->SetActive(false);
    side->ShowDigit();
  }
  // Asks for the digits 1 to 5 before a count needs them; ShowDigit has just asked for 0.
  for (int count = 1; count <= MAX_BASE_COUNT; ++count)
    AcBattleGuiResourceHolder::GetNum(count, {});
  StartRoutine(AwaitLands());
}

Routine AcBattleGuiBaseDestruction::AwaitLands() {
  // Stops the counting during the wait. Rematch tests the same flag, so it starts no second wait
  // while one is pending.
  m_isRunning = false;
  co_await Until(AcBattleController::IsReadyStage);
  m_stageLandListLink = AcBattleController::GetAllLandPoint();
  if (m_stageLandListLink.empty()) co_return;

  // A replay or a spectator has no own side, so the counters stay where they are and no sign is
  // lit.
  if (!AcBattleController::IsReplayOrSpectate()) {
    co_await Until(AcBattlePlayerManager::IsBattlePlayerOwnerSetted);
    const bool isRed =
        GroupArg(AcBattlePlayerManager::GetBattlePlayerOwnerGroupId()).Is(EGroupId::Red);
    (isRed ? m_red : m_blue).m_goTeamSign->SetActive(true);
    // The places are exchanged only when the own colour differs from the last time. Red in the
    // first match swaps them, red again leaves them, and blue after that swaps them back.
    if (std::exchange(m_areSidesSwapped, isRed) != isRed) {
      const Vec2 bluePlace = m_blue.m_tfScoreRoot->AnchoredPosition();
      m_blue.m_tfScoreRoot->SetAnchoredPosition(m_red.m_tfScoreRoot->AnchoredPosition());
      m_red.m_tfScoreRoot->SetAnchoredPosition(bluePlace);
    }
  }
  m_isRunning = true;
}

void AcBattleGuiBaseDestruction::OnUpdate() {
  if (!m_isRunning) return;
  Count(m_blue, EGroupId::Blue);
  Count(m_red, EGroupId::Red);
}

void AcBattleGuiBaseDestruction::Count(Side& side, EGroupId group) const {
  const auto isHeld = [group](const AcStageLand* land) {
    return land && GroupArg(land->CompleteGroupId()).Is(group);
  };
  const auto count = static_cast<int>(std::ranges::count_if(m_stageLandListLink, isHeld));
  // Stores the new count and compares it with the old one, so the digit and the flash are touched
  // only on a change.
  if (std::exchange(side.m_lastCount, count) == count) return;
  side.ShowDigit();
  // With five lands, holding four leaves one missing and starts the flash, and holding three stops
  // it. Holding all five leaves the flash as it was.
  const auto missing = std::ssize(m_stageLandListLink) - count;
  if (!m_isBlockFlash && missing > 0) side.Flash(missing == 1);
}

bool AcBattleGuiBaseDestruction::Rematch() {
  if (IsValid() && Instance()->m_isRunning) Instance()->StartRoutine(Instance()->AwaitLands());
  return IsValid();
}

void AcBattleGuiBaseDestruction::RefreshView() {
  if (!IsValid()) return;
  // An empty answer is dropped and the former lands stay in use.
  if (auto lands = AcBattleController::GetAllLandPoint(); !lands.empty())
    Instance()->m_stageLandListLink = std::move(lands);
  Instance()->m_goContaintsRoot->SetActive(false);
  Instance()->m_goContaintsRoot->SetActive(true);
}

void AcBattleGuiBaseDestruction::SetIsFlashEnable(bool isEnabled) {
  // Governs later changes only; a flash that is already on keeps running.
  if (IsValid()) Instance()->m_isBlockFlash = !isEnabled;
}

}  // namespace varnex
