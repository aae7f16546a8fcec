/*
 * Fills and moves the window that shows one card's figures and skill with buttons to strengthen or
 * change it. CardEditWindowBase does the filling for both variants: SetData stores the card,
 * places the arrow and calls UpdateData. CardEditWindow1 opens by pushing the deck panel's content
 * down, with Follow run on each tween step and Settle at the end. CardEditWindow2 opens by scaling
 * its height. In both, a card id of 0 means no card, and Show with the card already shown closes
 * the window.
 */
#include "outgame/collection/deckedit/card_edit_windows.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/deck_figures.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/scale_tweens.h"
#include "protocol/structure/card.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

// The arrow's position grows by one step per card slot: index 0 gives 130 and index 2 gives 2 *
// 230 + 130 = 590.
constexpr float kArrowStep = 230;
constexpr float kArrowStart = 130;
constexpr const char* kParamMax = "HOME_CARD_PARAM_MAX";

void SetTopPadding(UiLayout& layout, float top) {
  Insets padding = layout.Padding();
  padding.top = top;
  layout.SetPadding(padding);
}

}  // namespace

void CardEditWindowBase::SetData(int cardId, int cardIndex) {
  // Stored before UpdateData, which takes the card from this member and not from an argument.
  m_CardId = cardId;
  imgArrow->SetAnchoredX(static_cast<float>(cardIndex) * kArrowStep + kArrowStart);
  UpdateData();
}

void CardEditWindowBase::UpdateData() {
  const auto record = AcMasterDataCard::GetRecordById(m_CardId);
  // Without a record the window keeps what it showed before.
  if (!record) return;
  const Ptr<structure::CardInfo> held = CacheData::ObservableUserData::Card().Get(m_CardId);
  // A card the player does not hold has no CardInfo. Its limit break then counts as 0, and a
  // window that asks for it disables the change button.
  if (OffersChangeOnlyWhenHeld()) btnChangeCard->SetInteractable(held != nullptr);
  const int limitBreak = held ? held->limitBreak : 0;
  const AcMasterDataCardExp::LevelData level = LevelOf(m_CardId, 1);
  const AcMasterDataCard::CardParam now = ParamsAtLevel(m_CardId, level.level);
  const AcMasterDataCard::CardParam cap = ParamsAtLevel(m_CardId, level.limitLevel);
  txtCardName->SetText(record->Name());
  txtLimitBreak->SetText(std::to_string(limitBreak));
  txtLimitBreak->Object().SetActive(limitBreak > 0);
  txtPlus->SetActive(limitBreak > 0);
  Windows::LoadedImage::Load(*imgRarity, record->ImageRarity());
  const struct {
    UiText& value;
    UiImage& start;
    UiImage& end;
    float at;
    float atCap;
  } stats[] = {{*txtAtkValue, *imgAtkLvStart, *imgAtkLvEnd, now.Attack, cap.Attack},
               {*txtGrdValue, *imgGrdLvStart, *imgGrdLvEnd, now.Defence, cap.Defence},
               {*txtLifValue, *imgLifLvStart, *imgLifLvEnd, now.Life, cap.Life}};
  // Counts 1, 2, 3 along the rows above and tells ShareOf which figure's maximum to use, so
  // attack, defence and life must stay in this order.
  int param = 1;
  for (const auto& stat : stats) {
    // Cut to the whole number, not rounded: every screen shows a card's figures as the battle
    // keeps them, so that this window and the deck's pages never differ by one.
    stat.value.SetText(CardFigures::WholeText(stat.at));
    // Two bars per figure, the present level and the level limit, measured against the same
    // maximum. For a card at its limit both have the same length.
    stat.start.SetFillAmount(ShareOf(stat.at, kParamMax, param));
    stat.end.SetFillAmount(ShareOf(stat.atCap, kParamMax, param));
    ++param;
  }
  const auto skill = AcMasterDataCardSkill::GetRecordById(record->skill_id);
  txtSkillInfo->SetText(skill ? skill->Info() : "");
  txtSkillCoolDown->SetText(skill ? std::to_string(ToInt(record->timer_skill_max)) : "");
  txtSkillCast->SetText(skill ? skill->CastTime() : "");
}

float CardEditWindowBase::ArrowHeight() const {
  return imgArrow->FixedSize(kAxisY).value_or(imgArrow->Height());
}

// The handlers read m_CardId when clicked, so one subscription serves every card shown later. The
// deck view is tested because the schema does not require it.
void CardEditWindowBase::WireButtons() {
  btnReinForceCard->Clicked().Subscribe(this, [this] {
    if (editDeckView) editDeckView->ShowCardSpeck(m_CardId);
  });
  btnChangeCard->Clicked().Subscribe(this, [this] {
    if (editDeckView) editDeckView->ShowChangeCard(m_CardId);
  });
}

void CardEditWindowBase::Describe(Schema<CardEditWindowBase>& schema) {
  schema.VARNEX_FIELD(imgArrow).Required();
  schema.VARNEX_FIELD(txtCardName).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtPlus).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
  schema.VARNEX_FIELD(txtAtkValue).Required();
  schema.VARNEX_FIELD(txtGrdValue).Required();
  schema.VARNEX_FIELD(txtLifValue).Required();
  schema.VARNEX_FIELD(imgAtkLvStart).Required();
  schema.VARNEX_FIELD(imgAtkLvEnd).Required();
  schema.VARNEX_FIELD(imgGrdLvStart).Required();
  schema.VARNEX_FIELD(imgGrdLvEnd).Required();
  schema.VARNEX_FIELD(imgLifLvStart).Required();
  schema.VARNEX_FIELD(imgLifLvEnd).Required();
  schema.VARNEX_FIELD(txtSkillInfo).Required();
  schema.VARNEX_FIELD(txtSkillCoolDown).Required();
  schema.VARNEX_FIELD(txtSkillCast).Required();
  schema.VARNEX_FIELD(btnReinForceCard).Required();
  schema.VARNEX_FIELD(btnChangeCard).Required();
  schema.VARNEX_FIELD(OnOpen);
  schema.VARNEX_FIELD(OnClose);
  schema.VARNEX_FIELD(editDeckView);
}

// --- deck side ---

void CardEditWindow1::OnCreate() {
  thisHeight = OwnRect().PreferredHeight(OwnRect().Width());
  arrowHeight = ArrowHeight();
  // Read before any tween step changes the padding, as this is the resting value that Follow and
  // Settle build on.
  marginTopDefault = layoutHelper->Padding().top;
}

void CardEditWindow1::OnStart() {
  if (!editDeckView) editDeckView = GetComponentInParent<EditDeckView2>();
  m_CardId = 0;
  m_CardIndex = 0;
  tcaleExttScaleExt->OnUpdateExt.Subscribe(this, [this](float factor) { Follow(factor); });
  tcaleExttScaleExt->Finished().Subscribe(this, [this] { Settle(); });
  WireButtons();
  Object().SetActive(false);
}

// Hangs from the top of the part of the deck panel that it pushes down. Kept as an offset from
// its anchor, as the panel is laid out again after each step with its new height: a plain position
// would drift with the panel's middle by the step's share of the gap, which a long frame makes
// large enough to cover the totals' first row.
void CardEditWindow1::PlaceUnderSlots() {
  const UiRect& below = layoutHelper->OwnRect();
  // Finds the top edge from the pivot: at y 0 with height 400 and pivot 0.5 it lies at 0 + 400 *
  // 0.5 = 200.
  const float belowTop = below.Object().LocalPosition().y + below.Height() * (1 - below.Pivot().y);
  const float top = belowTop - marginTopDefault - ArrowHeight() / 2;
  UiRect& own = OwnRect();
  // Moves the anchored position by the difference between the wanted and the present local
  // position, which keeps it relative to the anchor.
  own.SetAnchoredY(own.AnchoredPosition().y + top - Object().LocalPosition().y);
}

void CardEditWindow1::Follow(float factor) {
  PlaceUnderSlots();
  // The height measured in OnCreate can be 0, so it is taken again here; otherwise the panel would
  // make room for the arrow alone.
  if (thisHeight <= 0) thisHeight = OwnRect().PreferredHeight(OwnRect().Width());
  // With a margin of 20, a window of 300 and an arrow of 40, a factor of 0.5 gives 20 + 340 * 0.5
  // = 190.
  SetTopPadding(*layoutHelper, marginTopDefault + (thisHeight + arrowHeight) * factor);
}

void CardEditWindow1::Settle() {
  // The card id tells which way the tween ran, since Close sets it to 0 before playing in reverse.
  // An open window gets its exact final padding; a closed one restores the margin and is hidden.
  if (m_CardId != 0) {
    SetTopPadding(*layoutHelper, marginTopDefault + thisHeight + arrowHeight);
    return;
  }
  SetTopPadding(*layoutHelper, marginTopDefault);
  Object().SetActive(false);
}

void CardEditWindow1::Show(int cardId, int cardIndex) {
  if (m_CardId == cardId) return Close();
  m_CardIndex = cardIndex;
  if (Object().IsActiveSelf()) {
    SetData(cardId, cardIndex);
    OnOpen.Emit();
    // The window may be on its way to closing. Turning the tween forward reopens it, and the new
    // card id makes Settle keep it open.
    if (tcaleExttScaleExt->IsTweening()) tcaleExttScaleExt->Play(TweenDirection::Forward);
    return;
  }
  Object().SetActive(true);
  // Placed before the tween starts, so the window is already under the slots when it appears.
  PlaceUnderSlots();
  SetData(cardId, cardIndex);
  OnOpen.Emit();
  tcaleExttScaleExt->PlayForward();
}

void CardEditWindow1::Close() {
  Main::Common::MainViewArgs::Instance()->CardId = 0;
  // Must be cleared before the reverse tween ends, or Settle would take the window for open.
  m_CardId = 0;
  m_CardIndex = 0;
  OnClose.Emit();
  tcaleExttScaleExt->PlayReverse();
}

void CardEditWindow1::Describe(Schema<CardEditWindow1>& schema) {
  schema.Extends<CardEditWindowBase>();
  schema.VARNEX_FIELD(layoutHelper).Required();
  schema.VARNEX_FIELD(tcaleExttScaleExt).Required();
}
VARNEX_COMPONENT(CardEditWindow1);

// --- card list side ---

void CardEditWindow2::OnCreate() {
  tweeners = GetComponent<uTweenScaleWithParentRect>();
  if (tweeners) tweeners->Stop();
  // A vertical scale of 0 is the closed state that IsOpen tests, so the window starts closed.
  Object().SetLocalScale({1, 0, 1});
  WireButtons();
}

bool CardEditWindow2::IsOpen() const { return Object().LocalScale().y != 0; }

float CardEditWindow2::Height() const { return OwnRect().PreferredHeight(OwnRect().Width()); }

// Returns true if the card is shown after the call and false if the call closed the window.
bool CardEditWindow2::Show(int cardId, int cardIndex) {
  if (!IsOpen()) {
    Object().SetActive(true);
    SetData(cardId, cardIndex);
    OnOpen.Emit();
    if (tweeners) tweeners->PlayForward();
    return true;
  }
  if (m_CardId == cardId) {
    Close();
    return false;
  }
  SetData(cardId, cardIndex);
  return true;
}

void CardEditWindow2::Close() {
  // Sent while m_CardId still holds the card, unlike in CardEditWindow1, which clears it first.
  OnClose.Emit();
  m_CardId = 0;
  if (tweeners) tweeners->PlayReverse();
}

void CardEditWindow2::Describe(Schema<CardEditWindow2>& schema) {
  schema.Extends<CardEditWindowBase>();
}
VARNEX_COMPONENT(CardEditWindow2);

}  // namespace varnex::Main::Account::DeckEdit
