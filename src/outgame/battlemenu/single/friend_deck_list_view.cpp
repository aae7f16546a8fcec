/*
 * Offers partners for a single battle, lets the player pick two and starts the battle. The rows
 * are either the decks that the server sends for the player's friends or, for some challenges, two
 * fixed support bots. The data source of FriendDeckListPanel holds the picks: a cell reports a tap
 * to FriendDeckListView, which changes the item there and then works out the buttons and the hint
 * anew in _CheckFriendDeck. StartBattle gathers the picked items into the game status and changes
 * to the game scene, so the status has to be complete by then.
 */
#include "outgame/battlemenu/single/friend_deck_list_view.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "core/text/text_extensions.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/signal_status.h"
#include "outgame/battlemenu/deck_panels.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/world/hero_manager.h"
#include "protocol/message/friend.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Single {
namespace {

using Main::CacheData::ObservableMasterData;
using Main::CacheData::ObservableUserData;
using Main::Common::MainViewArgs;
using Windows::LoadedImage;

// The battle starts with exactly this many partners, no fewer and no more.
constexpr int kPartners = 2;
// The support_type with which a challenge brings its own two bots in place of friends.
constexpr int kSupportFixed = 3;

// Total experience of a deck's four cards, used as its strength when sorting. Empty places are
// skipped, so 100, 250, none and 50 give 400, and a friend without a deck counts as 0. The item
// must be a friend's, since a bot carries no frendDeck.
int ExpSum(const FriendDeckListItem& item) {
  const auto& deck = item.frendDeck->deckInfo;
  int sum = 0;
  if (!deck) return sum;
  for (const auto& card : {deck->card1, deck->card2, deck->card3, deck->card4}) {
    if (card) sum += card->exp;
  }
  return sum;
}

// Builds a card as if a player owned it, so that bots can go through the same deck panels as
// friends. Cards carry experience and not a level, so the level is turned back into experience;
// levels below 2 need none, and the table is not asked for them.
Ptr<structure::CardInfo> BotCard(int cardId, int level) {
  return MakePtr<structure::CardInfo>(
      structure::CardInfo{.cardId = cardId,
                          .exp = level < 2 ? 0 : AcMasterDataCardExp::GetExpByLevel(cardId, level),
                          .count = 1});
}

}  // namespace

void FriendDeckListComponent::OnStart() {
  btnUse->Clicked().Subscribe(this, [this] {
    // The cell asks for the opposite of its present state but does not change its own Item. The
    // view writes the pick to the data source and refreshes the rows, which keeps the count and
    // the other buttons in step.
    if (friendDeckListView) friendDeckListView->CheckFriendDeck(Index(), !Item.selected);
  });
}

// Both kinds of partner are first brought to the same pair of hero and cards, and the lower half
// draws that pair without asking where it came from. If a bot's record is not found, the pair
// stays empty and the hero's name and picture are blank.
void FriendDeckListComponent::SetData(const FriendDeckListItem& item) {
  // A bot has no account, so the icon, the level and the prime mark are hidden for it. Each is set
  // for both kinds, because a cell may have shown the other kind before.
  imgUserIcon->Object().SetActive(!item.supportBot);
  txtUserLevel->Object().Parent()->SetActive(!item.supportBot);
  imgPrime->Object().Parent()->SetActive(false);
  Ptr<structure::HeroInfo> hero;
  std::vector<Ptr<structure::CardInfo>> cards;
  if (item.supportBot) {
    const auto bot = AcMasterDataSingleBot::GetRecordById(item.botId);
    if (bot) {
      txtUserName->SetText(bot->name_id != 0 ? bot->Name() : "");
      hero = MakePtr<structure::HeroInfo>(
          structure::HeroInfo{.heroId = bot->hero_id, .costumeNo = bot->variation_no});
      cards = {BotCard(bot->card1_id, bot->card1_lv), BotCard(bot->card2_id, bot->card2_lv),
               BotCard(bot->card3_id, bot->card3_lv), BotCard(bot->card4_id, bot->card4_lv)};
    }
  } else {
    // A friend item must carry a deck with a profile, as both are read without a check.
    // RequestFriends passes each deck through FailSafeFriendDeck before it becomes an item.
    const structure::FriendDeckInfo& deck = *item.frendDeck;
    const structure::Profile& profile = *deck.profile;
    const auto icon = AcMasterDataExItemIcon::GetRecordById(profile.iconNo);
    LoadedImage::Load(*imgUserIcon, icon ? icon->Path() : "");
    imgPrime->Object().Parent()->SetActive(profile.isPrime);
    // A player chose this name, so it goes through ApplyNgword before it is shown; a bot's name
    // comes from the master data and does not.
    txtUserName->SetText(String_Extensions::ApplyNgword(profile.name));
    // The profile holds only experience; the level is looked up from it in the account table.
    txtUserLevel->SetText(std::to_string(AcMasterDataAccount::GetLevelData(profile.exp).level));
    hero = deck.heroInfo;
    if (deck.deckInfo) {
      cards = {deck.deckInfo->card1, deck.deckInfo->card2, deck.deckInfo->card3,
               deck.deckInfo->card4};
    }
  }
  const auto heroRecord = hero ? AcMasterDataHero::GetById(hero->heroId) : nullptr;
  txtHeroName->SetText(heroRecord ? heroRecord->Name() : "");
  // The partner's hero in the costume that its deck names for it.
  LoadedImage::Load(*imgHero, heroRecord ? HeroInfoExt::WornPicture(hero) : "");
  deckCardList->SetData(cards);
  deckParamPanel->Item = Common::DeckParamItem{hero, cards};
  deckParamPanel->UpdateData();
  imgSelected->SetActive(item.selected);
  // A picked row must stay tappable when two are picked and enableToggle is false everywhere, or
  // the player could not take a pick back.
  btnUse->SetInteractable(item.enableToggle || item.selected);
  // A picked partner's button takes the pick back, and says so beside the mark.
  if (auto* label = btnUse->Object().GetComponentInChildren<UiText>()) {
    label->SetTextKey(item.selected ? "TX_MAIN_BATTLE_FRIEND_UNPICK" : "TX_MAIN_BATTLE_FRIEND_USE");
  }
  // The icon is found by its object name, and a button without one is accepted.
  if (SceneObject* plus = btnUse->Object().FindDescendant("Icon")) plus->SetActive(!item.selected);
}

void FriendDeckListComponent::Describe(Schema<FriendDeckListComponent>& schema) {
  schema.VARNEX_FIELD(txtUserName).Required();
  schema.VARNEX_FIELD(imgUserIcon).Required();
  schema.VARNEX_FIELD(imgPrime).Required();
  schema.VARNEX_FIELD(txtUserLevel).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(txtHeroName).Required();
  schema.VARNEX_FIELD(deckCardList).Required();
  schema.VARNEX_FIELD(deckParamPanel).Required();
  schema.VARNEX_FIELD(btnUse).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(friendDeckListView).Required();
}
VARNEX_COMPONENT(FriendDeckListComponent);

// Replaces the whole list inside one update, so the picks of the old items go with them.
void FriendDeckListPanel::SetData(std::vector<FriendDeckListItem> items) {
  DataSource().BeginUpdate();
  DataSource().Assign(std::move(items));
  DataSource().EndUpdate();
}

int FriendDeckListPanel::GetSelectedCount() {
  return static_cast<int>(
      std::ranges::count_if(DataSource(), [](const auto& item) { return item.selected; }));
}
VARNEX_COMPONENT(FriendDeckListPanel);

void FriendDeckListView::OnStart() {
  MainContentView::OnStart();
  btnStart->Clicked().Subscribe(this, [this] { StartBattle(); });
}

// Fetches the friends' decks and orders them by card experience, highest first, with favourites
// ahead if asked. Take a favourite with 300, another with 500 and a plain friend with 900: with
// favouritesFirst the order is 500, 300, 900, without it 900, 500, 300. The stable sort leaves
// equal decks in the order of the server's answer.
Observable<std::vector<FriendDeckListItem>> FriendDeckListView::RequestFriends(
    bool favouritesFirst) {
  return Network::WebSocket::ObservableSocket::Request(message::ReqGetFriendDeck{})
      .Select([favouritesFirst](const Ptr<message::ResGetFriendDeck>& answer) {
        std::vector<FriendDeckListItem> items;
        for (const Ptr<structure::FriendDeckInfo>& deck : answer->deckList) {
          UserEx::FailSafeFriendDeck(*deck);
          items.push_back({.frendDeck = deck});
        }
        std::ranges::stable_sort(items, [favouritesFirst](const auto& a, const auto& b) {
          // Experience decides only between two favourites or two others; a mixed pair is settled
          // by the mark alone.
          if (favouritesFirst && a.frendDeck->isFollowFavorite != b.frendDeck->isFollowFavorite) {
            return a.frendDeck->isFollowFavorite;
          }
          return ExpSum(a) > ExpSum(b);
        });
        return items;
      });
}

// The rows need levels, names, icons and card data at once when they are drawn, so the tables and
// texts are loaded before the panel is filled. The answer true comes only after the rows are in
// place.
Observable<bool> FriendDeckListView::BeforeDisplay(MainContentView* preview) {
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataAccount, AcMasterDataHero>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::HERO),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::SINGLE),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
             ObservableMasterData::Load<AcMasterDataHeroLevel, AcMasterDataHeroChallenge,
                                        AcMasterDataCard, AcMasterDataCardExp,
                                        AcMasterDataCardSkill, AcMasterDataExItemIcon>())
      .SelectMany([this](Unit) -> Observable<bool> {
        const MainViewArgs& arguments = *MainViewArgs::Instance();
        // The notice is on until enough partners are known, so it also stands while the friends'
        // answer is awaited.
        imgNotEnough->SetActive(true);
        const auto challenge = AcMasterDataSingleChallenge::GetRecordByKey(
            arguments.SingleHeroId, arguments.SingleChallengeNo);
        // The two bots come already picked, so _CheckFriendDeck counts two and opens the start
        // button at once. No friend request is sent on this path.
        if (challenge && challenge->support_type == kSupportFixed) {
          imgNotEnough->SetActive(false);
          friendDeckListPanel->SetData({{.supportBot = true,
                                         .botId = challenge->support_bot_id_1,
                                         .selected = true,
                                         .enableToggle = false},
                                        {.supportBot = true,
                                         .botId = challenge->support_bot_id_2,
                                         .selected = true,
                                         .enableToggle = false}});
          _CheckFriendDeck();
          return Observe::Return(true);
        }
        return RequestFriends(true).Select([this](std::vector<FriendDeckListItem> items) {
          imgNotEnough->SetActive(std::ssize(items) < kPartners);
          friendDeckListPanel->SetData(std::move(items));
          _CheckFriendDeck();
          return true;
        });
      });
}

// Only a return from the player search loads the list again, since friends may have changed there;
// from any other view the rows and picks stay. The null check matters because searchUserView is
// optional, and an unset one would otherwise match a null preview.
void FriendDeckListView::BeforeDisplayOnBack(MainContentView* preview) {
  if (!preview || preview != searchUserView.Get()) return;
  // Back from the player search the decks go by their cards' experience alone; only the first
  // showing puts the favourites first.
  RequestFriends(false).CatchIgnore().Subscribe(
      this, [this](std::vector<FriendDeckListItem> items) {
        imgNotEnough->SetActive(std::ssize(items) < kPartners);
        friendDeckListPanel->SetData(std::move(items));
        _CheckFriendDeck();
      });
}

void FriendDeckListView::CheckFriendDeck(int index, bool picked) {
  auto& items = friendDeckListPanel->DataSource();
  // An index outside the present list is ignored, as the list can be replaced by a shorter one.
  if (index < 0 || index >= items.Count()) return;
  items.At(index).selected = picked;
  _CheckFriendDeck();
}

// Every change of the list or of a pick must end here, since the hint, the row buttons and the
// start button all follow from the count. With one pick the hint is formatted with 2 - 1 = 1,
// unpicked rows stay open and the start is locked. With two the hint is empty, unpicked rows are
// locked and the start opens.
void FriendDeckListView::_CheckFriendDeck() {
  const int picked = friendDeckListPanel->GetSelectedCount();
  const bool ready = picked == kPartners;
  txtStartInfo->SetText(ready ? ""
                              : fmt::format(fmt::runtime(AcMasterDataText::GetText(
                                                TEXT_ID_MAIN("TX_MAIN_2_PEOPLE_CHOOSE"))),
                                            kPartners - picked));
  // Taken by reference so that the flags land in the data source; UpdateItems comes last for the
  // cells to draw the new flags.
  for (FriendDeckListItem& item : friendDeckListPanel->DataSource()) item.enableToggle = !ready;
  btnStart->SetInteractable(ready);
  friendDeckListPanel->UpdateItems();
}

// Reached only through the start button, which _CheckFriendDeck opens at exactly two picks, so
// friends gets two entries.
void FriendDeckListView::StartBattle() {
  const MainViewArgs& arguments = *MainViewArgs::Instance();
  std::vector<Ptr<structure::FriendDeckInfo>> friends;
  for (const FriendDeckListItem& item : friendDeckListPanel->DataSource()) {
    // A bot goes in as a null entry, which keeps its place and the length of the list.
    if (item.selected) friends.push_back(item.supportBot ? nullptr : item.frendDeck);
  }
  const int heroId = arguments.SingleHeroId;
  const auto hero = ObservableUserData::Hero().Get(heroId);
  const auto deck = ObservableUserData::BattleDeck(arguments.DeckIndex);
  Manager()->SetBlocking(true);
  MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  AcGameStatus& status = *AcGameStatus::Instance();
  // The status outlives a battle, so a room left from an earlier one is cleared for a battle that
  // has none.
  status.battleRoom = nullptr;
  Network::WebSocket::SignalStatus::Hide();
  status.battleMode = AcGameStatus::EBattleMode::Single;
  status.singleGame = MakePtr<AcGameStatus::SingleGame>(
      AcGameStatus::SingleGame{.heroId = heroId,
                               .costumeId = hero ? hero->costumeNo : 0,
                               .challengNo = arguments.SingleChallengeNo,
                               .deckInfo = deck,
                               .friendList = std::move(friends)});
  // The scene change comes last, when the mode and the singleGame data are already set for the
  // scene to read.
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

void FriendDeckListView::Describe(Schema<FriendDeckListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(friendDeckListPanel).Required();
  schema.VARNEX_FIELD(txtStartInfo).Required();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(imgNotEnough).Required();
  // Not required, so a scene may leave out the player search; BeforeDisplayOnBack allows for that.
  schema.VARNEX_FIELD(searchUserView);
}
VARNEX_COMPONENT(FriendDeckListView);

}  // namespace varnex::Main::Battle::Single
