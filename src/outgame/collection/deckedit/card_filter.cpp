/*
 * Edits a working copy of the card list's filter and order, and makes it live on submit. The
 * filter's lists hold the values that are switched off, so a toggle is on while its value is
 * absent and an empty list means a whole group is on. BeforeOpen copies the live filter and
 * ShowFilter draws it; the toggles and the dropdown then write to the copy. Closing without Submit
 * leaves the live filter as it was.
 */
#include "outgame/collection/deckedit/card_filter.h"

#include "app/save/save.h"
#include "app/ui/input_field_helpers.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/card/card_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/home_util.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Windows {
namespace {

using Account::DeckEdit::CardSortType;
using Account::DeckEdit::FilterInfo;
using Util::HomeUtilBase;
using Util::SoundSeMain;

constexpr std::array kAttributes{10, 20, 30};
constexpr std::array kRarities{1, 2, 3, 4};
constexpr std::array kSkillTypes{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
// The dropdown's index is cast straight to CardSortType and back, so the order of these texts has
// to match that enum's values, counted from 0.
constexpr std::array kSortOptions{
    TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_01"), TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_02"),
    TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_03"), TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_04"),
    TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_05"), TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_06"),
    TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_07"), TEXT_ID_MAIN("TX_SEARCH_CARD_SORT_08")};

// The value of toggle i, and the list of the filter that it edits.
std::pair<int, std::vector<int> FilterInfo::*> ToggleAt(size_t index) {
  // The toggles are numbered through the three groups in turn. Index 5 passes the three
  // attributes, becomes 2 and gives rarity 3; index 7 becomes 4, then 0, and gives skill type 10.
  // An index of 18 or more makes at() throw.
  if (index < kAttributes.size()) return {kAttributes[index], &FilterInfo::Attr};
  index -= kAttributes.size();
  if (index < kRarities.size()) return {kRarities[index], &FilterInfo::Rare};
  index -= kRarities.size();
  return {kSkillTypes.at(index), &FilterInfo::SkillType};
}

}  // namespace

void CardFilter::OnWindowStart() {
  for (size_t i = 0; i < tglList.size(); ++i) {
    tglList[i]->ValueChanged().Subscribe(this, [this, i](bool isOn) {
      const auto [value, list] = ToggleAt(i);
      UpdateFilter(isOn, value, m_CardFilterTemp.*list);
    });
  }
  ddSort->ValueChanged().Subscribe(this, [this](int index) {
    m_CardFilterTemp.SortType = static_cast<CardSortType>(index);
    DropDownExtensions::SetScrollPosition(*ddSort);
  });
  OnClick(btnReset.Get(), [this] { OnAllOn(); });
  OnClick(btnSubmit.Get(), [this] { Submit(); });
}

void CardFilter::BeforeOpen(const Main::Common::VoidItem&) {
  for (size_t star = 0; star < imgRarity.size(); ++star) {
    LoadedImage::Load(*imgRarity[star],
                      AcMasterDataCardRecord::ImageRarity(static_cast<int>(star) + 1));
  }
  m_CardFilterTemp = CacheData::ObservableUserData::CardFilter();
  // Filled only while the dropdown has no options, so that opening the window again does not
  // double them.
  if (ddSort->Options().empty()) {
    for (const TextKey& option : kSortOptions) ddSort->AddOption(AcMasterDataText::GetText(option));
    ddSort->SetValueSilently(0);
  }
  ShowFilter();
}

void CardFilter::ShowFilter() {
  // Redrawing must not count as editing: while the flag is up UpdateFilter returns at once, so the
  // lists stay as they are and no sound plays.
  disableValueChanged = true;
  for (size_t i = 0; i < tglList.size(); ++i) {
    const auto [value, list] = ToggleAt(i);
    const std::vector<int>& values = m_CardFilterTemp.*list;
    tglList[i]->SetIsOnSilently(std::ranges::find(values, value) == values.end());
  }
  ddSort->SetValueSilently(static_cast<int>(m_CardFilterTemp.SortType));
  DropDownExtensions::SetScrollPosition(*ddSort);
  disableValueChanged = false;
}

void CardFilter::UpdateFilter(bool isOn, int value, std::vector<int>& list) {
  if (disableValueChanged) return;
  // Switching on takes the value out of the list and switching off puts it in; the search below
  // keeps a value from being listed twice.
  if (isOn) {
    std::erase(list, value);
    HomeUtilBase::PlaySeStatic(SoundSeMain::SE_UI_SYSEM_OFF00);
    return;
  }
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
  HomeUtilBase::PlaySeStatic(SoundSeMain::SE_UI_SYSEM_ON00);
}

void CardFilter::OnAllOn() {
  // A fresh FilterInfo also resets the sort order, and it stays in the copy until Submit.
  m_CardFilterTemp = FilterInfo();
  ShowFilter();
}

void CardFilter::Submit() {
  CacheData::ObservableUserData::CardFilter() = m_CardFilterTemp;
  AcSave::SaveHomeValue(ESaveId::HomeCardFilter, m_CardFilterTemp.ToJson());
  CloseWith(true);
}

void CardFilter::Describe(Schema<CardFilter>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(tglList).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(btnReset).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(ddSort).Required();
}
VARNEX_COMPONENT(CardFilter);

}  // namespace varnex::Main::Windows
