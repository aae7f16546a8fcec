/*
 * Lets the player rearrange the chat phrases. PhraseSlotView shows one page of the cached row, and
 * tapping a slot stores its index and opens PhraseListView. The list returns the choice through
 * the shared MainViewArgs::PhraseId, where 0 stands for no choice, and BeforeDisplayOnBack writes
 * it into the cached row. Nothing is sent until the player leaves the slot view, which compares
 * the row with the copy taken on entry and requests a profile update if they differ.
 */
#include "outgame/collection/phrase/phrase_views.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/system_text_master.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/state_widgets.h"
#include "protocol/message/profile.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::Phrase {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::MainViewArgs;

// The record's type decides its tab, its slot panel and its icon. A record of any other type
// appears in neither list nor panel.
constexpr int kToAll = 10;
constexpr int kToSide = 20;
constexpr const char* kSlotName = "メッセージ{0}";

Observable<> LoadPhrases() {
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataExItemMessage>(),
                              ObservableUserData::GetPhraseList(true),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::EXITEM));
}

bool IsUsed(int phraseId) {
  const std::vector<int>& row = ObservableUserData::PhraseList().List();
  return std::ranges::find(row, phraseId) != row.end();
}

// The cached list is emptied before row is read, so row must not be the reference that
// PhraseList().List() returns. Callers pass a separate vector.
void Refill(const std::vector<int>& row) {
  ObservableUserData::PhraseList().Clear();
  ObservableUserData::PhraseList().AddAll(row);
  ObservableUserData::PhraseList().SetLastUpdate(DateTime::Now());
}

}  // namespace

std::string PhraseText(const AcMasterDataExItemMessageRecord* record) {
  // A missing record and a message_id of 0 both give an empty text, so callers can pass a null
  // record.
  if (!record || record->message_id == 0) return "";
  return ReplaceAll(record->Message(), "\r", "\n");
}

// --- the list to choose from ---

void PhraseComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] {
    if (!Item.record || Item.isLocked) return;
    if (auto* view = GetComponentInParent<PhraseListView>()) view->Pick(Item.record->id);
  });
}

void PhraseComponent::SetData(const PhraseItem& item) {
  txtPhrase->SetText(PhraseText(item.record.get()));
  const int type = item.record ? item.record->type : 0;
  if (type == kToAll) {
    Windows::LoadedImage::Load(*imgType, "Icon/ui_icon_Greeting");
  } else if (type == kToSide) {
    Windows::LoadedImage::Load(*imgType, "Icon/ui_icon_Strategy");
  } else {
    // Cleared so that a cell which is filled again does not keep the icon of its former phrase.
    Windows::LoadedImage::Clear(*imgType);
  }
  imgLock->SetActive(item.isLocked);
  imgUsing->SetActive(item.isUsing);
}

void PhraseComponent::Describe(Schema<PhraseComponent>& schema) {
  schema.VARNEX_FIELD(txtPhrase).Required();
  schema.VARNEX_FIELD(imgType).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgUsing).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
}
VARNEX_COMPONENT(PhraseComponent);

void PhraseList::SetData(int type) {
  // The two lists are built once and kept for later calls, so lock states stay as they were on
  // that first build.
  if (toAll.empty() && toSide.empty()) {
    for (const auto& record : AcMasterDataExItemMessage::GetRecordList()) {
      const bool used = IsUsed(record->id);
      if (!used && record->hide == 1) continue;
      // A phrase already in the row is never locked. With init 0 and hide 0, an unused phrase is
      // listed as locked; with hide 1 it is left out unless the row holds it.
      PhraseItem item{.record = record, .isLocked = record->init == 0 && !used, .isUsing = used};
      if (record->type == kToAll) toAll.push_back(item);
      if (record->type == kToSide) toSide.push_back(item);
    }
  }
  // The row may have changed since the lists were built, so the in-use marks are worked out again
  // on each call.
  for (std::vector<PhraseItem>* list : {&toAll, &toSide}) {
    for (PhraseItem& item : *list) item.isUsing = IsUsed(item.record->id);
  }
  ScrollView().StopMovement();
  // Any other type keeps the items now shown and only redraws them with the new marks.
  if (type != kToAll && type != kToSide) return UpdateItems();
  const size_t shown = type == kToAll ? 0 : 1;
  const size_t other = 1 - shown;
  // Read before SetNewItems, while the scroll view still holds the former items.
  const float position = ScrollView().VerticalPosition();
  verticalNormalizedPosition[other] = verticalNormalizedPosition[other] < 0 ? 1 : position;
  SetNewItems(type == kToAll ? toAll : toSide);
  UpdateItems();
  // A negative entry means that no position has been stored, and 1 is used in its place. The
  // position is set last so that it applies to the new items.
  const float target = verticalNormalizedPosition[shown];
  ScrollView().SetVerticalPosition(target < 0 ? 1 : target);
}

void PhraseList::Describe(Schema<PhraseList>& schema) { schema.Extends<UiListViewBase>(); }
VARNEX_COMPONENT(PhraseList);

Observable<bool> PhraseListView::BeforeDisplay(MainContentView* preview) {
  // Loading may finish after the view is gone, so the callback holds a Ref and tests it instead of
  // using this.
  const Ref<PhraseListView> self = this;
  return LoadPhrases()
      .Select([self](Unit) {
        if (!self) return false;
        const bool fresh = self->tabButtonPanel->Init(0);
        const int tab = self->tabButtonPanel->CurrentTabIndex();
        // When Init returns true, the first list is shown whatever index the panel reports.
        self->phraseList->SetData(fresh || tab == 0 ? kToAll : kToSide);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void PhraseListView::Pick(int phraseId) {
  MainViewArgs::Instance()->PhraseId = phraseId;
  // Set before going back, since OnBackButton would otherwise wipe the PhraseId just stored.
  m_isPicked = true;
  Manager()->OnClickBackButton();
}

// Only a pick hands a phrase back; the back button hands none.
Observable<bool> PhraseListView::OnBackButton(MainContentView* preview) {
  // The exchange also clears the flag, so a pick counts for one return only and the next visit
  // starts without one.
  if (!std::exchange(m_isPicked, false)) MainViewArgs::Instance()->PhraseId = 0;
  return MainContentView::OnBackButton(preview);
}

void PhraseListView::OnStart() {
  MainContentView::OnStart();
  tabButtonPanel->OnSelectTab.Subscribe(
      this, [this](int tab) { phraseList->SetData(tab == 0 ? kToAll : kToSide); });
}

void PhraseListView::Describe(Schema<PhraseListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(phraseList).Required();
  schema.VARNEX_FIELD(tabButtonPanel).Required();
}
VARNEX_COMPONENT(PhraseListView);

// --- the slots ---

void PhraseSlotComponent::OnStart() {
  // The scene may set the view through the schema; the search through the parents is only the
  // fallback.
  if (!view) view = GetComponentInParent<PhraseSlotView>();
  btnSelect->Clicked().Subscribe(this, [this] {
    if (view) view->SetSelectPhraseSlotIdx(Item.slotIdx);
  });
}

void PhraseSlotComponent::SetData(const PhraseSlotItem& item) {
  txtIndex->SetText(Format(SystemTextMaster::Word(kSlotName), item.displayIdx));
  txtPhrase->SetText(PhraseText(item.record.get()));
}

void PhraseSlotComponent::Describe(Schema<PhraseSlotComponent>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtIndex).Required();
  schema.VARNEX_FIELD(txtPhrase).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(view);
}
VARNEX_COMPONENT(PhraseSlotComponent);
VARNEX_COMPONENT(PhraseSlot);

Observable<bool> PhraseSlotView::BeforeDisplay(MainContentView* preview) {
  const Ref<PhraseSlotView> self = this;
  return LoadPhrases()
      .Select([self](Unit) {
        if (!self) return false;
        // The state to compare with on leaving, and to return to if the save fails.
        self->org = ObservableUserData::PhraseList().List();
        if (self->tabButtonPanel->Init(0)) self->SetChatData();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void PhraseSlotView::SetChatData() {
  // A negative tab index counts as the first page. If a page held 8 phrases, tab 1 would cover row
  // indices 8 to 15.
  const int offset =
      std::max(tabButtonPanel->CurrentTabIndex(), 0) * AcMasterDataUtility::PHRASE_COUNT_PAGE;
  const int limit = offset + AcMasterDataUtility::PHRASE_COUNT_PAGE;
  std::vector<PhraseSlotItem> toAll;
  std::vector<PhraseSlotItem> toSide;
  const std::vector<int>& row = ObservableUserData::PhraseList().List();
  for (int i = 0; i < std::ssize(row); ++i) {
    if (i < offset || i >= limit) continue;
    const auto record = AcMasterDataExItemMessage::GetRecordById(row[i]);
    // An id without a record gets no cell, and the numbering of the cells after it closes up.
    if (!record) continue;
    if (record->type == kToSide) {
      toSide.push_back(
          {.displayIdx = static_cast<int>(toSide.size()) + 1, .slotIdx = i, .record = record});
    } else if (record->type == kToAll) {
      toAll.push_back(
          {.displayIdx = static_cast<int>(toAll.size()) + 1, .slotIdx = i, .record = record});
    }
  }
  phraseAllSlot->SetDataSource(std::move(toAll));
  phraseAllSlot->UpdateItems();
  phraseBattleSlot->SetDataSource(std::move(toSide));
  phraseBattleSlot->UpdateItems();
}

void PhraseSlotView::SetSelectPhraseSlotIdx(int slotIdx) {
  // Remembered before the list opens, because the list returns only a phrase id and not the slot
  // it was meant for.
  selectPhraseSlotIdx = slotIdx;
  if (phraseListView) phraseListView->Show();
}

void PhraseSlotView::BeforeDisplayOnBack(MainContentView* preview) {
  const int picked = MainViewArgs::Instance()->PhraseId;
  std::vector<int>& row = ObservableUserData::PhraseList().List();
  // Leaves the row alone when the list was closed without a pick, when no slot was tapped, or when
  // the row is now too short for the stored index.
  if (picked == 0 || selectPhraseSlotIdx < 0 || selectPhraseSlotIdx >= std::ssize(row)) return;
  // Edited as a copy because Refill clears the list that row refers to. The same phrase may be put
  // in several slots.
  std::vector<int> changed = row;
  changed[selectPhraseSlotIdx] = picked;
  Refill(changed);
  SetChatData();
}

Observable<bool> PhraseSlotView::OnBackButton(MainContentView* preview) {
  const std::vector<int> row = ObservableUserData::PhraseList().List();
  if (row != org) {
    const auto user = MakePtr<structure::User>();
    user->phrase = row;
    // Captured by value, because org is overwritten the next time the view is displayed and the
    // error may arrive after that.
    const std::vector<int> before = org;
    // The view does not wait for the answer before it closes. Until then the cache shows the
    // edited row; the answer replaces it with the server's row, and an error puts the old one
    // back.
    Network::WebSocket::ObservableSocket::Request(message::ReqUpdateProfile{.user = user})
        .Subscribe(
            this,
            [](const Ptr<message::ResUpdateProfile>& answer) {
              // An answer without a user leaves the edited row in the cache.
              if (!answer->user) return;
              ObservableUserData::User()->phrase = answer->user->phrase;
              Refill(answer->user->phrase);
            },
            [before](const StreamError&) { Refill(before); });
  }
  // Forgets the slot, so that a later return cannot write a phrase into it.
  selectPhraseSlotIdx = -1;
  return MainContentView::OnBackButton(preview);
}

void PhraseSlotView::OnStart() {
  MainContentView::OnStart();
  tabButtonPanel->OnSelectTab.Subscribe(this, [this](int) { SetChatData(); });
}

void PhraseSlotView::Describe(Schema<PhraseSlotView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(phraseAllSlot).Required();
  schema.VARNEX_FIELD(phraseBattleSlot).Required();
  schema.VARNEX_FIELD(tabButtonPanel).Required();
  // Optional, which is why SetSelectPhraseSlotIdx tests it before showing the list.
  schema.VARNEX_FIELD(phraseListView);
}
VARNEX_COMPONENT(PhraseSlotView);

}  // namespace varnex::Main::Account::Phrase
