/*
 * Draws the deck buttons and the edited deck's four card slots, and turns taps, long presses and
 * drags into calls on the surrounding EditDeckView2. No deck is changed here: the view gets ids
 * and slot indexes, changes the cached deck and sets these widgets' data again. A drag starts at
 * the source on one slot, which fills a floating DeckCard, and ends at the drop target on another,
 * which asks the view for the swap. Where the scene gives no view, OnStart looks for one among the
 * parents.
 */
#include "outgame/collection/deckedit/deck_slots.h"

#include "app/config_param.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "outgame/windows/notices/recommend_prime.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableUserData;
using Windows::LoadedImage;

constexpr int kEnableDeckEffectHigh = 3;
constexpr float kDragSuppressSeconds = 1;
const Vec3 kDragImageOffset{-5, 5, 0};

}  // namespace

// --- deck buttons ---

void DeckButton::OnCreate() {
  ListPanelCell::OnCreate();
  tweener = GetComponent<Tween>();
}

void DeckButton::OnStart() {
  if (!editDeckView2) editDeckView2 = GetComponentInParent<EditDeckView2>();
  Own(ButtonExtensions::OnClickUnique(*btnSelect, [this] { OnTap(); }));
}

// The selected deck ignores the tap. A locked one opens the recommendation window instead, so
// sound, tween and deck change are left to decks that can be chosen.
void DeckButton::OnTap() {
  if (!Item || Item->isSelected) return;
  if (Item->isLocked) return Windows::RecommendPrime::Recommend();
  Util::HomeUtilBase::PlaySeStatic(Util::SoundSeMain::SE_UI_TAP00);
  if (tweener) tweener->PlayForward();
  if (editDeckView2) editDeckView2->UpdateDeckIndex(Item->deckIndex);
}

void DeckButton::SetData(const Ptr<DeckButtonItem>& item) {
  txtDeckNo->SetText(std::to_string(item->deckIndex + 1));
  LoadedImage::Load(*imgIcon, AcMasterDataUtility::DeckIconPath(item->iconNo));
  imgLock->SetActive(item->isLocked);
  imgMainDeck->SetActive(item->isSelected);
  // The selected button weighs 2 against 1: among four buttons it gets 2 of 5 parts of the room
  // shared out.
  if (layoutElement) layoutElement->SetGrow(item->isSelected ? 2.0f : 1.0f);
}

// The icon is stored in Item as well as drawn, so that a later redraw from the items keeps it.
// Item must be set, which ButtonOf checks before it hands out a button.
void DeckButton::SetIcon(int deckIconNo) {
  Item->iconNo = deckIconNo;
  LoadedImage::Load(*imgIcon, AcMasterDataUtility::DeckIconPath(deckIconNo));
}

void DeckButton::Describe(Schema<DeckButton>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtDeckNo).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgMainDeck).Required();
  schema.VARNEX_FIELD(layoutElement);
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(editDeckView2);
}
VARNEX_COMPONENT(DeckButton);

Ref<DeckButton> DeckButtonList::ButtonOf(int deckIndex) const {
  for (const Ref<DeckButton>& button : Components()) {
    if (button->Item && button->Item->deckIndex == deckIndex) return button;
  }
  return nullptr;
}
VARNEX_COMPONENT(DeckButtonList);

// --- slots ---

void DeckCard::OnStart() {
  // Without a select button the rest of the setup is skipped, so the card takes neither taps nor
  // long presses.
  if (!btnSelect) return;
  if (!editDeckView2) editDeckView2 = GetComponentInParent<EditDeckView2>();
  btnSelect->Clicked().Subscribe(this, [this] {
    if (editDeckView2) editDeckView2->ClickCardAtDeck(Index, Item);
  });
  if (auto* trigger = GetComponent<Main::Common::ObservableLongPointerDownTrigger>()) {
    trigger->OnLongPointerDownAsObservable().Subscribe(this, [this] {
      // Dragging is held off first, so that the finger still resting after a long press does not
      // start one. The card id is set before the event, so listeners find it in MainViewArgs.
      m_suppress = StartRoutine(SuppressDrag());
      Main::Common::MainViewArgs::Instance()->CardId = Item;
      OnLongPress.Emit();
    });
  }
}

// CanDrag answers with IsEnabled, so no drag starts from this slot during the second of real time
// that the support is off.
Routine DeckCard::SuppressDrag() {
  if (!m_DeckCardListDragSupport) co_return;
  m_DeckCardListDragSupport->SetEnabled(false);
  co_await RealSeconds(kDragSuppressSeconds);
  m_DeckCardListDragSupport->SetEnabled(true);
}

void DeckCard::SetData(const int& cardId) {
  const auto record = AcMasterDataCard::GetRecordById(cardId);
  // An id without a card record blanks the slot, and the shown id goes back to 0 so that the next
  // card counts as a new one.
  if (!record) {
    m_shownCardId = 0;
    LoadedImage::Clear(*imgCard);
    LoadedImage::Clear(*imgRarity);
    txtLevel->SetText("");
    txtLimitBrake->SetText("");
    if (m_ImgBrakeable) m_ImgBrakeable->SetActive(false);
    if (m_ImgBrakeableLow) m_ImgBrakeableLow->SetActive(false);
    if (btnSelect) btnSelect->SetInteractable(false);
    return;
  }
  const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(cardId);
  const AcMasterDataCardExp::LevelData level = LevelOf(cardId, 0);
  // The last card's picture goes at once rather than linger while this one loads.
  if (std::exchange(m_shownCardId, cardId) != cardId) LoadedImage::Clear(*imgCard);
  LoadedImage::Load(*imgCard, record->DeckImage());
  LoadedImage::Load(*imgRarity, record->ImageRarity());
  bool breakable = false;
  // Level and limit break are written only for a card the player holds. With 1 break done and 2
  // allowed by its level data the card is breakable; with 2 of 2 it is not.
  if (held) {
    txtLevel->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_FOLLOW_DIALOG_LV")) + " " +
                      std::to_string(level.level));
    txtLimitBrake->SetText(held->limitBreak >= 1 ? "+" + std::to_string(held->limitBreak) : "");
    breakable = held->limitBreak < level.limitBreak;
  } else {
    txtLevel->SetText("");
    txtLimitBrake->SetText("");
  }
  const bool high = AcConfigParam::IsEnableQualityLevel(kEnableDeckEffectHigh);
  // At most one of the two marks is on: the quality setting picks which. Both are set on each
  // draw, since the slot may have shown another card before.
  if (m_ImgBrakeable) m_ImgBrakeable->SetActive(breakable && high);
  if (m_ImgBrakeableLow) m_ImgBrakeableLow->SetActive(breakable && !high);
  if (btnSelect) btnSelect->SetInteractable(true);
}

void DeckCard::Describe(Schema<DeckCard>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBrake).Required();
  schema.VARNEX_FIELD(m_ImgBrakeable);
  schema.VARNEX_FIELD(m_ImgBrakeableLow);
  schema.VARNEX_FIELD(btnSelect);
  schema.VARNEX_FIELD(editDeckView2);
  schema.VARNEX_FIELD(m_DeckCardListDragSupport);
  schema.VARNEX_FIELD(OnLongPress);
}
VARNEX_COMPONENT_AS(DeckCard, "EditDeckCard");

void DeckCardList::SetData(int deckIndex) {
  const std::vector<Ptr<structure::DeckInfo>>& decks = ObservableUserData::Deck().List();
  // A place outside the cached list leaves the data source alone, so the slots keep the cards they
  // showed.
  if (deckIndex < 0 || deckIndex >= std::ssize(decks)) return;
  const std::array<int, 4> cards = CardsOf(*decks[deckIndex]);
  SetDataSource({cards.begin(), cards.end()});
  UpdateItems();
}
VARNEX_COMPONENT_AS(DeckCardList, "EditDeckCardList");

// --- dragging ---

void DeckCardListDragSupport::OnStart() {
  if (!DragInfo) {
    const auto* view = GetComponentInParent<EditDeckView2>();
    if (view && view->DragImage()) DragInfo = view->DragImage()->GetComponent<DeckCard>();
  }
  if (DragInfo) DragInfo->Object().SetActive(false);
  // A drag does not outlive the program being put aside: its finger is not seen letting go.
  Lifecycle::Get().paused.Subscribe(this, [this](bool isPaused) {
    if (isPaused && IsDragging()) CancelDrag();
  });
}

void DeckCardListDragSupport::OnUpdate() {
  if (IsDragging() && Input::TouchCount() > 1) CancelDrag();
}

// The payload is the slot's DeckCard itself, so Drop reads its id and index at the moment of the
// drop. The floating card gets its picture first and is turned on last.
void DeckCardListDragSupport::InitDrag(PointerEvent& event) {
  m_data = GetComponent<DeckCard>();
  if (!DragInfo || !m_data) return;
  SceneObject& image = DragInfo->Object();
  image.SetParent(&DragPoint());
  image.SetLocalPosition(kDragImageOffset);
  DragInfo->Item = m_data->CardId();
  DragInfo->UpdateData();
  image.SetActive(true);
}

// The floating card goes whether or not a target took it; the swap itself is made by the target's
// Drop.
void DeckCardListDragSupport::Dropped(bool success) {
  if (DragInfo) DragInfo->Object().SetActive(false);
}

void DeckCardListDragSupport::Describe(Schema<DeckCardListDragSupport>& schema) {
  schema.VARNEX_FIELD(ListView);
  schema.VARNEX_FIELD(DragInfo);
}
VARNEX_COMPONENT(DeckCardListDragSupport);

void DeckCardListDropSupport::OnStart() {
  if (!editDeckView) editDeckView = GetComponentInParent<EditDeckView2>();
}

bool DeckCardListDropSupport::CanReceiveDrop(const Ref<DeckCard>& data, PointerEvent& event) {
  const auto* own = GetComponent<DeckCard>();
  return data && own && own->Index != data->Index;
}

void DeckCardListDropSupport::Drop(const Ref<DeckCard>& data, PointerEvent& event) {
  const auto* own = GetComponent<DeckCard>();
  if (!data || !own || !editDeckView) return;
  // Each card is passed with the slot it moves to: 11 dragged from slot 0 onto 13 in slot 2 gives
  // (11, 2, 13, 0).
  editDeckView->ChangeDeckCardPosition(data->CardId(), own->Index, own->CardId(), data->Index);
}

void DeckCardListDropSupport::Describe(Schema<DeckCardListDropSupport>& schema) {
  schema.VARNEX_FIELD(editDeckView);
}
VARNEX_COMPONENT(DeckCardListDropSupport);

}  // namespace varnex::Main::Account::DeckEdit
