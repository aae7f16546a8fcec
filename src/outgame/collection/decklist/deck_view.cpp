/*
 * Fills a list with one row for each cached deck and lets the player pick one as both main and
 * friend deck. A row carries the deck's index and flags; cards, figures and skill names are read
 * from the cache whenever it is drawn, so a change to a cached deck shows after UpdateItems. A
 * switch turned on goes through the row's event to DeckView, which writes the choice into the
 * cached user and marks the rows. The server hears of it when the player goes back, and only if it
 * differs from the confirmed main deck.
 */
#include "outgame/collection/decklist/deck_view.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::DeckList {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using DeckEdit::CardsOf;
using Windows::LoadedImage;

// The cards of the deck at that place of the cached list; none past its end.
std::array<int, 4> CardsAtPosition(int position) {
  const auto& decks = ObservableUserData::Deck().List();
  if (position < 0 || position >= std::ssize(decks) || !decks[position]) return {};
  return CardsOf(*decks[position]);
}

// Looks the deck up by its index, not by its place in the list as above; a deck not found gives
// four zeros.
std::array<int, 4> CardsOfDeck(int deckIndex) {
  const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(deckIndex);
  return deck ? CardsOf(*deck) : std::array<int, 4>{};
}

}  // namespace

void DeckCard::SetData(const int& cardId) {
  const auto record = AcMasterDataCard::GetRecordById(cardId);
  if (!record) {
    // Without a record the cell shows the dummy picture and hides rarity and level. The path below
    // turns both on again, since the same cell may go from an empty slot to a card.
    LoadedImage::Load(*imgCard, AcMasterDataCard::DummyFilePath);
    imgRarity->Object().SetActive(false);
    txtLevel->Object().SetActive(false);
    imgLevel->SetFillAmount(0);
    return;
  }
  // A card not held counts as one copy without experience.
  const AcMasterDataCardExp::LevelData level = DeckEdit::LevelOf(cardId, 1);
  LoadedImage::Load(*imgCard, record->DeckImage());
  imgRarity->Object().SetActive(true);
  LoadedImage::Load(*imgRarity, record->ImageRarity());
  txtLevel->Object().SetActive(true);
  // Numbers are padded to two places: level 5 with limit 20 reads "Lv  5/20" and fills the bar to
  // 0.25. A limit of 0 leaves the bar empty instead of dividing by it.
  txtLevel->SetText(Format("Lv {0,2}/{1,2}", level.level, level.limitLevel));
  imgLevel->SetFillAmount(
      level.limitLevel == 0 ? 0.0f : static_cast<float>(level.level) / level.limitLevel);
}

void DeckCard::Describe(Schema<DeckCard>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(imgLevel).Required();
}
VARNEX_COMPONENT_AS(DeckCard, "DeckListDeckCard");

void DeckCardList::SetData(int deckIndex) {
  const std::array<int, 4> cards = CardsAtPosition(deckIndex);
  SetDataSource({cards.begin(), cards.end()});
  UpdateItems();
}

// Changes what this list shows, not the cached deck, so the next SetData replaces it with the
// deck's own card. A slot outside the list is ignored.
void DeckCardList::UpdateItem(int slot, int cardId) {
  if (slot < 0 || slot >= std::ssize(DataSource())) return;
  DataSource()[slot] = cardId;
  UpdateItems();
}
VARNEX_COMPONENT_AS(DeckCardList, "DeckListDeckCardList");

void DeckParamPanel::SetData(const DeckListItem& item) { SetData(CardsOfDeck(item.deckIndex)); }

// The deck list's rule: the cards' rows at level 1 whatever their levels, attack, guard and life
// added from 0 as the Cards tab's panel adds them, though that panel takes each held card's row at
// its level; speed a product from 1, shown as a hundredfold. It leaves out the hero too, which the
// battle menu's panel counts, and the list's note says that its figures are of level 1. The three
// stats are whole figures in the card table, whose product ran into the billions.
void DeckParamPanel::SetData(const std::array<int, 4>& cardIds) {
  float attack = 0;
  float defence = 0;
  float life = 0;
  float speed = 1;
  for (const int cardId : cardIds) {
    // A slot without a card adds nothing and leaves the speed as it is. Speeds of 1.1, 1, 1 and
    // 0.9 multiply to 0.99 and show as 99; four empty slots show 0, 0, 0 and 100.
    if (!AcMasterDataCard::GetRecordById(cardId)) continue;
    const AcMasterDataCard::CardParam row = DeckEdit::ParamsAtLevel(cardId, 1);
    attack += row.Attack;
    defence += row.Defence;
    life += row.Life;
    speed *= row.MoveSpeed;
  }
  txtAttack->SetText(Format("{0:0}", attack));
  txtGuard->SetText(Format("{0:0}", defence));
  txtLife->SetText(Format("{0:0}", life));
  txtSpeed->SetText(Format("{0:0}", speed * 100));
}

void DeckParamPanel::Describe(Schema<DeckParamPanel>& schema) {
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(txtSpeed).Required();
}
VARNEX_COMPONENT_AS(DeckParamPanel, "DeckListParamPanel");

void DeckListSkillComponent::SetData(const DeckListSkillItem& item) {
  // A missing link, be it card 0, an unknown card or an unknown skill, ends in a blank text.
  const auto card = item.cardId == 0 ? nullptr : AcMasterDataCard::GetRecordById(item.cardId);
  const auto skill = card ? AcMasterDataCardSkill::GetRecordById(card->skill_id) : nullptr;
  txtSkill->SetText(skill ? skill->Name() : "");
}

void DeckListSkillComponent::Describe(Schema<DeckListSkillComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtSkill).Required();
}
VARNEX_COMPONENT(DeckListSkillComponent);

void DeckListSkillPanel::SetData(int deckIndex) {
  std::vector<DeckListSkillItem> items;
  // Each slot gives an item, even an empty one, so the names stay in line with the four cards.
  for (const int cardId : CardsOfDeck(deckIndex)) items.push_back({cardId});
  SetDataSource(std::move(items));
  UpdateItems();
}
VARNEX_COMPONENT(DeckListSkillPanel);

void DeckListComponent::OnStart() {
  toggleFriend->ValueChanged().Subscribe(this, [this](bool isOn) {
    // Only switching on a deck that is not yet the friend deck counts; switching off emits
    // nothing.
    if (isOn && !Item.isFriend) OnSetFriendDeck.Emit(Index(), Item);
  });
  if (auto* view = GetComponentInParent<DeckView>()) {
    const Ref<DeckView> owner = view;
    OnSetFriendDeck.Subscribe(this, [owner](int rowIndex, const DeckListItem& item) {
      if (owner) owner->SetFriendDeck(rowIndex, &item);
    });
  }
}

void DeckListComponent::SetData(const DeckListItem& item) {
  txtName->SetText("DECK " + std::to_string(item.deckIndex + 1));
  // The card list reads by place while the two panels look up by deck index, so the row describes
  // one deck only while index and place agree.
  deckCardList->SetData(item.deckIndex);
  deckParamPanel->SetData(item);
  deckListSkillPanel->SetData(item.deckIndex);
  toggleFriend->SetInteractable(!item.locked && !item.isFriend);
  // Set silently, as a redraw that raised ValueChanged could pass for the player's own choice.
  toggleFriend->SetIsOnSilently(item.isFriend);
  // The friend deck's switch, which cannot be switched off, keeps its look; a locked deck's fades
  // as a control that cannot be used does.
  constexpr float kLockedAlpha = 0.45f;
  toggleFriend->Object().GetOrAddComponent<UiGroup>().SetAlpha(item.locked ? kLockedAlpha : 1);
  imgSelected->SetActive(item.isFriend);
  imgLocked->SetActive(item.locked);
}

void DeckListComponent::Describe(Schema<DeckListComponent>& schema) {
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(deckCardList).Required();
  schema.VARNEX_FIELD(deckParamPanel).Required();
  schema.VARNEX_FIELD(deckListSkillPanel).Required();
  schema.VARNEX_FIELD(toggleFriend).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(imgLocked).Required();
}
VARNEX_COMPONENT_AS(DeckListComponent, "AccountDeckListComponent");

// Needs a user in the cache, which BeforeDisplay checks first. Locking goes by place, not by
// index: with 3 slots and 5 decks, places 3 and 4 are locked.
void DeckListView::Fill() {
  const structure::User& user = *ObservableUserData::User();
  const int slots = AcMasterDataAccount::DeckSlot(user);
  std::vector<DeckListItem> items;
  const auto& decks = ObservableUserData::Deck().List();
  for (int i = 0; i < std::ssize(decks); ++i) {
    const int index = decks[i]->index;
    items.push_back({.deckIndex = index,
                     .isMain = index == user.mainDeckNo,
                     .isFriend = index == user.friendDeckNo,
                     .locked = i >= slots});
  }
  SetNewItems(std::move(items));
}

// Marks the rows alone; DeckView::SetFriendDeck writes the choice to the user record as well.
void DeckListView::SetFriendDeck(int deckIndex) {
  for (DeckListItem& item : DataSource()) {
    item.isFriend = item.isMain = item.deckIndex == deckIndex;
  }
  UpdateItems();
}
VARNEX_COMPONENT_AS(DeckListView, "AccountDeckListView");

Observable<bool> DeckView::BeforeDisplay(MainContentView* preview) {
  const Ref<DeckView> self = this;
  return Observe::WhenAllDone(
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD),
             ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataHero,
                                        AcMasterDataHeroLevel, AcMasterDataCard,
                                        AcMasterDataCardExp, AcMasterDataCardSkill>(),
             ObservableUserData::GetCard(true), ObservableUserData::GetDeck(true))
      .Select([self](Unit) {
        if (!self || !ObservableUserData::User()) return false;
        self->deckListView->Fill();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

Observable<bool> DeckView::OnBackButton(MainContentView* preview) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  // A choice already confirmed leaves going back to the base view. Otherwise the main deck number
  // is sent without any decks, and OnViewBack is emitted once the answer is in. If the request
  // fails, the choice stays in the cache unconfirmed, so a later attempt still finds a difference.
  if (!user || user->mainDeckNo == ObservableUserData::ConfirmedMainDeckNo()) {
    return MainContentView::OnBackButton(preview);
  }
  const Ref<DeckView> self = this;
  return DeckEdit::SendDeckList({}, user->mainDeckNo).Select([self](bool saved) {
    if (self) self->OnViewBack.Emit();
    return saved;
  });
}

void DeckView::SetFriendDeck(int rowIndex, const DeckListItem* item) {
  if (item) {
    // The index is copied out before the rows are rewritten, so the loop does not depend on what
    // item points at. Both user fields take the same deck, as SendDeckList sends one number for
    // both. A null item only redraws.
    const int deckIndex = item->deckIndex;
    ObservableUserData::User()->mainDeckNo = deckIndex;
    ObservableUserData::User()->friendDeckNo = deckIndex;
    for (DeckListItem& row : deckListView->DataSource()) {
      row.isFriend = row.isMain = row.deckIndex == deckIndex;
    }
  }
  deckListView->UpdateItems();
}

void DeckView::OnEditDeck(int deckIndex, const DeckListItem& item) {
  Common::MainViewArgs::Instance()->DeckIndex = deckIndex;
}

// Copies the four cards and nothing else, so the cached deck keeps its icon. For a deck not in the
// cache the rows are only redrawn.
void DeckView::UpdateDeck(const structure::DeckInfo& deck) {
  if (const Ptr<structure::DeckInfo> cached = ObservableUserData::Deck().Get(deck.index)) {
    const std::array<int, 4> cards = CardsOf(deck);
    for (int slot = 0; slot < 4; ++slot) DeckEdit::SetCardAt(*cached, slot, cards[slot]);
  }
  deckListView->UpdateItems();
}

void DeckView::UpdateDeck(int deckIndex, int slot, int cardId) {
  if (const Ptr<structure::DeckInfo> cached = ObservableUserData::Deck().Get(deckIndex)) {
    // Slots 0 to 2 are taken as they are and other numbers mean the last slot: 1 stays 1, while 3,
    // 7 and -1 all go to 3.
    DeckEdit::SetCardAt(*cached, slot >= 0 && slot <= 2 ? slot : 3, cardId);
  }
  deckListView->UpdateItems();
}

void DeckView::Describe(Schema<DeckView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(deckListView).Required();
}
VARNEX_COMPONENT_AS(DeckView, "AccountDeckView");

}  // namespace varnex::Main::Account::DeckList
