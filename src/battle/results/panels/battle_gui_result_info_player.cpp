/*
 * Fills one scoreboard row and takes the marks that the user at this device gives its player.
 * Setup comes first, because it links the player that the other methods read. OpenResult then
 * shows the figures, and OpenResultHonor brings up the buttons. Good and bad share one field and
 * so exclude each other, while follow is kept apart.
 */
#include "battle/results/panels/battle_gui_result_info_player.h"

#include "app/game_status.h"
#include "assets/ui/ui_image.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/battle_gui_result_info.h"
#include "battle/results/result_widgets.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/game_queries.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr Color kGreyedOut{0.2f, 0.2f, 0.2f, 1};

// Positions in m_imgSwitchList. They differ from EHonorButtonIndex, which puts follow first, so
// the two must not be mixed.
enum SwitchIndex { kGoodSwitch, kBadSwitch, kFollowSwitch };

}  // namespace

void AcBattleGuiResultInfoPlayer::Describe(Schema<AcBattleGuiResultInfoPlayer>& schema) {
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgHeroIcon).Required();
  schema.VARNEX_FIELD(m_txtKillScore).Required();
  schema.VARNEX_FIELD(m_txtResultPoint).Required();
  schema.VARNEX_FIELD(m_goResultButtonListRoot).Required();
  schema.VARNEX_FIELD(m_honorButtonList).Required();
  schema.VARNEX_FIELD(m_twgrpResultPointClose).Required();
  schema.VARNEX_FIELD(m_twgrpResultButtonOpen).Required();
  schema.VARNEX_FIELD(m_imgSwitchList).Required();
  schema.VARNEX_FIELD(m_twHighlight).Required();
  schema.VARNEX_FIELD(m_imgAiIcon).Required();
  schema.VARNEX_OPERATION(OnButtonGood);
  schema.VARNEX_OPERATION(OnButtonBad);
  schema.VARNEX_OPERATION(OnButtonFollow);
}
VARNEX_COMPONENT(AcBattleGuiResultInfoPlayer);

// Points decide first, then kills, then the lower index, except that index 0 goes last. With equal
// points and kills, 2 is ahead of 5 and 5 is ahead of 0. Two equal standings are not ahead of each
// other, which a sort requires of its comparison.
bool AcBattleGuiResultInfoPlayer::Standing::IsAheadOf(const Standing& other) const {
  if (battlePoint != other.battlePoint) return battlePoint > other.battlePoint;
  if (killCount != other.killCount) return killCount > other.killCount;
  if (playerIndex == 0 || other.playerIndex == 0) return playerIndex > other.playerIndex;
  return playerIndex < other.playerIndex;
}

int AcBattleGuiResultInfoPlayer::OwnerUserId() {
  if (AcBattleController::IsReplayOrSpectate()) return AcGameStatus::Instance()->userId;
  return AcBattlePlayerManager::GetBattlePlayerOwnerUserId();
}

Ptr<structure::User> AcBattleGuiResultInfoPlayer::User() const {
  return m_battlePlayerLink ? m_battlePlayerLink->PlayerInfoLink()->user : nullptr;
}

bool AcBattleGuiResultInfoPlayer::IsOwn() const {
  return User() && User()->userId == OwnerUserId();
}

bool AcBattleGuiResultInfoPlayer::IsOtherUser() const { return User() && !IsOwn(); }

bool AcBattleGuiResultInfoPlayer::IsBot() const {
  return m_battlePlayerLink && m_battlePlayerLink->PlayerInfoLink()->isBot;
}

bool AcBattleGuiResultInfoPlayer::IsDispAiIcon() const { return m_isDispAiIcon && IsBot(); }

void AcBattleGuiResultInfoPlayer::Setup(const Ptr<AcBattlePlayer>& player, bool isFollow,
                                        bool isDispAiIcon) {
  if (m_battlePlayerLink) return;
  m_battlePlayerLink = player;
  // The user's own row counts as followed already, which makes OnButtonFollow ignore it.
  m_isFollow = isFollow || IsOwn();
  m_isDispAiIcon = isDispAiIcon;
  if (IsOwn()) m_twHighlight->Replay();

  // An empty row, the own row and a bot displayed as one lose all three buttons. A bot whose
  // marker is not displayed loses only follow, so its row doesn't give it away entirely.
  const bool takesNoMarks = !player || IsOwn() || IsDispAiIcon();
  if (takesNoMarks || m_isFollow || IsBot()) GreyOut(kFollow);
  if (takesNoMarks) {
    GreyOut(kGood);
    GreyOut(kBad);
  }
}

void AcBattleGuiResultInfoPlayer::GreyOut(EHonorButtonIndex button) const {
  m_honorButtonList[button].TargetImageList.at(0)->SetColor(kGreyedOut);
  m_honorButtonList[button].TargetButtonList.at(0)->SetInteractable(false);
}

void AcBattleGuiResultInfoPlayer::OpenResult() {
  m_goResultButtonListRoot->SetActive(false);
  m_imgAiIcon->Object().SetActive(IsDispAiIcon());
  ResultWidgets::ShowHeroIcon(m_imgHeroIcon, m_battlePlayerLink.get());
  if (!m_battlePlayerLink) {
    for (UiText* label : {m_txtName, m_txtKillScore, m_txtResultPoint}) label->SetText("-");
    return;
  }
  const AcBattlePlayer& player = *m_battlePlayerLink;
  // A snapshot taken when the results open; until then GetStanding returns zeros.
  m_standing = {player.BattlePlayerScore()->BattleScore(), player.GetKillCount(),
                player.PlayerInfoLink()->playerIndex};
  m_txtName->SetText(player.GetName());
  m_txtKillScore->SetText(std::to_string(m_standing.killCount));
  m_txtResultPoint->SetText(fmt::format("{}pt", m_standing.battlePoint));
}

void AcBattleGuiResultInfoPlayer::OpenResultHonor() {
  m_goResultButtonListRoot->SetActive(true);
  m_twgrpResultPointClose.Play(true);
  m_twgrpResultButtonOpen.Play(true);
  // Custom battles, replays and spectating hide good and bad; the follow button stays.
  if (!AcGameUtility::IsCustomBattle() && !AcBattleController::IsReplayOrSpectate()) return;
  for (const EHonorButtonIndex button : {kGood, kBad}) {
    m_honorButtonList[button].TargetButtonList.at(0)->Object().SetActive(false);
  }
}

void AcBattleGuiResultInfoPlayer::ToggleMark(Mark mark) {
  if (!IsOtherUser() || IsDispAiIcon()) return;
  // Pressing the same button twice takes the mark back, while pressing the other one replaces it:
  // good then bad leaves bad.
  SetMark(m_mark == mark ? Mark::None : mark);
}

void AcBattleGuiResultInfoPlayer::ClearPushedGood() {
  if (IsPushedGood()) SetMark(Mark::None);
}

void AcBattleGuiResultInfoPlayer::SetMark(Mark mark) {
  m_mark = mark;
  // Both switches are redrawn, since setting one mark may have cleared the other.
  m_imgSwitchList[kGoodSwitch]->SetSprite(IsPushedGood());
  m_imgSwitchList[kBadSwitch]->SetSprite(IsPushedBad());
}

void AcBattleGuiResultInfoPlayer::OnButtonFollow() {
  if (m_isFollow) return;
  // An empty row or a bot ends up unfollowed whatever was pressed.
  SetFollow(m_battlePlayerLink && !m_isPushedFollow && !IsBot());
  // Comes after the choice is stored, so that IsPushedFollow already gives the new state.
  // ClearPushedFollow goes straight to SetFollow and therefore doesn't trigger this check again.
  AcBattleGuiResultInfo::CheckOverflowFollow();
}

void AcBattleGuiResultInfoPlayer::SetFollow(bool isChosen) {
  m_isPushedFollow = isChosen;
  m_imgSwitchList[kFollowSwitch]->SetSprite(isChosen);
}

}  // namespace varnex
