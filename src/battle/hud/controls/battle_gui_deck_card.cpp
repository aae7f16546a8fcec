/*
 * Runs one card slot: it loads the card's pictures, turns finished gestures into a skill or an
 * equip, and keeps the cool-down, arrows and equip mark in step with the battle. The gesture
 * itself is followed by DeckControl, which asks the Accepts methods and calls the Release methods
 * here. m_cardOperationState, shared with that base, goes to SkillRunning when a skill starts and
 * back to None when OnUpdate sees that the hero has stopped casting. A null m_cardRealLink marks
 * an empty slot.
 */
#include "battle/hud/controls/battle_gui_deck_card.h"

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "assets/presentation/ac_color_define.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/controls/attribute_change.h"
#include "battle/hud/controls/battle_dispatch_skill.h"
#include "battle/hud/controls/battle_gui_deck_card_image.h"
#include "battle/hud/controls/battle_gui_skill_info_window.h"
#include "battle/hud/hud_helpers.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/skill_param_growth.h"
#include "battle/rules/battle_utility.h"
#include "common/game_utility.h"
#include "core/game_enums.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

constexpr float kBlockedAlpha = 0.5f;

}  // namespace

void AcBattleGuiDeckCard::Describe(Schema<AcBattleGuiDeckCard>& schema) {
  schema.Extends<DeckControl>();
  schema.VARNEX_FIELD(m_slotNo);
  schema.VARNEX_FIELD(m_imgIsEquip).Required();
  schema.VARNEX_FIELD(m_imgCdUnderlay).Required();
  schema.VARNEX_FIELD(m_txtCdTime).Required();
  schema.VARNEX_FIELD(m_txtAttribute).Required();
  schema.VARNEX_FIELD(m_uiImgAttribute).Required();
  schema.VARNEX_FIELD(m_imgCardGround).Required();
  schema.VARNEX_FIELD(m_twListEquip);
  schema.VARNEX_FIELD(m_imgUseableArrow).Required();
  schema.VARNEX_FIELD(m_imgUseableArrowEquip).Required();
  schema.VARNEX_FIELD(m_imgBlockTarget);
}
VARNEX_COMPONENT(AcBattleGuiDeckCard);

// An unusable card is stored as null, which later turns presses, drags and updates away. Such a
// slot counts as loaded at once, since the deck manager waits for every slot and would otherwise
// never enable the others.
bool AcBattleGuiDeckCard::Setup(const Ptr<AcCardReal>& card, int /*groupId*/) {
  const bool isUsable = card && card->IsValid() && card->UseBattleSystem();
  m_cardRealLink = isUsable ? card : nullptr;
  m_isLoaded = !isUsable;
  if (isUsable) {
    StartRoutine(LoadPictures());
  } else {
    SetIsEnable(false, false);
    m_imgCardGround->SetColor(kGray);
  }
  return true;
}

Routine AcBattleGuiDeckCard::LoadPictures() {
  const auto record = m_cardRealLink->MdCardRecordLink();
  const EAttributeType attribute = m_cardRealLink->GetAttributeType();
  m_cardImage->LoadImage(record->file, false);
  m_imgCardGround->SetColor(AcColorDefine::GetColorAttribute(attribute));
  // The ground takes the colour of the card's own attribute, but this icon is that of the
  // attribute which GetAdvantageAttributeType returns for it.
  AcBattleGuiResourceHolder::GetCardAttributeRatioBase(
      AcGameUtility::GetAdvantageAttributeType(attribute), HudHelpers::Into(m_uiImgAttribute));
  // Only the card's picture is waited for; the attribute icon may still arrive after the slot
  // reports itself loaded.
  co_await Until([this] { return m_cardImage->IsLoadComplete(); });

  m_cardImage->SetIsEnable(true);
  m_cardImage->LoadRarity(HudHelpers::RarityStars(*record));
  m_txtAttribute->SetText(HudHelpers::AttributeRatioText(*record));
  m_isLoaded = true;
}

// The equip mark needs both flags, so a disabled slot never shows it. The deck manager passes
// false for isEquip, and OnUpdate lights the mark once the battle runs and the card is equipped.
void AcBattleGuiDeckCard::SetIsEnable(bool isEnable, bool isEquip) {
  m_btn->SetEnabled(isEnable);
  ShowCoolDown(false);
  ShowFace(isEnable);
  ShowEquipped(isEnable && isEquip);
}

void AcBattleGuiDeckCard::ShowFace(bool isShown) {
  m_cardImage->SetIsEnable(isShown);
  m_uiImgAttribute->SetEnabled(isShown);
  m_txtAttribute->SetEnabled(isShown);
  ShowArrows(isShown);
}

void AcBattleGuiDeckCard::ShowCoolDown(bool isShown) {
  m_isCoolDownShown = isShown;
  m_txtCdTime->SetEnabled(isShown);
  m_imgCdUnderlay->SetEnabled(isShown);
}

void AcBattleGuiDeckCard::ShowArrows(bool isShown) {
  m_imgUseableArrow->SetEnabled(isShown);
  m_imgUseableArrowEquip->SetEnabled(isShown);
}

void AcBattleGuiDeckCard::ShowEquipped(bool isEquipped) {
  m_imgIsEquip->SetEnabled(isEquipped);
  // The quality level decides only whether the mark is animated; the mark itself shows at any
  // level.
  AcGameUtility::SetIsEnableTweenList(
      m_twListEquip, isEquipped && AcConfigParam::IsEnableQualityLevel(
                                       AcConfigQualityLevelDefine::ENABLE_GUI_CARD_EQUIP_TWEEN));
}

void AcBattleGuiDeckCard::BlockInputSkill(bool block) {
  m_isBlockSkill = block;
  HudHelpers::Show(m_imgUseableArrow, !block);
  ResetCardColor();
}

void AcBattleGuiDeckCard::BlockInputEquip(bool block) {
  m_isBlockEquip = block;
  HudHelpers::Show(m_imgIsEquip, !block);
  HudHelpers::Show(m_imgUseableArrowEquip, !block);
  ResetCardColor();
}

void AcBattleGuiDeckCard::ResetCardColor() {
  // The slot is dimmed only when both gestures are blocked. With just the skill blocked the
  // pictures stay at alpha 1 and the card keeps its default colour; with both blocked they go to
  // 0.5 and grey.
  const bool isBlocked = m_isBlockSkill && m_isBlockEquip;
  for (UiImage* image : m_imgBlockTarget) image->SetAlpha(isBlocked ? kBlockedAlpha : 1);
  m_cardImage->SetColor(isBlocked ? kGray : m_defaultCardColor);
}

bool AcBattleGuiDeckCard::IsCoolingDown() const {
  // Needs a card: the callers test m_cardRealLink first and rely on the short circuit.
  return m_cardRealLink->UseBattleSystem() && m_cardRealLink->BattleCardSystem()->IsCoolDown();
}

bool AcBattleGuiDeckCard::AcceptsPress() const {
  return m_cardRealLink && !(m_isBlockSkill && m_isBlockEquip) && !IsCoolingDown();
}

bool AcBattleGuiDeckCard::AcceptsDrag() const {
  return m_cardRealLink && !m_isBlockSkill && !IsCoolingDown();
}

Ptr<AcSkillParamGrowth> AcBattleGuiDeckCard::Skill() const {
  return m_cardRealLink ? m_cardRealLink->SkillParamGrowth() : nullptr;
}

int AcBattleGuiDeckCard::RangeId() const { return m_cardRealLink->Id(); }
void AcBattleGuiDeckCard::PrepareSkill() { AcBattleDispatchSkill::PrepareSkill(this); }
void AcBattleGuiDeckCard::AbortSkill() { AcBattleDispatchSkill::AbortSkill(this); }

void AcBattleGuiDeckCard::OpenDownInfo() {
  const EAttributeType attribute = m_cardRealLink->GetAttributeType();
  const std::string text =
      Format(AcMasterDataText::GetText(TEXT_ID_BATTLE("TX_BATTLE_UI_CARD_EQUIP_ATTRIBUTE_RATIO")),
             AcGameUtility::GetAttributeText(attribute),
             FormatValue(m_cardRealLink->MdCardRecordLink()->at_attr_min, "#0.0"));
  AcBattleGuiSkillInfoWindow::Open("", text, false, attribute);
}

void AcBattleGuiDeckCard::ReleaseSkill() {
  CloseRange();
  // Asked again at the release, because a block or a cool-down may have begun while the finger was
  // dragging.
  if (!AcceptsDrag()) return PutSkillAway();
  if (AcBattleDispatchSkill::ExecSkill(this)) return ExecCardSkill();
  // The controller refused the skill, so the set-up tweens run backwards and the slot is free for
  // the next gesture.
  m_cardImage->PlaySkillSetup(false);
  m_cardOperationState = ECardOperationState::None;
}

// After the equip the slot stays in EquipSetup until the next press or cancel; a cancel, such as at
// the hero's death or when the footer slides out, then plays the picture's way back once more.
void AcBattleGuiDeckCard::ReleaseDown() {
  // With equipping blocked, the picture only goes back and the equipped card stays as it was.
  if (m_isBlockEquip) return m_cardImage->PlayEquipSetup(false);
  AcBattleGuiPlayerNameManager::ClearLastEquipCardSlotNoOwner();
  EquipCard();
  m_cardImage->PlayEquipExec();
  AcBattleGuiAttributeChangeNaviEffect::Play(m_cardRealLink->GetAttributeType(), Object());
}

// Also reached through the deck manager without a gesture. The picture's flight and the icon's
// flight are therefore left to ReleaseDown, while the announcement of the attribute comes with
// every equip.
void AcBattleGuiDeckCard::EquipCard() {
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  if (!own || !m_cardRealLink) return;
  own->EquipCard(m_slotNo);
  AcBattleDispatchSkill::EquipCard(m_slotNo);
  AcBattleGuiDeciAttributeChange::Open(m_cardRealLink->GetAttributeType());
}

// Sends nothing to the controller: ReleaseSkill has already done so, and other callers use this
// only to show a skill as started.
void AcBattleGuiDeckCard::ExecCardSkill() {
  m_cardImage->PlaySkillExec();
  m_cardOperationState = ECardOperationState::SkillRunning;
}

void AcBattleGuiDeckCard::OnUpdate() {
  if (!m_cardRealLink) return;
  if (AcBattleUtility::IsBattleEnded()) return CancelIfUnderWay();
  if (!AcBattleUtility::IsBattleRunning() || !m_cardRealLink->UseBattleSystem()) return;
  // Runs before the input lock is looked at, so the cool-down keeps counting on screen while input
  // is locked.
  UpdateCoolDown();
  ShowArrows(!m_isCoolDownShown && !IsInputLocked());
  if (IsInputLocked()) return CancelIfUnderWay();

  const bool isEquipped = m_cardRealLink->BattleCardSystem()->IsEquip();
  // Compared first, so that the equip tweens are switched only when the state changes and not in
  // each frame.
  if (isEquipped != m_imgIsEquip->IsEnabled()) ShowEquipped(isEquipped);

  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  // A missing player or hero counts as not casting, so a slot cannot stay in SkillRunning without
  // one.
  const bool isCasting = own && own->HeroLink() && own->HeroLink()->IsSkillAttacking();
  if (m_cardOperationState == ECardOperationState::SkillRunning && !isCasting) {
    CloseRange();
    m_cardOperationState = ECardOperationState::None;
  }
  if (AcBattlePlayerManager::IsBattlePlayerOwnerDead()) CancelCardSkill();
}

void AcBattleGuiDeckCard::UpdateCoolDown() {
  // A cool-down that begins while the picture is still flying off waits for the end of that
  // flight. Once shown, it stays until the cool-down is over, even if another flight starts.
  const bool isShown = IsCoolingDown() && (m_isCoolDownShown || !m_cardImage->IsExecRunning());
  // The face is switched only on a change, because showing it replays the picture's appear tweens.
  if (isShown != m_isCoolDownShown) {
    ShowCoolDown(isShown);
    ShowFace(!isShown);
  }
  if (!isShown) return;
  const AcBattleCardSystem& card = *m_cardRealLink->BattleCardSystem();
  m_imgCdUnderlay->SetFillAmount(card.GetCoolDownTimeRatio());
  // The time is kept in whole tenths and the text is rebuilt only when they change: 3.5 seconds
  // become 35, shown as "3.5". The initial -1 differs from any real time, so the first value is
  // always written.
  const int tenths = ToInt(card.GetCoolDownTime() * 10);
  if (std::exchange(m_lastCdTime_x_10, tenths) != tenths)
    m_txtCdTime->SetText(fmt::format("{}.{}", tenths / 10, tenths % 10));
}

}  // namespace varnex
