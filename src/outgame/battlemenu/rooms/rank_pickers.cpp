/*
 * Fills the two pickers of a rank battle, one for the hero and one for the deck. Each view has its
 * panel build a list of items, which the panel's cells then draw. A choice travels through the
 * shared MainViewArgs: a tap on a hero stores HeroId and VariationNo there, and a tap on a deck
 * stores DeckIndex. The deck items take HeroId from there when they are built, so the hero has to
 * be set before the deck view is shown. What the player owns is read from the ObservableUserData
 * cache, into which the deck code also writes changed cards.
 */
#include "outgame/battlemenu/rooms/rank_pickers.h"

#include "data/card_level.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/battlemenu/deck_panels.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Rank {
namespace {

using Account::DeckEdit::ShareOf;
using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Main::Common::MainViewArgs;
using Windows::LoadedImage;

// Halves away from zero.
std::string Whole(float value) { return std::to_string(static_cast<int>(std::round(value))); }

std::vector<int> CardIdsOf(const structure::DeckInfo& deck) {
  return {deck.card1, deck.card2, deck.card3, deck.card4};
}

}  // namespace

void HeroListPanelComponent::OnStart() {
  selectButton->Clicked().Subscribe(this, [this] {
    if (!Item.record) return;
    const int id = Item.record->Id();
    MainViewArgs& args = *MainViewArgs::Instance();
    args.HeroId = id;
    // The battle takes the costume with the hero; another hero's costume would not fit.
    const Ptr<structure::HeroInfo> owned = ObservableUserData::Hero().Get(id);
    args.VariationNo = owned ? owned->costumeNo : 0;
    // The args are set with or without a parent list; the list is needed only to move the mark to
    // this hero.
    if (auto* list = Object().GetComponentInParent<HeroListPanel>()) list->SelectHero(id);
  });
}

void HeroListPanelComponent::SetData(const HeroListPanelItem& item) {
  const AcMasterDataHeroRecord& hero = *item.record;
  txtName->SetText(hero.Name());
  txtInfo->SetText(hero.Info());
  // A hero owned in the costume that it will wear in the battle.
  LoadedImage::Load(*imgHero, HeroInfoExt::OwnWornPicture(hero.Id()));
  LoadedImage::Load(*imgTypeIcon, AcMasterDataHero::GetTypeFileByHeroType(hero.Id()));
  selected->SetActive(item.selected);
  const AcMasterDataUtility::HeroParam figures = AcMasterDataUtility::GetHeroParam(hero.Id());
  txtAttack->SetText(Whole(figures.Attack));
  txtGuard->SetText(Whole(figures.Defence));
  txtLife->SetText(Whole(figures.Life));
  txtSpeed->SetText(Whole(figures.MoveSpeed));
  // The bars use the unrounded figures against the entries of HOME_HERO_PARAM_MAX, where speed
  // takes entry 5 rather than 4.
  imgAttack->SetFillAmount(ShareOf(figures.Attack, TunableOf({"HOME_HERO_PARAM_MAX", 1})));
  imgGuard->SetFillAmount(ShareOf(figures.Defence, TunableOf({"HOME_HERO_PARAM_MAX", 2})));
  imgLife->SetFillAmount(ShareOf(figures.Life, TunableOf({"HOME_HERO_PARAM_MAX", 3})));
  imgSpeed->SetFillAmount(ShareOf(figures.MoveSpeed, TunableOf({"HOME_HERO_PARAM_MAX", 5})));
  const bool owned = ObservableUserData::Hero().Get(hero.Id()) != nullptr;
  // Ownership alone decides this; item.interactable, which the panel sets to true for every hero,
  // is not read here.
  selectButton->SetInteractable(owned);
  imgLocked->SetActive(!owned);
}

void HeroListPanelComponent::Describe(Schema<HeroListPanelComponent>& schema) {
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtInfo).Required();
  schema.VARNEX_FIELD(selectButton).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(imgTypeIcon).Required();
  schema.VARNEX_FIELD(selected).Required();
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(txtSpeed).Required();
  schema.VARNEX_FIELD(imgAttack).Required();
  schema.VARNEX_FIELD(imgGuard).Required();
  schema.VARNEX_FIELD(imgLife).Required();
  schema.VARNEX_FIELD(imgSpeed).Required();
  schema.VARNEX_FIELD(imgLocked).Required();
}

void HeroListPanel::SetData() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  heroId = user ? user->mainHeroId : 0;
  // The items are made only after the tables have loaded. The callback reads the heroId member at
  // that point, so a hero picked while the load runs gets the mark instead of the user's main
  // hero.
  ObservableMasterData::Load<AcMasterDataHero, AcMasterDataHeroLevel, AcMasterDataAll>().Subscribe(
      this, [this](Unit) {
        ItemList<HeroListPanelItem>& items = DataSource();
        items.BeginUpdate();
        items.Clear();
        for (const auto& hero : AcMasterDataHero::GetRecordList()) {
          items.Add({.record = hero, .selected = hero->Id() == heroId, .interactable = true});
        }
        items.EndUpdate();
      });
}

void HeroListPanel::SelectHero(int id) {
  heroId = id;
  MainViewArgs::Instance()->HeroId = id;
  // The flags are rewritten in the items as they stand, without a rebuild, so UpdateItems has to
  // follow for the cells to show them.
  for (HeroListPanelItem& item : DataSource()) item.selected = item.record->Id() == id;
  UpdateItems();
}
VARNEX_COMPONENT_AS(HeroListPanel, "RankHeroListPanel");
VARNEX_COMPONENT_AS(HeroListPanelComponent, "RankHeroListPanelComponent");

Observable<bool> HeroListView::BeforeDisplay(MainContentView* preview) {
  panel->SetData();
  return MainContentView::BeforeDisplay(preview);
}

void HeroListView::Describe(Schema<HeroListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(panel).Required();
}
VARNEX_COMPONENT_AS(HeroListView, "RankHeroListView");

// An empty place, which the deck cache lets through only before the card table is loaded, shows
// the placeholder card.
void DeckCard::SetData(const int& cardId) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  if (!card) {
    LoadedImage::Load(*imgCard, AcMasterDataCard::GetFileById(0));
    imgStar->Object().SetActive(false);
    txtLevel->Object().SetActive(false);
    imgLevel->SetFillAmount(0);
    return;
  }
  // A cell can be given a card after an empty place, so what the branch above hid has to be shown
  // again.
  imgStar->Object().SetActive(true);
  txtLevel->Object().SetActive(true);
  // A card that the user does not own is shown as a single copy without experience; the CardInfo
  // made for it stays local and is not added to the cache.
  Ptr<structure::CardInfo> info = ObservableUserData::Card().Get(cardId);
  if (!info) {
    info =
        MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = cardId, .exp = 0, .count = 1});
  }
  const CardLevelData level = CardLevelOf(*info);
  LoadedImage::Load(*imgCard, card->DeckImage());
  LoadedImage::Load(*imgStar, card->ImageRarity());
  txtLevel->SetText(Format("Lv {0,2}/{1,2}", level.level, level.limitLevel));
  imgLevel->SetFillAmount(
      ShareOf(static_cast<float>(level.level), static_cast<float>(level.limitLevel)));
}

void DeckCard::Describe(Schema<DeckCard>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgStar).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(imgLevel).Required();
}
VARNEX_COMPONENT_AS(DeckCard, "RankDeckCard");

void DeckCardList::SetData(int deckSlot) {
  const auto& decks = ObservableUserData::Deck().List();
  // The slot is a position in the cached list, while the caller passes a deck's index, so the
  // decks have to lie in index order. A slot out of range leaves the cards shown before. ssize
  // keeps the comparison signed.
  if (deckSlot < 0 || deckSlot >= std::ssize(decks)) return;
  SetDataSource(CardIdsOf(*decks[deckSlot]));
  UpdateItems();
}
VARNEX_COMPONENT_AS(DeckCardList, "RankDeckCardList");

void DeckParamPanel::SetData(const DeckParamItem& item) {
  const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(item.deckIndex);
  // A deck that the cache lacks gives no cards, so the hero's bare figures are shown and all three
  // sets are equal.
  SetData(deck ? CardIdsOf(*deck) : std::vector<int>{});
}

// The rank deck list's own rule, unlike the other deck panels': the hero's level-1 figures times
// every card's row at level 1, shown as numbers and by both bars, against the same product with
// every card at the top level, which makes a full bar.
void DeckParamPanel::SetData(const std::vector<int>& cardIds) {
  // Sets 0 and 1 hold the level-1 product, for the text and the two bars, and set 2 the top-level
  // one, for the full bar. For an unknown hero all of them stay 0, whatever the cards multiply
  // them by.
  std::array<AcMasterDataUtility::HeroParam, 3> sets{};
  if (AcMasterDataHero::GetById(Item.heroId)) {
    sets.fill(AcMasterDataUtility::GetHeroParam(Item.heroId));
  }
  const int topLevel = AcMasterDataAll::GetCardLevelMax();
  for (const int cardId : cardIds) {
    // A card that the table lacks, as for an empty place, is passed over, which comes to the same
    // as a factor of 1.
    if (!AcMasterDataCard::GetRecordById(cardId)) continue;
    const AcMasterDataCard::CardParam first = Account::DeckEdit::ParamsAtLevel(cardId, 1);
    const AcMasterDataCard::CardParam top = Account::DeckEdit::ParamsAtLevel(cardId, topLevel);
    // Take a hero with attack 100 and two cards with 1.1 and 1.2 at level 1, and 1.5 and 2 at the
    // top level. Sets 0 and 1 go to 110 and then 132, set 2 to 150 and then 300, so the bars show
    // 132 against 300.
    for (AcMasterDataUtility::HeroParam* set : {&sets[0], &sets[1]}) {
      set->Attack *= first.Attack;
      set->Defence *= first.Defence;
      set->Life *= first.Life;
      set->MoveSpeed *= first.MoveSpeed;
    }
    sets[2].Attack *= top.Attack;
    sets[2].Defence *= top.Defence;
    sets[2].Life *= top.Life;
    sets[2].MoveSpeed *= top.MoveSpeed;
  }
  const AcMasterDataUtility::HeroParam& shown = sets[0];
  attack->SetText(Format("{0:0}", shown.Attack));
  guard->SetText(Format("{0:0}", shown.Defence));
  life->SetText(Format("{0:0}", shown.Life));
  // Speed keeps two decimals here, where the hero list rounds it to a whole number.
  speed->SetText(Format("{0:0.00}", shown.MoveSpeed));
  Common::ShowFigureBars(
      {imgAttackMin.Get(), imgGuardMin.Get(), imgLifeMin.Get(), imgSpeedMin.Get()},
      {imgAttackMax.Get(), imgGuardMax.Get(), imgLifeMax.Get(), imgSpeedMax.Get()},
      Common::FiguresOf(sets[0]), Common::FiguresOf(sets[1]), Common::FiguresOf(sets[2]));
}

void DeckParamPanel::Describe(Schema<DeckParamPanel>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(attack).Required();
  schema.VARNEX_FIELD(imgAttackMin).Required();
  schema.VARNEX_FIELD(imgAttackMax).Required();
  schema.VARNEX_FIELD(guard).Required();
  schema.VARNEX_FIELD(imgGuardMin).Required();
  schema.VARNEX_FIELD(imgGuardMax).Required();
  schema.VARNEX_FIELD(life).Required();
  schema.VARNEX_FIELD(imgLifeMin).Required();
  schema.VARNEX_FIELD(imgLifeMax).Required();
  schema.VARNEX_FIELD(speed).Required();
  schema.VARNEX_FIELD(imgSpeedMin).Required();
  schema.VARNEX_FIELD(imgSpeedMax).Required();
}
VARNEX_COMPONENT_AS(DeckParamPanel, "RankDeckParamPanel");

void DeckListPanelComponent::OnStart() {
  selectButton->Clicked().Subscribe(this, [this] {
    // DeckIndex is written before the event goes out, because a listener that calls SelectDeck has
    // it read from the args.
    MainViewArgs::Instance()->DeckIndex = Item.deckInfo->index;
    OnSelectDeck.Emit();
  });
  editDeckButton->Clicked().Subscribe(this, [this] {
    MainViewArgs::Instance()->DeckIndex = Item.deckInfo->index;
    OnEditDeck.Emit();
  });
}

void DeckListPanelComponent::SetData(const DeckListPanelItem& item) {
  const structure::DeckInfo& deck = *item.deckInfo;
  deckName->SetText("DECK " + std::to_string(deck.index + 1));
  pnlCardList->SetData(deck.index);
  const std::vector<int> cards = CardIdsOf(deck);
  // One empty place, as in 12, 7, 0, 31, bars the deck from selection. The edit button is not
  // touched, so the deck can still be completed.
  selectButton->SetInteractable(item.interactable &&
                                std::ranges::none_of(cards, [](int id) { return id == 0; }));
  selected->SetActive(item.selected);
  // Item is set first because the figures take the hero from the panel's Item, not from the
  // argument of SetData.
  deckParam->Item = {.heroId = item.heroId, .deckIndex = deck.index};
  deckParam->SetData(deckParam->Item);
}

void DeckListPanelComponent::Describe(Schema<DeckListPanelComponent>& schema) {
  schema.VARNEX_FIELD(deckName).Required();
  schema.VARNEX_FIELD(selectButton).Required();
  schema.VARNEX_FIELD(pnlCardList).Required();
  schema.VARNEX_FIELD(selected).Required();
  schema.VARNEX_FIELD(editDeckButton).Required();
  schema.VARNEX_FIELD(deckParam).Required();
  schema.VARNEX_FIELD(OnSelectDeck);
  schema.VARNEX_FIELD(OnEditDeck);
}
VARNEX_COMPONENT_AS(DeckListPanelComponent, "RankDeckListPanelComponent");

void DeckListPanel::SetData() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  ItemList<DeckListPanelItem>& items = DataSource();
  items.BeginUpdate();
  items.Clear();
  for (const Ptr<structure::DeckInfo>& deck : ObservableUserData::Deck().List()) {
    // The item points to the cache's own deck, so UpdateData changes the cache too, and
    // DeckListView::UpdateDeck reaches the items. The mark starts on the user's friendDeckNo;
    // SelectDeck later moves it to DeckIndex.
    items.Add({.heroId = MainViewArgs::Instance()->HeroId,
               .deckInfo = deck,
               .selected = user && deck->index == user->friendDeckNo});
  }
  items.EndUpdate();
}

void DeckListPanel::SelectDeck() {
  for (DeckListPanelItem& item : DataSource()) {
    item.selected = item.deckInfo->index == MainViewArgs::Instance()->DeckIndex;
  }
  UpdateItems();
}

void DeckListPanel::UpdateData(const structure::DeckInfo& deck) {
  for (DeckListPanelItem& item : DataSource()) {
    if (item.deckInfo->index != deck.index) continue;
    item.deckInfo->card1 = deck.card1;
    item.deckInfo->card2 = deck.card2;
    item.deckInfo->card3 = deck.card3;
    item.deckInfo->card4 = deck.card4;
  }
  UpdateItems();
}
VARNEX_COMPONENT_AS(DeckListPanel, "RankDeckListPanel");

Observable<bool> DeckListView::BeforeDisplay(MainContentView* preview) {
  Build();
  return MainContentView::BeforeDisplay(preview);
}

// The list is built again on the way back, because the args or the decks may have changed under
// the view in front.
void DeckListView::BeforeDisplayOnBack(MainContentView* preview) { Build(); }

void DeckListView::Build() {
  // The panel waits for the text group, while the hero's name below is set without waiting for it.
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN).Subscribe(this, [this](Unit) {
    panel->SetData();
  });
  if (!txtHero) return;
  const auto hero = AcMasterDataHero::GetById(MainViewArgs::Instance()->HeroId);
  txtHero->SetText(hero ? hero->Name() : "");
}

void DeckListView::UpdateDeck(const structure::DeckInfo& deck) {
  const auto& decks = ObservableUserData::Deck().List();
  // The index serves as a position in the list, as in DeckCardList. One out of range changes no
  // deck, but the panel is still redrawn.
  if (deck.index >= 0 && deck.index < std::ssize(decks)) {
    structure::DeckInfo& cached = *decks[deck.index];
    cached.card1 = deck.card1;
    cached.card2 = deck.card2;
    cached.card3 = deck.card3;
    cached.card4 = deck.card4;
  }
  panel->UpdateItems();
}

void DeckListView::Describe(Schema<DeckListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(panel).Required();
  // Not required, which is why Build tests txtHero before using it.
  schema.VARNEX_FIELD(txtHero);
}
VARNEX_COMPONENT_AS(DeckListView, "RankDeckListView");

}  // namespace varnex::Main::Battle::Rank
