/*
 * Runs four widgets of the watch screen: a hero's row in the list, the pull-down panel, the replay
 * speed button and a card image. A row that is turned on reports its player to
 * AcBattleGuiBattleWatch and then asks for the camera switch. The panel checks with the same class
 * whether the speed control is showing before it opens, closes or hides itself. The speed button
 * sends its ratio to AcBattleTimeScaleManager and needs SetupSpeedRatio to run before it offers
 * more than normal speed.
 */
#include "battle/results/watch/watch_widgets.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/watch/battle_gui_replay_player_info.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

void AcBattleGuiBattleWatchHeroInfo::Describe(Schema<AcBattleGuiBattleWatchHeroInfo>& schema) {
  schema.VARNEX_FIELD(m_tglSelect).Required();
  schema.VARNEX_FIELD(m_imgHeroIcon).Required();
  schema.VARNEX_FIELD(m_selectedImage).Required();
  schema.VARNEX_FIELD(m_selectedArrow).Required();
}
VARNEX_COMPONENT(AcBattleGuiBattleWatchHeroInfo);

void AcBattleGuiBattleWatchHeroInfo::OnCreate() {
  m_tglSelect->SetEnabled(false);
  m_selectedArrow->SetEnabled(false);
  m_tglSelect->ValueChanged().Subscribe(this, [this](bool isOn) { OnToggled(isOn); });
}

// A null player empties the row: its toggle and selection image are disabled, and SetSelected can
// no longer turn it on.
void AcBattleGuiBattleWatchHeroInfo::SetPlayer(const Ptr<AcBattlePlayer>& player) {
  m_player = player;
  m_tglSelect->SetEnabled(player != nullptr);
  m_selectedImage->SetEnabled(player != nullptr);
  ResultWidgets::ShowHeroIcon(m_imgHeroIcon, player.get());
}

void AcBattleGuiBattleWatchHeroInfo::SetSelected(bool isSelected) {
  m_tglSelect->SetIsOn(isSelected && m_player);
}

bool AcBattleGuiBattleWatchHeroInfo::IsSelected() const { return m_tglSelect->IsOn(); }

void AcBattleGuiBattleWatchHeroInfo::SetIsDisp(bool isDisp) {
  m_isDisp = isDisp;
  m_selectedArrow->SetEnabled(m_isDisp && IsSelected());
}

void AcBattleGuiBattleWatchHeroInfo::OnToggled(bool isOn) {
  // Passing the stored flag back in redraws the arrow for the toggle's new state, whether it went
  // on or off.
  SetIsDisp(m_isDisp);
  // A row that goes off reports nothing, so a move from one hero to another is announced once, by
  // the row that goes on.
  if (!isOn) return;
  AcBattleGuiBattleWatch::NotifySelected(m_player);
  AcBattleGuiBattleWatch::SetCameraSwitching();
}

void AcBattleGuiBattleWatchPanel::Describe(Schema<AcBattleGuiBattleWatchPanel>& schema) {
  schema.VARNEX_FIELD(BlueTeamPlayerInfos).Required();
  schema.VARNEX_FIELD(RedTeamPlayerInfos).Required();
  schema.VARNEX_FIELD(panelTweenPosition).Required();
  schema.VARNEX_FIELD(footerTweenAlpha).Required();
  schema.VARNEX_FIELD(m_txtPullButton).Required();
  schema.VARNEX_OPERATION(OnPullButton);
}
VARNEX_COMPONENT(AcBattleGuiBattleWatchPanel);

void AcBattleGuiBattleWatchPanel::OnCreate() {
  Singleton::OnCreate();
  // Puts the panel in its closed place without animation, to agree with m_isOpen, which starts
  // false.
  panelTweenPosition->SkipToEnd(TweenDirection::Reverse);
  footerTweenAlpha->Finished().Subscribe(this, [this] {
    // The object is deactivated when the fade has finished, so that the closing animation can
    // still be seen.
    if (AcBattleGuiBattleWatch::IsShowSpeedControl()) Object().SetActive(false);
  });
}

void AcBattleGuiBattleWatchPanel::SetSelectedPlayer(int groupId, int groupIndex) {
  if (!IsValid()) return;
  const bool isBlue = GroupArg(groupId).Is(EGroupId::Blue);
  for (const auto& info :
       isBlue ? Instance()->BlueTeamPlayerInfos : Instance()->RedTeamPlayerInfos) {
    // Only the first match is turned on; without a match nothing changes, and no other entry is
    // turned off here.
    if (info->GroupIndex() == groupIndex) return info->SetSelected(true);
  }
}

void AcBattleGuiBattleWatchPanel::ClosePanel() {
  if (!IsValid()) return;
  // An open panel is animated shut, and the footer's callback then deactivates it if the speed
  // control is showing. A closed one under the speed control has no animation to wait for and is
  // deactivated directly.
  if (Instance()->isOpen() || !AcBattleGuiBattleWatch::IsShowSpeedControl()) {
    Instance()->Toggle();
  } else {
    Instance()->Object().SetActive(false);
  }
}

void AcBattleGuiBattleWatchPanel::OnPullButton() {
  if (!AcBattleGuiBattleWatch::IsShowSpeedControl()) Toggle();
}

void AcBattleGuiBattleWatchPanel::Toggle() {
  // The label is chosen before the flag flips, so opening shows ▼ and closing shows ▲, while both
  // tweens below use the new state.
  m_txtPullButton->SetText(m_isOpen ? "▲" : "▼");
  m_isOpen = !m_isOpen;
  panelTweenPosition->Play(DirectionOf(m_isOpen));
  footerTweenAlpha->Play(DirectionOf(m_isOpen));
}

void AcBattleGuiReplaySpeedButton::Describe(Schema<AcBattleGuiReplaySpeedButton>& schema) {
  schema.VARNEX_FIELD(m_txtSpeedRatio).Required();
  schema.VARNEX_OPERATION(OnButton);
}
VARNEX_COMPONENT(AcBattleGuiReplaySpeedButton);

Routine AcBattleGuiReplaySpeedButton::SetupSpeedRatio() {
  co_await Until(AcMasterDataAll::IsLoaded, "the tunables");
  // The leading 1 keeps the list from ever being empty, which the modulo in OnButton relies on,
  // and makes index 0 normal speed.
  m_ratioList = {1};
  m_ratioIdx = 0;
  for (int param = 1; param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    const float speed = TunableOf({"BATTLE_REPLAY_SPEED_RATIO", param});
    // Figures of zero or less are skipped: 2, 0, 4 give the list 1, 2, 4.
    if (speed > 0) m_ratioList.push_back(speed);
  }
}

void AcBattleGuiReplaySpeedButton::OnButton() {
  // Wraps after the last ratio: with three of them, index 2 goes to (2 + 1) % 3 = 0. Once the game
  // has ended, a press stays at normal speed.
  Select(Flow().IsGameEnded() ? 0 : (m_ratioIdx + 1) % m_ratioList.size());
}

void AcBattleGuiReplaySpeedButton::OnUpdate() {
  // The exchange is reached only after the game has ended and lets Select run once, not every
  // frame.
  if (Flow().IsGameEnded() && !std::exchange(bEnd, true)) Select(0);
}

void AcBattleGuiReplaySpeedButton::Select(size_t index) {
  // The index must be stored first, because SpeedRatio reads it for both the label and the time
  // scale.
  m_ratioIdx = index;
  m_txtSpeedRatio->SetText(Format("×{0:f1}", SpeedRatio()));
  AcBattleTimeScaleManager::SetReplaySpeedRatio(SpeedRatio());
}

void AcBattleGuiBattleInfoBoardCard::Describe(Schema<AcBattleGuiBattleInfoBoardCard>& schema) {
  schema.VARNEX_FIELD(m_imgBgFgCard).Required();
}
VARNEX_COMPONENT(AcBattleGuiBattleInfoBoardCard);

void AcBattleGuiBattleInfoBoardCard::LoadAsync(const Record& card) {
  if (!card) return Clear();
  // The record is kept before the image arrives, so IsValid can be true while IsLoadComplete is
  // still false.
  m_cardRecordLink = card;
  const Color color =
      AcColorDefine::GetColorAttribute(static_cast<EAttributeType>(card->attr_type));
  m_imgBgFgCard.LoadAsync("CardUI/Deck00/ui_game_deck_" + card->file, color, kWhite);
}

}  // namespace varnex
