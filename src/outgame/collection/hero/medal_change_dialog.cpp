/*
 * Fills the medal change dialog from its context and reports the player's decision. Before
 * opening, BeforeOpen shows the medal in the chosen slot, then the stock of the hero's own and the
 * common medals, and finally sets the toggle and the decide button from those two counts. The
 * decide button closes the window with the toggle's state as it is at the click. Nothing is spent
 * or changed here; the caller acts on the result.
 */
#include "outgame/collection/hero/medal_change_dialog.h"

#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/hero.h"

namespace varnex::Main::Vavuze {
namespace {

using Windows::LoadedImage;
using Color = structure::HeroMedalInfo::Color;

// Stands in for the name and ability texts of an empty slot, and for a colour without a name of
// its own.
constexpr const char* kNoValue = "ー";

std::string ColorName(Color color) {
  switch (color) {
    case Color::BLUE: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_COLOR_BLUE"));
    case Color::PURPLE: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_COLOR_PURPLE"));
    case Color::YELLOW: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_COLOR_YELLOW"));
    case Color::GREEN: return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_COLOR_GREEN"));
    default: return kNoValue;
  }
}

// Runs 0 through the same text format the table provides for ability values, so an empty slot
// follows the localized layout.
std::string ZeroValue() {
  return Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_ABILITY_VALUE_FORMAT")), 0);
}

// Returns the count of the first entry of this type, skipping null entries; later duplicates are
// not added. A type that is not in the stock counts as 0.
int StockOf(const std::vector<Ptr<structure::UserMedalInfo>>& stock, int medalType) {
  for (const auto& medal : stock) {
    if (medal && medal->medalType == medalType) return medal->count;
  }
  return 0;
}

}  // namespace

bool MedalChangeDialog::CanAutoChange() const { return autoChangeToggle->IsOn(); }

void MedalChangeDialog::OnWindowStart() {
  // The toggle is read inside the handler, so a change made while the window is open still counts.
  OnClick(m_ButtonDecide.Get(), [this] { CloseWith(Result{true, CanAutoChange()}); });
}

void MedalChangeDialog::BeforeOpen(const Context& context) {
  ShowEquipment(context);
  // A medal type equal to the hero's id is that hero's own stock, and type 0 is the stock common
  // to all heroes. With heroId 0 both lookups would find the same entry, and 4 common medals would
  // be counted as 8.
  const int own = StockOf(context.userMedalInfos, context.heroId);
  const int common = StockOf(context.userMedalInfos, 0);
  const std::string remaining =
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_USER_MEDAL_REMAINING"));
  // Row 0 is the hero's own medal and row 1 the common one. Further rows, and row 0 without a hero
  // record, get empty strings so that no text from an earlier opening remains.
  for (size_t row = 0; row < m_MedalName.size(); ++row) {
    std::string name;
    std::string value;
    if (row == 0 && context.heroRecord) {
      name = AcMasterDataUtility::GetUserMedalName(*context.heroRecord);
      value = Format(remaining, own);
    } else if (row == 1) {
      name = AcMasterDataUtility::GetUserMedalName(0);
      value = Format(remaining, common);
    }
    m_MedalName[row]->SetText(name);
    // There may be fewer value labels than name labels, so the index is checked separately.
    if (row < m_MedalValue.size()) m_MedalValue[row]->SetText(value);
  }
  SetToggleVisibility(own + common, context.autoChangeToggleForceOff);
  // One medal of either kind is enough for a change. With 0 own and 1 common the button can be
  // pressed; with none of either it cannot.
  const bool enough = own >= 1 || common > 0;
  m_MedalEnough->SetActive(enough);
  m_MedalNotEnough->SetActive(!enough);
  m_ButtonDecide->SetInteractable(enough);
}

// Shows the medal in the chosen slot. The empty and the filled branch both set the picture, level
// base and empty text, so a widget set in one must be set back in the other when the dialog is
// reused.
void MedalChangeDialog::ShowEquipment(const Context& context) {
  Ptr<structure::HeroMedalInfo> entry;
  for (const auto& medal : context.heroMedalInfos) {
    // Matches on the stored medalIndex and not on the position in the vector, so the list may be
    // in any order or have gaps.
    if (medal && medal->medalIndex == context.heroMedalIndex) {
      entry = medal;
      break;
    }
  }
  const auto record = AcMasterDataHeroMedal::GetRecord(entry ? entry->medalId : 0);
  m_TitleLevel->Object().SetActive(false);
  // A slot without an entry and a medal id without a record are shown alike, as empty. The return
  // keeps the code below from using a null entry or record.
  if (!entry || !record) {
    m_TitleName->SetText(kNoValue);
    LoadedImage::Load(*m_ImageBG, m_EmptyMedalBG);
    LoadedImage::Clear(*m_ImageIcon);
    m_ImageLevelBase->SetActive(false);
    m_ImageLevel->SetText("");
    m_ImageEmptyText->SetActive(true);
    for (const Ref<UiText>& ability : m_Ability) ability->SetText(kNoValue);
    for (const Ref<UiText>& value : m_AbilityValue) value->SetText(ZeroValue());
    m_AbilityValueTotal->SetText(ZeroValue());
    return;
  }
  // Counts the shown medal itself too, so the result is at least 1. For slots of blue, blue and
  // green, a blue medal gives 2 and the green one gives 1. The count decides the colour bonus and
  // the total below.
  const int sameColor =
      static_cast<int>(std::ranges::count_if(context.heroMedalInfos, [&](const auto& medal) {
        return medal && medal->medalColor == entry->medalColor;
      }));
  m_TitleName->SetText(record->TextName());
  LoadedImage::Load(*m_ImageBG, AcMasterDataHeroMedalRecord::GetFilePathColor(entry->medalColor));
  LoadedImage::Load(*m_ImageIcon, record->FilePathIcon());
  m_ImageLevelBase->SetActive(true);
  m_ImageLevel->SetText(record->TextLevel());
  m_ImageEmptyText->SetActive(false);
  const std::string bonus = Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MEDAL_COLOR_BONUS")),
                                   ColorName(entry->medalColor));
  const std::string rows[][2] = {{record->TextAbilityInfo(), record->TextAbilityBasicValue()},
                                 {bonus, record->TextAbilityColorBonusValue(sameColor)}};
  // Stops at the shorter of the labels and the two texts, so a layout with a single ability row
  // shows only the basic value.
  for (size_t row = 0; row < m_Ability.size() && row < std::size(rows); ++row) {
    m_Ability[row]->SetText(rows[row][0]);
    if (row < m_AbilityValue.size()) m_AbilityValue[row]->SetText(rows[row][1]);
  }
  m_AbilityValueTotal->SetText(record->TextAbilityValue(sameColor));
}

void MedalChangeDialog::SetToggleVisibility(int totalMedalCount, bool forceOff) {
  autoChangeRoot->SetActive(ToInt(TunableOf({"MEDAL_CHANGE_AUTO_TOGGLE_VISIBILITY", 1})) == 1);
  // The text receives the two stop conditions in the order 2, 1 and then the required count; its
  // placeholders depend on that order.
  autoChangeMessage->SetText(
      Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_MEDAL_AUTO_CHANGE")),
             ToInt(TunableOf({"MEDAL_CHANGE_AUTO_STOP_CONDITION", 2})),
             ToInt(TunableOf({"MEDAL_CHANGE_AUTO_STOP_CONDITION", 1})),
             ToInt(TunableOf({"MEDAL_CHANGE_CAN_AUTO_CHANGE_COUNT", 1}))));
  // Own and common medals count together. With 3 own and 2 common the total is 5, so the toggle is
  // usable if the required count is 5 or less.
  const bool usable =
      totalMedalCount >= ToInt(TunableOf({"MEDAL_CHANGE_CAN_AUTO_CHANGE_COUNT", 1}));
  autoChangeToggle->SetInteractable(usable);
  // The toggle is only ever switched off here. If it is usable and not forced off, it keeps the
  // state it already has.
  if (forceOff || !usable) autoChangeToggle->SetIsOnSilently(false);
}

void MedalChangeDialog::Describe(Schema<MedalChangeDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_TitleName).Required();
  schema.VARNEX_FIELD(m_TitleLevel).Required();
  schema.VARNEX_FIELD(m_ImageBG).Required();
  schema.VARNEX_FIELD(m_ImageIcon).Required();
  schema.VARNEX_FIELD(m_ImageLevelBase).Required();
  schema.VARNEX_FIELD(m_ImageLevel).Required();
  schema.VARNEX_FIELD(m_ImageEmptyText).Required();
  schema.VARNEX_FIELD(m_Ability).Required();
  schema.VARNEX_FIELD(m_AbilityValue).Required();
  schema.VARNEX_FIELD(m_AbilityValueTotal).Required();
  schema.VARNEX_FIELD(m_MedalName).Required();
  schema.VARNEX_FIELD(m_MedalValue).Required();
  schema.VARNEX_FIELD(m_ButtonDecide).Required();
  schema.VARNEX_FIELD(m_MedalEnough).Required();
  schema.VARNEX_FIELD(m_MedalNotEnough).Required();
  // Not required, since the header gives it a default path. The widgets around it are used without
  // null checks and so are marked Required.
  schema.VARNEX_FIELD(m_EmptyMedalBG);
  schema.VARNEX_FIELD(autoChangeRoot).Required();
  schema.VARNEX_FIELD(autoChangeMessage).Required();
  schema.VARNEX_FIELD(autoChangeToggle).Required();
}
VARNEX_COMPONENT(MedalChangeDialog);

}  // namespace varnex::Main::Vavuze
