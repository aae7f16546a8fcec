/*
 * Fills the card views: a deck's card icon, the panel that unfolds under a row of cards, and the
 * limit-break counters. A tap on the icon hands its card to the subscribers of OnClick. The panel
 * is driven by Show, which fills it, raises OnOpen and starts the unfold tween, whose steps set
 * the panel's height. The card id doubles as the panel's open flag, with 0 for closed, so the
 * order in which the id is set and IsOpen is read matters throughout.
 */
#include "outgame/home/widgets/card_widgets.h"

#include "data/card_level.h"
#include "engine/anim/tween/tweens.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"

namespace varnex {

void HeroVariationIcon::Describe(Schema<HeroVariationIcon>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_FaceIcon).Required();
  schema.VARNEX_FIELD(m_Cursor);
  schema.VARNEX_FIELD(m_Arrow);
}
VARNEX_COMPONENT(HeroVariationIcon);

namespace Main::Common {
namespace {

using Windows::LoadedImage;

void ShowLimitBreak(UiText& label, int limitBreak) {
  label.SetText(std::to_string(limitBreak));
  // The badge goes as a whole, so a limit break of 0 leaves no bare "0" behind.
  label.Object().Parent()->SetActive(limitBreak > 0);
}

}  // namespace

void CardIcon::Describe(Schema<CardIcon>& schema) {
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
}
VARNEX_COMPONENT(CardIcon);

void CardIcon::OnStart() {
  UiButton* button = GetComponent<UiButton>();
  if (!button) return;
  button->Clicked().Subscribe(this, [this] {
    // Read at the time of the tap, so one subscription serves each later SetData, and a tap before
    // the first one does nothing.
    if (cardInfo) OnClick.OnNext(cardInfo);
  });
}

void CardIcon::SetData(const Ptr<structure::CardInfo>& card) {
  // Kept before the check on the tables, so a tap still hands over the card when nothing could be
  // drawn.
  cardInfo = card;
  if (!AcMasterDataCard::IsLoaded()) return;
  if (!AcMasterDataCard::GetRecordById(card->cardId)) {
    // The card object itself changes, so the look-up below, the level and a later tap all work
    // with the new id.
    card->cardId = AcMasterDataCard::FAIL_SAFE_CARD_ID;
  }
  const auto record = AcMasterDataCard::GetRecordById(card->cardId);
  LoadedImage::Load(*imgCard, record->DeckImage());
  LoadedImage::Load(*imgRarity, record->ImageRarity());
  txtLevel->SetText(std::to_string(CardLevelOf(*card).level));
  ShowLimitBreak(*txtLimitBreak, card->limitBreak);
}

void CardParamPanel::Describe(Schema<CardParamPanel>& schema) {
  schema.VARNEX_FIELD(imgArrow).Required();
  schema.VARNEX_FIELD(txtCardName).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
  // The layout must list at least three bars and three values, since UpdateData reaches them with
  // at().
  schema.VARNEX_FIELD(m_bars).Required();
  schema.VARNEX_FIELD(m_values).Required();
  schema.VARNEX_FIELD(txtSkillInfo).Required();
  schema.VARNEX_FIELD(txtSkillCoolDown).Required();
  schema.VARNEX_FIELD(txtSkillCast).Required();
  schema.VARNEX_FIELD(m_unfold).Required();
  schema.VARNEX_FIELD(cardInfoSize).Required();
  schema.VARNEX_FIELD(OnOpen);
  schema.VARNEX_FIELD(OnClose);
}
VARNEX_COMPONENT(CardParamPanel);

void CardParamPanel::OnCreate() {
  m_unfold->Stepped().Subscribe(this, [this] { FitHeight(); });
  Init();
}

void CardParamPanel::FitHeight() {
  // With a content height of 400 and the tween at 0.5, the panel is 200 high. The preferred height
  // depends on the panel's current width.
  OwnRect().SetHeight(cardInfoSize->PreferredHeight(OwnRect().Width()) * m_unfold->Value().y);
}

void CardParamPanel::Init() {
  m_cardId = 0;
  m_cardIndex = -1;
  m_unfold->SkipToEnd(TweenDirection::Reverse);
}

void CardParamPanel::Show(const Ptr<structure::CardInfo>& card, int index) {
  if (!card) return;
  // Both must match: the same card in another slot refills the panel and moves the arrow instead
  // of closing it.
  if (card->cardId == m_cardId && index == m_cardIndex) {
    Close();
    return;
  }
  // Must be read before SetData, which sets the card id and so turns IsOpen true.
  const bool wasOpen = IsOpen();
  SetData(*card, index);
  OnOpen.Emit();
  if (!wasOpen) m_unfold->PlayForward();
  // A panel that was open already starts no tween here, so the height is fitted to the new content
  // directly.
  FitHeight();
}

void CardParamPanel::Close() {
  // IsOpen reads the id, so this comes before the reset. OnClose goes out even if the panel was
  // closed already.
  if (IsOpen()) m_unfold->PlayReverse();
  m_cardId = 0;
  m_cardIndex = -1;
  OnClose.Emit();
}

void CardParamPanel::SetData(const structure::CardInfo& card, int index) {
  constexpr float kSlots = 4;
  m_cardIndex = index;
  UpdateData(card);
  // The arrow points at the middle of the slot: with a width of 1000, index 0 gives 125 and index
  // 3 gives 875.
  imgArrow->SetAnchoredX((static_cast<float>(index) + 0.5f) * OwnRect().Width() / kSlots);
}

void CardParamPanel::UpdateData(const structure::CardInfo& card) {
  // Set before the look-up, so IsOpen turns true even for a card that the table lacks; its texts
  // and bars then stay as they were.
  m_cardId = card.cardId;
  const auto record = AcMasterDataCard::GetRecordById(card.cardId);
  if (!record) return;
  txtCardName->SetText(record->Name());
  ShowLimitBreak(*txtLimitBreak, card.limitBreak);
  LoadedImage::Load(*imgRarity, record->ImageRarity());

  const auto stats = AcMasterDataCard::GetParamById(card.cardId).at(CardLevelOf(card).level);
  const std::array values{stats.Attack, stats.Defence, stats.Life};
  for (int i = 0; i < std::ssize(values); ++i) {
    m_values.at(i)->SetText(FormatValue(values[i], "F0"));
    // The tunable's parameters count from 1, in the order of the values. A stat of 300 against a
    // maximum of 1200 fills a quarter of the bar.
    m_bars.at(i)->SetFillAmount(values[i] / TunableOf({"HOME_CARD_PARAM_MAX", i + 1}));
  }

  const auto skill = AcMasterDataCardSkill::GetRecordById(record->skill_id);
  txtSkillInfo->SetText(skill->Info());
  txtSkillCoolDown->SetText(std::to_string(ToInt(record->timer_skill_max)));
  txtSkillCast->SetText(skill->CastTime());
}

Color ShowLimitBreakCounters(const LimitBreakCounters& counters, int limitBreak,
                             const AcMasterDataCardExp::LevelData& info) {
  // Two limits are at work: info.limitBreak decides whether one can be done now,
  // info.maxLimitBreak whether a next one exists. At limitBreak 2 with limits 3 and 5, the mark
  // shows and the required count is printed.
  const bool breakable = limitBreak < info.limitBreak;
  counters.mark.SetActive(breakable);
  counters.acquired.SetText(std::to_string(info.acquiredCount));
  counters.required.SetText(limitBreak < info.maxLimitBreak ? std::to_string(info.requireCount)
                                                            : "-");
  counters.state.SetText(breakable ? AcMasterDataUtility::LIMIT_BREAK_TEXT02()
                                   : AcMasterDataUtility::LIMIT_BREAK_TEXT01());
  const Color colour = breakable ? AcMasterDataUtility::LIMIT_BREAK_COLOR02
                                 : AcMasterDataUtility::LIMIT_BREAK_COLOR01;
  // The separator's text is left alone; it only takes the colour.
  for (UiText* text : {&counters.state, &counters.acquired, &counters.per, &counters.required}) {
    text->SetColor(colour);
  }
  return colour;
}

}  // namespace Main::Common

}  // namespace varnex
