/*
 * Runs the editing of the saved decks: it loads tables, cards and decks, draws the current deck
 * and sends the changes in one request. Edits are made on the cached records themselves, so backup
 * holds copies of the state last taken as saved, and SaveDeck finds what changed by comparing the
 * two. A deck switch, a new filter and a changed card all redraw through SetData. The current deck
 * doubles as the main deck: it starts from the user's mainDeckNo and is sent as such with the next
 * save.
 */
#include "outgame/collection/deckedit/edit_deck_view.h"

#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/deckedit/card_edit_windows.h"
#include "outgame/collection/deckedit/card_filter.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/deckedit/change_deck_card.h"
#include "outgame/collection/deckedit/deck_icons.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/deck.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::MainViewArgs;
using Network::WebSocket::ObservableSocket;

// Compares the four cards slot by slot, and the icon, so two cards that traded places count as a
// change. No other field of a deck is looked at.
bool SameCards(const structure::DeckInfo& a, const structure::DeckInfo& b) {
  return CardsOf(a) == CardsOf(b) && a.iconNo == b.iconNo;
}

}  // namespace

Observable<bool> EditDeckView2::BeforeDisplay(MainContentView* preview) {
  deckIconList->Init();
  // Nothing is drawn until every load is done. If one fails the result is false, and neither the
  // backup nor the current deck is touched.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataHero,
                                        AcMasterDataHeroLevel, AcMasterDataCard,
                                        AcMasterDataCardExp, AcMasterDataCardSkill>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableUserData::GetCard(true), ObservableUserData::GetDeck(true))
      .Select([this](Unit) {
        MainViewArgs& arguments = *MainViewArgs::Instance();
        arguments.ShowCardImage = true;
        arguments.HideCardImage = true;
        // The button items are made once, one for each cached deck, and left at their defaults;
        // SetData fills them on every redraw.
        if (deckButtonList->DataSource().empty()) {
          std::vector<Ptr<DeckButtonItem>> buttons;
          for (size_t i = 0; i < ObservableUserData::Deck().List().size(); ++i) {
            buttons.push_back(MakePtr<DeckButtonItem>());
          }
          deckButtonList->SetDataSource(std::move(buttons));
        }
        if (!m_hasUnsavedEdits) TakeBackup();
        tmpNewCardCnt = static_cast<int>(ObservableUserData::DeckNewCardIdList().size());
        currentDeckIndex = ObservableUserData::User()->mainDeckNo;
        SetData();
        ReDrawCardList = false;
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void EditDeckView2::TakeBackup() {
  backup.clear();
  // The records are copied by value because edits change them in place; a backup of pointers would
  // compare each deck with itself and never find a change.
  for (const Ptr<structure::DeckInfo>& deck : ObservableUserData::Deck().List()) {
    backup.push_back(*deck);
  }
}

void EditDeckView2::BeforeDisplayOnBack(MainContentView* preview) {
  // Coming back from the deck list takes the main deck from the user record, where the list writes
  // its choice, and forces a redraw even if none was asked for.
  if (m_inDeckList) {
    m_inDeckList = false;
    currentDeckIndex = ObservableUserData::User()->mainDeckNo;
    ReDrawCardList = true;
  }
  if (!ReDrawCardList) return;
  SetData();
  ReDrawCardList = false;
}

Observable<bool> EditDeckView2::OnBackButton(MainContentView* preview) {
  const std::vector<int>& fresh = ObservableUserData::DeckNewCardIdList();
  // The new cards are saved only when their number differs from the one last noted, which is then
  // brought up to date, so leaving twice does not save the same list twice.
  if (std::ssize(fresh) != tmpNewCardCnt) {
    AcSave::SaveHomeNewCardId(fresh);
    tmpNewCardCnt = static_cast<int>(fresh.size());
  }
  return SaveDeck();
}

void EditDeckView2::SetVisible(bool visible) {
  CardTopView::SetVisible(visible);
  if (objDragInfo && objDragInfo->IsActiveSelf()) objDragInfo->SetActive(false);
}

Ptr<structure::DeckInfo> EditDeckView2::GetEditedDeckInfo() const {
  return ObservableUserData::Deck().Get(currentDeckIndex);
}

// Picking deck 2 without editing anything, while the server has deck 0 as main, still sends a
// request, with an empty list of decks. If neither cards, icons nor main deck differ, the answer
// is true without a request.
Observable<bool> EditDeckView2::SaveDeck() {
  std::vector<Ptr<structure::DeckInfo>> changes;
  const std::vector<Ptr<structure::DeckInfo>>& decks = ObservableUserData::Deck().List();
  for (size_t i = 0; i < decks.size(); ++i) {
    // A deck past the end of the backup counts as changed. The request gets copies, so edits made
    // while it is under way do not alter what is sent.
    if (i >= backup.size() || !SameCards(*decks[i], backup[i])) {
      changes.push_back(MakePtr<structure::DeckInfo>(*decks[i]));
    }
  }
  // Against what the server holds: another screen may have put a choice into the cache unsent.
  if (changes.empty() && currentDeckIndex == ObservableUserData::ConfirmedMainDeckNo()) {
    return Observe::Return(true);
  }
  const Ref<EditDeckView2> self = this;
  return SendDeckList(std::move(changes), currentDeckIndex)
      .Select([self](bool saved) {
        // By now SendDeckList has put the answer's decks into the cache, so the new backup is the
        // state the server returned. The view is checked because it may be gone when the answer
        // comes.
        if (self) {
          self->m_hasUnsavedEdits = false;
          self->TakeBackup();
        }
        return saved;
      })
      .DoOnError([self](const StreamError&) {
        if (self) self->m_hasUnsavedEdits = true;
      });
}

Observable<bool> SendDeckList(std::vector<Ptr<structure::DeckInfo>> changes, int mainDeckNo) {
  // Defer builds the request on subscription, so calling this function alone sends nothing.
  return Observe::Defer([changes = std::move(changes), mainDeckNo] {
    return ObservableSocket::Request(message::ReqSetDeckList{
                                         .deck = changes,
                                         .mainDeckNo = mainDeckNo,
                                         .friendDeckNo = mainDeckNo,
                                     })
        .Select([mainDeckNo](const Ptr<message::ResSetDeckList>& answer) {
          // The main deck counts as confirmed only here, after an answer. When the request fails,
          // SaveDeck still sees a difference and sends it again.
          ObservableUserData::ConfirmMainDeckNo(mainDeckNo);
          for (const Ptr<structure::DeckInfo>& deck : answer->deck) {
            ObservableUserData::Deck().Put(deck);
          }
          return true;
        });
  });
}

// Switching decks saves nothing: edits to the deck left behind stay in the cache and go out with
// the next save.
void EditDeckView2::UpdateDeckIndex(int deckIndex) {
  if (deckIndex == currentDeckIndex) return;
  currentDeckIndex = deckIndex;
  SetData();
}

void EditDeckView2::UpdateDeckButtonList() { deckButtonList->UpdateItems(); }

void EditDeckView2::SetData() {
  const std::vector<Ptr<structure::DeckInfo>>& decks = ObservableUserData::Deck().List();
  std::vector<Ptr<DeckButtonItem>>& buttons = deckButtonList->DataSource();
  for (size_t i = 0; i < decks.size() && i < buttons.size(); ++i) {
    *buttons[i] = {.deckIndex = decks[i]->index,
                   .iconNo = decks[i]->iconNo,
                   .isSelected = decks[i]->index == currentDeckIndex,
                   .isLocked = DeckInfo_Extensions::IsLock(*decks[i])};
  }
  UpdateDeckButtonList();
  // The card panel takes this number as a place in the cached list, while GetEditedDeckInfo looks
  // the deck up by its index, so a deck's index has to equal its place.
  deckCardPanel->SetData(currentDeckIndex);
  deckParam->Item = currentDeckIndex;
  deckParam->UpdateData();
  cardList->SetData(currentDeckIndex);
  ShowDeckIcon();
  // An open edit window stays on its slot and takes the card now there: with slot 1 open, a switch
  // shows the new deck's second card. It reads deckCardPanel's data, so the panel must be set
  // first.
  if (cardEditWindow1->IsOpen()) {
    const int slot = cardEditWindow1->GetOpendCardIndex();
    const std::vector<int>& shown = deckCardPanel->DataSource();
    if (slot >= 0 && slot < std::ssize(shown)) cardEditWindow1->SetData(shown[slot], slot);
  }
  txtOpenCardCnt->SetText(std::to_string(cardList->OwnCardCount()));
  txtTotalCardCnt->SetText(std::to_string(cardList->DisplayCardCount()));
  if (m_FilterButtonCheckMark) {
    const bool filtered = ObservableUserData::CardFilter().IsEnable();
    m_FilterButtonCheckMark->SetColor(filtered ? m_ColorFilterEnable : m_ColorFilterDisable);
  }
}

void EditDeckView2::ShowDeckIcon() {
  const Ptr<structure::DeckInfo> deck = GetEditedDeckInfo();
  if (!deck) return;
  if (auto* image = btnDeckIconList->GetComponent<UiImage>()) {
    Windows::LoadedImage::Load(*image, AcMasterDataUtility::DeckIconPath(deck->iconNo));
  }
}

// A lighter redraw than SetData, for one changed card: the deck buttons and the card counts are
// left alone, and the edit window is refreshed only if it shows this card.
void EditDeckView2::UpdateCard(int cardId) {
  cardList->UpdateCardListRow();
  deckCardPanel->SetData(currentDeckIndex);
  deckParam->Item = currentDeckIndex;
  deckParam->UpdateData();
  if (cardEditWindow1->GetOpendCardId() == cardId) cardEditWindow1->UpdateData();
}

void EditDeckView2::OnClickCardAtCardList(int cardId, bool editWindowIsActive,
                                          float editWindowHeight) {
  cardList->UpdateOtherRow(cardId, editWindowIsActive, editWindowHeight);
  if (cardEditWindow1->IsOpen()) cardEditWindow1->Close();
}

// The deck's card window and the list's close each other, here and in OnClickCardAtCardList. The
// list's closes only if this one is open after Show.
void EditDeckView2::ClickCardAtDeck(int cardIndex, int cardId) {
  cardEditWindow1->Show(cardId, cardIndex);
  if (cardEditWindow1->IsOpen()) cardList->CloseCardEditWindow();
}

// Each card comes with the slot it goes to, so two plain writes make the swap: from 11, 12, 13, 14
// the call (11, 2, 13, 0) gives 13, 12, 11, 14. Only the cached deck changes; SaveDeck sends it
// later.
void EditDeckView2::ChangeDeckCardPosition(int aCardId, int aCardIndex, int bCardId,
                                           int bCardIndex) {
  const Ptr<structure::DeckInfo> deck = GetEditedDeckInfo();
  if (!deck) return;
  SetCardAt(*deck, aCardIndex, aCardId);
  SetCardAt(*deck, bCardIndex, bCardId);
  deckCardPanel->SetData(currentDeckIndex);
  if (!cardEditWindow1->IsOpen()) return;
  // An open edit window follows its card to the new slot, so that the slot index it holds matches
  // the deck again.
  if (cardEditWindow1->GetOpendCardId() == aCardId) {
    cardEditWindow1->Show(aCardId, aCardIndex);
  } else if (cardEditWindow1->GetOpendCardId() == bCardId) {
    cardEditWindow1->Show(bCardId, bCardIndex);
  }
}

void EditDeckView2::ResetCardList() {
  cardList->SetEnabled(false);
  cardList->SetEnabled(true);
}

void EditDeckView2::ShowChangeCard(int cardId) {
  const Ref<EditDeckView2> self = this;
  Windows::WindowsManager::Instance()->Show<Windows::ChangeDeckCard>(
      std::pair{currentDeckIndex, cardId}, [self](const bool& changed) {
        if (!self || !changed) return;
        self->SetData();
        self->ResetCardList();
      });
}

void EditDeckView2::ShowCardSpeck(int cardId) {
  MainViewArgs::Instance()->CardId = cardId;
  if (cardInfoView) cardInfoView->Show();
}

// Fills in the battle's status before the scene change that ends this view. A hero missing from
// the cache goes in with costume 0.
void EditDeckView2::StartTrial() {
  Manager()->SetBlocking(true);
  MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  const int heroId = ObservableUserData::User()->mainHeroId;
  const Ptr<structure::HeroInfo> hero = ObservableUserData::Hero().Get(heroId);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Trial;
  status.trialGame = MakePtr<AcGameStatus::TrialGame>(AcGameStatus::TrialGame{
      .heroId = heroId,
      .costumeId = hero ? hero->costumeNo : 0,
      .deckInfo = ObservableUserData::BattleDeck(currentDeckIndex),
  });
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

void EditDeckView2::OnStart() {
  CardTopView::OnStart();
  const Ref<EditDeckView2> self = this;
  Own(ButtonExtensions::OnClickUnique(*btnTrial, [self] {
    if (!self) return;
    // The trial waits for the save's result, which SaveDeck gives without a request when nothing
    // changed.
    self->SaveDeck().CatchIgnore().Subscribe(self.Get(), [self](bool) {
      if (self) self->StartTrial();
    });
  }));
  Own(ButtonExtensions::OnClickUnique(*btnFilter, [self] {
    Windows::WindowsManager::Instance()->Show<Windows::CardFilter>([self](const bool& submitted) {
      if (!self || !submitted) return;
      self->SetData();
      self->ResetCardList();
    });
  }));
  if (btnWebView) {
    Own(ButtonExtensions::OnClickUnique(*btnWebView, [self] {
      if (self) self->webView.Emit();
    }));
  }
  if (btnDeckList && deckListView) {
    // The list starts from the deck chosen here, saved first as the main deck.
    Own(ButtonExtensions::OnClickUnique(*btnDeckList, [self] {
      if (!self) return;
      self->SaveDeck().CatchIgnore().Subscribe(self.Get(), [self](bool) {
        if (!self || !self->deckListView) return;
        self->m_inDeckList = true;
        self->deckListView->Show();
      });
    }));
  }
  Own(ButtonExtensions::OnClickUnique(*btnDeckIconList, [self] {
    if (!self) return;
    self->deckIconList->SetCancelButtonSize(self->OwnRect());
    const Ptr<structure::DeckInfo> deck = self->GetEditedDeckInfo();
    self->deckIconList->Open(deck ? deck->iconNo : 0);
  }));
  deckIconList->OnChangeDeckIcon.Subscribe(this, [this](int iconNo) {
    const Ptr<structure::DeckInfo> deck = GetEditedDeckInfo();
    if (!deck) return;
    // The icon goes into the live record, where SameCards notices it and the next save sends it.
    // The deck's button and the icon button are then drawn without a full SetData.
    deck->iconNo = iconNo;
    if (const Ref<DeckButton> button = deckButtonList->ButtonOf(currentDeckIndex)) {
      button->SetIcon(iconNo);
    }
    ShowDeckIcon();
  });
  OnViewComplate.Subscribe(this, [] { HomeTransitionEffect::Instance()->HideEffect(); });
}

// References marked Required are used without a null check; the optional ones are tested before
// use.
void EditDeckView2::Describe(Schema<EditDeckView2>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(deckButtonList).Required();
  schema.VARNEX_FIELD(deckIconList).Required();
  schema.VARNEX_FIELD(btnDeckIconList).Required();
  schema.VARNEX_FIELD(btnTrial).Required();
  schema.VARNEX_FIELD(btnFilter).Required();
  schema.VARNEX_FIELD(btnWebView);
  schema.VARNEX_FIELD(webView);
  schema.VARNEX_FIELD(btnDeckList);
  schema.VARNEX_FIELD(deckListView);
  schema.VARNEX_FIELD(deckCardPanel).Required();
  schema.VARNEX_FIELD(deckParam).Required();
  schema.VARNEX_FIELD(cardEditWindow1).Required();
  schema.VARNEX_FIELD(cardList).Required();
  schema.VARNEX_FIELD(txtOpenCardCnt).Required();
  schema.VARNEX_FIELD(txtTotalCardCnt).Required();
  schema.VARNEX_FIELD(objDragInfo);
  schema.VARNEX_FIELD(cardInfoView);
  schema.VARNEX_FIELD(m_FilterButtonCheckMark);
  schema.VARNEX_FIELD(m_ColorFilterEnable);
  schema.VARNEX_FIELD(m_ColorFilterDisable);
}
VARNEX_COMPONENT(EditDeckView2);

}  // namespace varnex::Main::Account::DeckEdit
