/*
 * Fills the battle menu's deck list and sends the player on from the chosen deck. DeckListView has
 * the panel rebuild its items before each display; each item then fills its icon, its four cards
 * and its figures from the player's cached data. A tap stores the deck in MainViewArgs, whose
 * battle mode and host flags pick the next view. The hero and the mode must therefore be in
 * MainViewArgs before the list is shown.
 */
#include "outgame/battlemenu/deck_panels.h"

#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/card/deck_figures.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Common {
namespace {

using Account::DeckEdit::ShareOf;
using Main::CacheData::ObservableUserData;
using Main::Common::BattleViewMode;
using Main::Common::MainViewArgs;
using Windows::LoadedImage;

// The other three bars take their maximum from tunables; speed is measured against this constant,
// so a speed of 50 fills half its bar.
constexpr float kFullSpeed = 100;
constexpr const char* kDeckParamMax = "HOME_DECK_PARAM_MAX";

}  // namespace

// A null card and a card without a master record are treated alike: both pictures are cleared and
// both frames hidden. The record is looked up first because everything below depends on it.
void DeckCard::SetData(const Ptr<structure::CardInfo>& card) {
  const auto record = card ? AcMasterDataCard::GetRecordById(card->cardId) : nullptr;
  // The parents are switched, so that the frame around each number goes with it. A card with limit
  // break 0 keeps its level but shows no limit break.
  txtLimitBreak->Object().Parent()->SetActive(record && card->limitBreak > 0);
  txtLevel->Object().Parent()->SetActive(record != nullptr);
  if (!record) {
    LoadedImage::Clear(*imgCard);
    LoadedImage::Clear(*imgRarity);
    return;
  }
  LoadedImage::Load(*imgCard, record->DeckImage());
  LoadedImage::Load(*imgRarity, record->ImageRarity());
  txtLevel->SetText(std::to_string(CardLevelOf(*card).level));
  txtLimitBreak->SetText(std::to_string(card->limitBreak));
}

void DeckCard::Describe(Schema<DeckCard>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
}
VARNEX_COMPONENT(DeckCard);

void DeckCardList::SetData(std::vector<Ptr<structure::CardInfo>> cards) {
  SetDataSource(std::move(cards));
  UpdateItems();
}

// The order of the arguments is the order of the places, and a null card keeps its place.
void DeckCardList::SetData(const Ptr<structure::CardInfo>& card1,
                           const Ptr<structure::CardInfo>& card2,
                           const Ptr<structure::CardInfo>& card3,
                           const Ptr<structure::CardInfo>& card4) {
  SetData({card1, card2, card3, card4});
}
VARNEX_COMPONENT(DeckCardList);

// All five arrays share one order: attack, guard, life, speed. An entry out of order would measure
// a figure against another figure's maximum.
void ShowFigureBars(const std::array<UiImage*, 4>& minBars, const std::array<UiImage*, 4>& maxBars,
                    const DeckFigures& shown, const DeckFigures& second, const DeckFigures& full) {
  for (size_t figure = 0; figure < full.size(); ++figure) {
    minBars[figure]->SetFillAmount(ShareOf(shown[figure], full[figure]));
    maxBars[figure]->SetFillAmount(ShareOf(second[figure], full[figure]));
  }
}

// The battle menu's rule: the rows of the held cards at their levels, added up and multiplied by
// the hero's level-1 figures; cards that the player does not hold count for nothing. The bars
// measure the sums against the tunable maxima, and both bars of a figure show the same.
void DeckParamPanel::SetData(const DeckParamItem& item) {
  std::vector<AcMasterDataCard::CardParam> rows;
  for (const Ptr<structure::CardInfo>& card : item.cardList) {
    // Skipped cards add no row at all, so a deck with two usable cards sums two rows.
    if (!card || !AcMasterDataCard::GetRecordById(card->cardId)) continue;
    rows.push_back(Account::DeckEdit::ParamsAtLevel(card->cardId, CardLevelOf(*card).level));
  }
  // The figures that the battle gives the hero at its start, medals aside.
  const AcMasterDataCard::CardParam sum = CardFigures::TimesHero(
      CardFigures::SumOfCards(rows),
      AcMasterDataUtility::GetHeroParam(item.heroInfo ? item.heroInfo->heroId : 0));
  txtAttack->SetText(CardFigures::WholeText(sum.Attack));
  txtGuard->SetText(CardFigures::WholeText(sum.Defence));
  txtLife->SetText(CardFigures::WholeText(sum.Life));
  // Speed keeps two decimals, while the other three figures are shown as whole numbers.
  txtSpeed->SetText(Format("{0:0.00}", sum.MoveSpeed));
  // Both sets of bars show the same figures.
  const DeckFigures full{TunableOf({kDeckParamMax, 1}), TunableOf({kDeckParamMax, 2}),
                         TunableOf({kDeckParamMax, 3}), kFullSpeed};
  // Full holds the tunables 1 to 3 for attack, guard and life, then the fixed speed maximum, in
  // the order that ShowFigureBars expects.
  ShowFigureBars({imgAttackMin.Get(), imgGuardMin.Get(), imgLifeMin.Get(), imgSpeedMin.Get()},
                 {imgAttackMax.Get(), imgGuardMax.Get(), imgLifeMax.Get(), imgSpeedMax.Get()},
                 FiguresOf(sum), FiguresOf(sum), full);
}

void DeckParamPanel::Describe(Schema<DeckParamPanel>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(imgAttackMin).Required();
  schema.VARNEX_FIELD(imgAttackMax).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(imgGuardMin).Required();
  schema.VARNEX_FIELD(imgGuardMax).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(imgLifeMin).Required();
  schema.VARNEX_FIELD(imgLifeMax).Required();
  schema.VARNEX_FIELD(txtSpeed).Required();
  schema.VARNEX_FIELD(imgSpeedMin).Required();
  schema.VARNEX_FIELD(imgSpeedMax).Required();
}
VARNEX_COMPONENT(DeckParamPanel);

void DeckListPanelComponent::OnStart() {
  selectButton->Clicked().Subscribe(this, [this] { Choose(); });
}

// The item must carry a deck, as deckInfo is dereferenced at once.
void DeckListPanelComponent::SetData(const DeckListPanelItem& item) {
  const structure::DeckInfo& deck = *item.deckInfo;
  LoadedImage::Load(*deckIcon, AcMasterDataUtility::DeckIconPath(deck.iconNo));
  std::vector<Ptr<structure::CardInfo>> cards;
  for (const int cardId : {deck.card1, deck.card2, deck.card3, deck.card4}) {
    // Id 0 marks an empty place, which becomes a null entry and isn't dropped. With ids 7, 0, 9
    // and 4 the list is card 7, null, card 9, card 4, so card 9 stays in the third place.
    cards.push_back(cardId != 0 ? ObservableUserData::Card().Get(cardId) : nullptr);
  }
  pnlCardList->SetData(cards);
  // One missing id is enough to block the choice, even when the item itself allows it.
  selectButton->SetInteractable(item.interactable && deck.card1 != 0 && deck.card2 != 0 &&
                                deck.card3 != 0 && deck.card4 != 0);
  Ptr<structure::HeroInfo> hero = ObservableUserData::Hero().Get(item.heroId);
  // For a hero that the player doesn't hold, a record with just the id is made up. That is enough
  // for the panel, which reads only heroId from it.
  if (!hero) hero = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = item.heroId});
  // The panel gets the same card list as the card row, nulls included; it skips them itself.
  deckParam->Item = DeckParamItem{hero, cards};
  deckParam->UpdateData();
}

// Stores the deck's own index, not its row in the list, and does so before any view is shown.
void DeckListPanelComponent::Choose() {
  MainViewArgs& arguments = *MainViewArgs::Instance();
  arguments.DeckIndex = Item.deckInfo->index;
  // The views are optional links, so a mode whose view is unset stores the deck and stays on this
  // screen.
  const auto show = [](const Ref<Main::Common::MainContentView>& view) {
    if (view) view->Show();
  };
  switch (static_cast<BattleViewMode>(arguments.BattleViewMode)) {
    case BattleViewMode::SINGLE: return show(friendDeckListView);
    case BattleViewMode::CUSTOM:
      // A host goes on to choose a stage, while a guest types the number of the room to join.
      return show(arguments.CustomRoomHost ? stageListView : battleRoomIdView);
    case BattleViewMode::ARENA:
      // Without a room match, arena mode goes straight to the wait for an opponent and the host
      // flag isn't read. With one, the host opens the arena room and a guest goes to the number
      // pad.
      if (!arguments.ArenaRoomMatch) return show(waitingRankMatch);
      return show(arguments.ArenaRoomHost ? arenaRoomView : battleRoomIdView);
    default: return;
  }
}

// The five views aren't required, since this component serves several battle modes; Choose tests
// the one it needs.
void DeckListPanelComponent::Describe(Schema<DeckListPanelComponent>& schema) {
  schema.VARNEX_FIELD(deckIcon).Required();
  schema.VARNEX_FIELD(selectButton).Required();
  schema.VARNEX_FIELD(pnlCardList).Required();
  schema.VARNEX_FIELD(deckParam).Required();
  schema.VARNEX_FIELD(battleRoomIdView);
  schema.VARNEX_FIELD(arenaRoomView);
  schema.VARNEX_FIELD(waitingRankMatch);
  schema.VARNEX_FIELD(stageListView);
  schema.VARNEX_FIELD(friendDeckListView);
}
VARNEX_COMPONENT(DeckListPanelComponent);

void DeckListPanel::SetData() {
  MainViewArgs& arguments = *MainViewArgs::Instance();
  // Single mode keeps its hero in a separate argument; the other modes share HeroId.
  const int heroId = arguments.BattleViewMode == BattleViewMode::SINGLE
                         ? static_cast<int>(arguments.SingleHeroId)
                         : arguments.HeroId;
  const std::vector<Ptr<structure::DeckInfo>>& decks = ObservableUserData::Deck().List();
  std::vector<DeckListPanelItem> items;
  // The player's record is dereferenced here, so user data must be loaded before the list is
  // filled.
  const int slots = AcMasterDataAccount::DeckSlot(*ObservableUserData::User());
  // Both limits count: with 5 slots and 3 decks there are three items, and with 3 slots and 5
  // decks the last two decks are left out.
  for (int i = 0; i < slots && i < std::ssize(decks); ++i)
    items.push_back({heroId, decks[i], true});
  DataSource().BeginUpdate();
  DataSource().Assign(std::move(items));
  DataSource().EndUpdate();
}
VARNEX_COMPONENT(DeckListPanel);

Observable<bool> DeckListView::BeforeDisplay(MainContentView* preview) {
  // Filled anew at each display, before the base class goes on, so that the list follows the
  // current hero, mode and decks.
  panel->SetData();
  return MainContentView::BeforeDisplay(preview);
}

void DeckListView::Describe(Schema<DeckListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(panel).Required();
}
VARNEX_COMPONENT(DeckListView);

}  // namespace varnex::Main::Battle::Common
