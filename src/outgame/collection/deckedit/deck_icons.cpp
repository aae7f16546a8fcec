/*
 * Shows a pop-up grid of deck icons, and a panel with a deck's summed attack, guard and life. Open
 * moves the picker under its cancel button, fills the icons and plays the scale tween forward; a
 * tapped icon reaches Select, which emits OnChangeDeckIcon and calls Close. Close only starts the
 * tween backwards, and Init hides the picker once that has finished. Open, Close and Select do
 * nothing while the tween is busy.
 */
#include "outgame/collection/deckedit/deck_icons.h"

#include <cmath>

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/deck_figures.h"
#include "masterdata/master_data_utility.h"
#include "outgame/home/home_util.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/scale_tweens.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableUserData;
using Util::HomeUtilBase;
using Util::SoundSeMain;

constexpr const char* kDeckParamMax = "HOME_DECK_PARAM_MAX";
// 30 icons at 5 to a line make 6 lines; this must follow DECK_ICON_COUNT and kIconsPerLine, or
// ScrollToCurrent lands on the wrong line.
constexpr int kIconLines = 6;

}  // namespace

// --- one icon ---

void DeckIconItem::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] { OnSelected.Emit(this); });
}

void DeckIconItem::SetData(const Ptr<DeckIconData>& item) {
  const std::string path = AcMasterDataUtility::DeckIconPath(item->deckIconNumber);
  // A change of selection refreshes the cells too, so the image is loaded again only when the icon
  // itself differs.
  if (path != deckIconPath) {
    deckIconPath = path;
    Windows::LoadedImage::Load(*imgDeckIcon, path);
  }
  selected->SetActive(item->isSelect);
}

void DeckIconItem::Describe(Schema<DeckIconItem>& schema) {
  schema.VARNEX_FIELD(imgDeckIcon).Required();
  schema.VARNEX_FIELD(selected).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
}
VARNEX_COMPONENT(DeckIconItem);

// --- the picker ---

// The view may open the picker before the picker has ever been active.
void DeckIconList::Wire() {
  // Both OnStart and Open come here; the exchange lets only the first call through, so the
  // handlers are not subscribed twice.
  if (std::exchange(m_started, true)) return;
  tcaleExttScaleExt->Finished().Subscribe(this, [this] {
    if (tcaleExttScaleExt->Direction() == TweenDirection::Forward) {
      ScrollToCurrent();
    } else {
      Init();
    }
  });
  // Repeats the scroll on each update while the picker opens; the handler above does it once more
  // at the end.
  tcaleExttScaleExt->OnUpdateExt.Subscribe(this, [this](float) {
    if (tcaleExttScaleExt->Direction() == TweenDirection::Forward) ScrollToCurrent();
  });
  btnCancel->Clicked().Subscribe(this, [this] { Close(); });
  // Has to be noted before Open moves the picker under the cancel button, as Init returns it to
  // this parent.
  defaultParent = Object().Parent();
  btnCancel->Object().SetActive(false);
  Object().SetActive(false);
}

void DeckIconList::OnStart() { Wire(); }

bool DeckIconList::IsAnimating() const {
  return tcaleExttScaleExt->IsEnabled() || tcaleExttScaleExt->IsTweening();
}

void DeckIconList::ScrollToCurrent() {
  const int line = currrentDeckIconNo / kIconsPerLine;
  ScrollView().SetVerticalPosition(1 - static_cast<float>(line) / (kIconLines - 1));
}

void DeckIconList::SetCancelButtonSize(const UiRect& rect) {
  UiRect& cancel = btnCancel->OwnRect();
  cancel.SetFloating(true);
  cancel.SetSize(rect.Size());
  btnCancel->Object().SetPosition(rect.Object().Position());
}

void DeckIconList::Init() {
  // With the picker already hidden there is nothing to undo.
  if (!IsShown()) return;
  btnCancel->Object().SetActive(false);
  Object().SetActive(false);
  if (defaultParent) Object().SetParent(defaultParent.Get());
}

void DeckIconList::Open(int deckIconNo) {
  if (IsAnimating()) return;
  // A second Open while the picker is up acts as a toggle and closes it.
  if (IsShown()) return Close();
  // Comes before the activation below, because the first Wire ends by switching both objects off.
  Wire();
  Object().SetParent(&btnCancel->Object());
  currrentDeckIconNo = deckIconNo;
  btnCancel->Object().SetActive(true);
  Object().SetActive(true);
  FillIcons();
  tcaleExttScaleExt->PlayForward();
  HomeUtilBase::PlaySeStatic(SoundSeMain::SE_UI_WINDOW_OPEN00);
}

void DeckIconList::FillIcons() {
  if (DataSource().IsEmpty()) {
    std::vector<Ptr<DeckIconData>> icons;
    for (int number = 0; number < DECK_ICON_COUNT; ++number) {
      icons.push_back(MakePtr<DeckIconData>(
          DeckIconData{.deckIconNumber = number, .isSelect = number == currrentDeckIconNo}));
    }
    SetNewItems(std::move(icons));
  } else {
    // The entries are kept between openings, so only their flags are set again.
    for (const Ptr<DeckIconData>& icon : DataSource()) {
      icon->isSelect = icon->deckIconNumber == currrentDeckIconNo;
    }
    UpdateItems();
  }
  // A number outside 0 to 29 matches no icon and leaves selectedItem null, which Select allows
  // for.
  const int found = DataSource().FindIndex([](const auto& icon) { return icon->isSelect; });
  selectedItem = found >= 0 ? DataSource().At(found) : nullptr;
}

void DeckIconList::SetData(DeckIconItem& row, const Ptr<DeckIconData>& item) {
  Main::Common::CustomTileView<DeckIconItem, Ptr<DeckIconData>>::SetData(row, item);
  row.OnSelected.Subscribe(row.Disposables(), [this](DeckIconItem* cell) { Select(*cell); });
}

void DeckIconList::Close() {
  if (IsAnimating()) return;
  HomeUtilBase::PlaySeStatic(SoundSeMain::SE_UI_WINDOW_CLOSE00);
  // Does not disturb the closing animation, since ScrollToCurrent runs only while the tween plays
  // forward.
  currrentDeckIconNo = 0;
  tcaleExttScaleExt->PlayReverse();
}

void DeckIconList::Select(DeckIconItem& cell) {
  if (IsAnimating()) return;
  if (selectedItem) selectedItem->isSelect = false;
  // selectedItem shares its entry with the data source, so changing the flag here is enough for
  // UpdateItems to move the mark.
  selectedItem = cell.Item;
  selectedItem->isSelect = true;
  UpdateItems();
  // Listeners get the number before the picker begins to close.
  OnChangeDeckIcon.Emit(selectedItem->deckIconNumber);
  HomeUtilBase::PlaySeStatic(SoundSeMain::SE_UI_OK00);
  Close();
}

void DeckIconList::Describe(Schema<DeckIconList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(tcaleExttScaleExt).Required();
  schema.VARNEX_FIELD(btnCancel).Required();
  schema.VARNEX_FIELD(OnChangeDeckIcon);
  schema.Operation("Close", &DeckIconList::Close);
}
VARNEX_COMPONENT(DeckIconList);

// --- the figures ---

// The deck edit's rule: the rows of the deck's cards at their held levels, a card not held at level
// 1, added up, with no hero; the bars measure them against the tunable maxima.
void DeckParamPanel::SetData(const int& deckIndex) {
  std::vector<AcMasterDataCard::CardParam> rows;
  if (const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(deckIndex)) {
    for (const int cardId : CardsOf(*deck)) {
      // Ids without a master record, such as those of unfilled slots, add nothing to the sums.
      if (!AcMasterDataCard::GetRecordById(cardId)) continue;
      const bool held = ObservableUserData::Card().Get(cardId) != nullptr;
      rows.push_back(ParamsAtLevel(cardId, held ? LevelOf(cardId, 0).level : 1));
    }
  }
  const AcMasterDataCard::CardParam total = CardFigures::SumOfCards(rows);
  txtAttack->SetText(CardFigures::WholeText(total.Attack));
  txtGuard->SetText(CardFigures::WholeText(total.Defence));
  txtLife->SetText(CardFigures::WholeText(total.Life));
  imgAttack->SetFillAmount(ShareOf(total.Attack, kDeckParamMax, 1));
  imgGuard->SetFillAmount(ShareOf(total.Defence, kDeckParamMax, 2));
  imgLife->SetFillAmount(ShareOf(total.Life, kDeckParamMax, 3));
}

void DeckParamPanel::Describe(Schema<DeckParamPanel>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(imgAttack).Required();
  schema.VARNEX_FIELD(imgGuard).Required();
  schema.VARNEX_FIELD(imgLife).Required();
}
// Registered under a name other than the class name, so lookups by name depend on this string.
VARNEX_COMPONENT_AS(DeckParamPanel, "EditDeckParamPanel");

}  // namespace varnex::Main::Account::DeckEdit
