/*
 * Runs a screen that switches between card gachas and hero gachas. BeforeDisplay waits for
 * ObservableLoadGachaData and then calls UpdateView, which fills the page chosen by
 * IsCardGachaView and both ticket lists and ends in SetGachaBadge. That method works out which
 * gachas can be drawn now and lights a badge for ids not yet seen; DelGachaBadge, run when the
 * view goes inactive, puts the badges out and may store those ids as seen. The remaining methods
 * request a draw or a card exchange and put the exchange's answer into the user caches.
 */
#include "outgame/draw/menu_list_view.h"

#include "app/game_status.h"
#include "app/save/save.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "outgame/draw/card_gacha_list.h"
#include "outgame/draw/hero_gacha_list.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "protocol/message/card.h"
#include "protocol/message/gacha.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using namespace MASTER_GACHA_ID;

namespace {

// DelGachaBadge looks for this entry among the tutorials and saves nothing as seen until it is
// there.
constexpr int kHomeTutorialEnd = 3000;

std::optional<DateTime> LastPlay(const auto& state) {
  return state ? std::optional(ServerDateTime::FromUnixTime(state->last_play_date)) : std::nullopt;
}

// Serves card and hero gachas alike. A gacha without a state is judged as having no last play and
// 0 draws.
template <class Record, class State>
bool PassesTypeRule(const Record& gacha, const State& state, DateTime now) {
  return GachaRules::IsPlayable(gacha.type, gacha.type_param1, LastPlay(state),
                                state ? state->total_count : 0, now);
}

// Ids that have only gone away do not count: now {1, 4} against seen {1, 2} is true because of 4,
// while now {1} is false.
bool HasNew(const std::vector<int>& now, const std::vector<int>& seen) {
  return std::ranges::any_of(now,
                             [&](int id) { return std::ranges::find(seen, id) == seen.end(); });
}

// Sorting comes first because std::unique drops only neighbouring duplicates: {7, 3, 7} becomes
// {3, 7, 7} and then {3, 7}.
std::vector<int> DistinctSorted(std::vector<int> ids) {
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// Saves the gachas playable now as seen, when they differ from those seen before.
void MarkSeen(std::optional<std::vector<int>>& seen, const std::vector<int>& now, ESaveId key) {
  // DelGachaBadge can run before SetGachaBadge has read the saved ids, so they are fetched here if
  // still absent.
  if (!seen) seen = AcSave::LoadHomeValues<int>(key);
  // Another order or a repeated id causes no write. The list is replaced, not added to: seen {1,
  // 2} and now {2, 3} leave {2, 3}, so 1 counts as new if it becomes playable again.
  if (DistinctSorted(now) != DistinctSorted(*seen)) AcSave::SaveHomeValues(key, now);
  *seen = now;
}

// The scroll view that holds a list, or the list itself.
SceneObject& ScrollAreaOf(const Component& list) {
  auto* scroll = list.Object().GetComponentInParent<UiScrollView>();
  return scroll ? scroll->Object() : list.Object();
}

// Brings a list back to its first row, wherever it was left, such as where a tour scrolled it.
void ScrollToStart(const Component& list) {
  if (auto* scroll = list.Object().GetComponentInParent<UiScrollView>()) {
    // Stopped first, so that a scroll still running does not carry the list away from its start.
    scroll->StopMovement();
    scroll->SetOffset(0);
  }
}

// The window gets its own copy and the caller's list is emptied, so the same rewards are not shown
// twice. Callers test for an empty list themselves.
void OpenRewards(std::vector<int>& rewards) {
  Windows::WindowsManager::Instance()->Show<Windows::SimpleRewardGet>(
      Windows::SimpleRewardGetItem::Create(std::vector<int>(rewards), true));
  rewards.clear();
}

}  // namespace

void MenuListView::OnStart() {
  BasePlayGachaView::OnStart();
  btnCardGacha->Clicked().Subscribe(this, [this] {
    IsCardGachaView = true;
    UpdateView();
  });
  btnHeroGacha->Clicked().Subscribe(this, [this] {
    IsCardGachaView = false;
    UpdateView();
  });
  btnShopView->Clicked().Subscribe(this, [this] { shopView.Emit(); });
  // The flag is cleared before the shop opens, so the next completion does not open it again.
  OnViewComplate.Subscribe(this, [this] {
    if (IsShowShopView && viewShop) {
      IsShowShopView = false;
      viewShop->Show();
    }
  });
  // Off until SetGachaBadge finds something new, as that method only switches badges on.
  imgCardGachaBadge->SetActive(false);
  imgHeroGachaBadge->SetActive(false);
}

Observable<> MenuListView::LoadData() {
  using enum TEXT_GROUP_INDEX;
  LcAssetBundleLoaderEx::Instance().SetDirty(false);
  // All loads are gathered in one list, and the result comes when they are all done, so
  // subscribers can read tables, texts and user caches together.
  std::vector<Observable<>> loads{ObservableMasterData::Load<
      AcMasterDataCardGacha, AcMasterDataCardGachaPrice, AcMasterDataCardGachaTable,
      AcMasterDataHeroGacha, AcMasterDataHeroGachaPrice, AcMasterDataHeroGachaTable,
      AcMasterDataHero, AcMasterDataHeroVariation, AcMasterDataTicket, AcMasterDataReward>()};
  for (const TEXT_GROUP_INDEX group : {GACHATEXT, GACHA, REWARD, MAIN, HERO}) {
    loads.push_back(ObservableMasterData::LoadText(group));
  }
  loads.push_back(ObservableUserData::GetTicket(true));
  loads.push_back(ObservableUserData::GetCard(true));
  loads.push_back(ObservableUserData::GetCardGacha(true));
  loads.push_back(ObservableUserData::GetHeroGacha(true));
  loads.push_back(ObservableUserData::GetUserMedal(true));
  return Observe::WhenAllDone(loads);
}

Observable<> MenuListView::ObservableLoadGachaData() {
  const Ref<MenuListView> self(this);
  return Observe::Defer([self]() -> Observable<> {
    // The flags are cleared in separate statements: joined by ||, the second would stay set
    // whenever the first was true, and a later visit would skip its reload. Being deferred, this
    // happens on subscription.
    const bool fromBack = std::exchange(self->fromBackButton, false);
    const bool fromChild = std::exchange(self->LeftToChildView, false);
    // The reload is skipped once after a way back, but not the question whether the data is
    // current: gems bought or given meanwhile would show as before, and a draw be refused.
    if (fromBack || fromChild) {
      return ObservableSocket::Request(message::ReqGetServerStatus{}).AsUnit();
    }
    return Observe::WhenAllDone(self->LoadData(),
                                ObservableSocket::Request(message::ReqGetServerStatus{}).AsUnit())
        .SelectMany([self](Unit) -> Observable<> {
          self->availableCardGachaList =
              AcMasterDataCardGacha::GetEnableRecordList(ObservableUserData::TotalCardGachaDraws);
          // The day's exchange cards are requested only when a gacha of the selection type is
          // enabled; otherwise LineUpItems stays as it was.
          const bool hasExchange = std::ranges::any_of(
              self->availableCardGachaList,
              [](const auto& gacha) { return gacha->type == GACHA_TYPE_SELECTION; });
          return hasExchange ? self->ObservableGetDailyExchangeCard() : Observe::Return(kUnit);
        });
  });
}

// A way back comes through BeforeDisplayOnBack, so this is a new visit, which shows both pages
// from their first rows; only the return from a card picture opened on the list keeps its place.
Observable<bool> MenuListView::BeforeDisplay(MainContentView*) {
  const Ref<MenuListView> self(this);
  // Read now, because the deferred load clears LeftToChildView before the step below runs.
  const bool afresh = !LeftToChildView;
  return ObservableLoadGachaData()
      .Select([self, afresh](Unit) {
        if (afresh) {
          ScrollToStart(*self->cardGachaList);
          ScrollToStart(*self->heroGachaList);
        }
        // Waiting rewards take the place of the reminder, so only one of the two is opened here.
        // Neither holds up the page.
        if (temprewardids().empty()) {
          Windows::PrimeReminder::CheckAndOpenAsObservable().CatchIgnore().Subscribe(self.Get());
        } else {
          OpenRewards(temprewardids());
        }
        self->UpdateView();
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void MenuListView::BeforeDisplayOnBack(MainContentView*) {
  // Makes the next ObservableLoadGachaData skip its reload, as this method starts a full load
  // itself.
  fromBackButton = true;
  // A change on the server while the tab was left meets the data-changed notice here too.
  ObservableSocket::Request(message::ReqGetServerStatus{}).CatchIgnore().Subscribe(this);
  // Nothing waits for this load; the page keeps its old contents until UpdateView runs.
  LoadData().CatchIgnore().Subscribe(this, [this](Unit) { UpdateView(); });
  ShowWaitingRewards();
}

void MenuListView::ShowWaitingRewards() {
  if (!temprewardids().empty()) OpenRewards(temprewardids());
}

// Leaving the view counts as having looked at the gachas; becoming active needs nothing here.
void MenuListView::OnActive(bool active) {
  if (!active) DelGachaBadge();
}

// Only the list in view gets new data; the other is filled when its button is clicked, which comes
// back here.
void MenuListView::UpdateView() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (user) {
    txtMoneyCharge->SetText(std::to_string(user->moneyCharge));
    txtMoneyFree->SetText(std::to_string(user->moneyFree));
    txtHeroTicketNum->SetText(std::to_string(user->ticketHeroGacha));
  }
  btnCardGacha->SetInteractable(!IsCardGachaView);
  btnHeroGacha->SetInteractable(IsCardGachaView);
  if (IsCardGachaView) {
    cardGachaList->SetData();
  } else {
    heroGachaList->SetData();
  }
  // Both lists are switched on before they are filled, so one hidden by an earlier empty result is
  // active while its rows are built, and then switched off again if nothing is held.
  cardTicketList->Object().SetActive(true);
  ticketList->Object().SetActive(true);
  cardTicketList->Object().SetActive(!cardTicketList->SetData(false));
  ticketList->Object().SetActive(!ticketList->SetData(true));
  // Reads the flag set on the line above, so it has to stay below it.
  if (heroTicketTotal) heroTicketTotal->SetActive(!ticketList->Object().IsActiveSelf());
  ScrollAreaOf(*cardGachaList).SetActive(IsCardGachaView);
  imgSelectedCard->SetActive(IsCardGachaView);
  ScrollAreaOf(*heroGachaList).SetActive(!IsCardGachaView);
  imgSelectedHero->SetActive(!IsCardGachaView);
  SetGachaBadge();
}

// The callback must not call UpdateView, which ends by calling this method, or one load would
// follow another without end.
void MenuListView::SetGachaBadge() {
  LoadData().CatchIgnore().Subscribe(this, [this](Unit) {
    if (!playableCardGachaIds) {
      playableCardGachaIds = AcSave::LoadHomeValues<int>(ESaveId::HomePlayableCardGachaIds);
    }
    if (!playableHeroGachaIds) {
      playableHeroGachaIds = AcSave::LoadHomeValues<int>(ESaveId::HomePlayableHeroGachaIds);
    }
    // The two methods below append, so the lists are emptied on each run. They stay filled
    // afterwards for DelGachaBadge to store.
    newPlayableCardGachaIds.clear();
    newPlayableHeroGachaIds.clear();
    const DateTime now = ServerDateTime::Now();
    const Ptr<structure::User>& user = ObservableUserData::User();
    const int rank = user ? static_cast<int>(user->mostBattleRank) : 0;
    AddNewCardGachas(rank, now);
    // Finding nothing new changes nothing: a badge already lit stays until DelGachaBadge.
    if (HasNew(newPlayableCardGachaIds, *playableCardGachaIds)) {
      if (FooterMenu::IsValid()) FooterMenu::Instance()->SetActiveBadgeCardGacha(true);
      imgCardGachaBadge->SetActive(true);
    }
    AddNewHeroGachas(rank, now);
    if (HasNew(newPlayableHeroGachaIds, *playableHeroGachaIds)) {
      if (FooterMenu::IsValid()) FooterMenu::Instance()->SetActiveBadgeHeroGacha(true);
      imgHeroGachaBadge->SetActive(true);
    }
  });
}

// Collects the card gachas that the first price button could draw from now; the second button is
// not considered.
void MenuListView::AddNewCardGachas(int rank, DateTime now) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  for (const auto& gacha :
       AcMasterDataCardGacha::GetEnableRecordList(ObservableUserData::TotalCardGachaDraws)) {
    if (!PassesTypeRule(*gacha, ObservableUserData::CardGacha().Get(gacha->id), now)) continue;
    const auto price = AcMasterDataCardGachaPrice::GetRecord(gacha->id, rank);
    if (!price) continue;
    // With a count below 1 there is no first button to pay for, and the gacha is taken without a
    // look at the money.
    if (price->button1_count >= 1) {
      const int cost = price->button1_price;
      // Other currencies cannot pay here. At a price of 300, a Money of 300 is enough and 299 is
      // not.
      const bool canPay = (gacha->currency == GACHA_MB_FREE) ||
                          (gacha->currency == GACHA_MB_PAID && UserEx::Money(user, true) >= cost) ||
                          (gacha->currency == GACHA_MB_NORMAL && UserEx::Money(user) >= cost);
      if (!canPay) continue;
    }
    newPlayableCardGachaIds.push_back(gacha->id);
  }
}

// Repeats the filters of the hero GachaList, so that no badge is lit for a gacha without a cell; a
// change to one belongs in the other too. It then adds the type rule, the price and the hero
// condition.
void MenuListView::AddNewHeroGachas(int rank, DateTime now) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  for (const auto& gacha : AcMasterDataHeroGacha::GetRecordList()) {
    if (!gacha->IsOnSale()) continue;
    const Ptr<structure::HeroGacha> state = ObservableUserData::HeroGacha().Get(gacha->id);
    if (state && gacha->type == GACHA_TYPE_COUNT && state->total_count >= gacha->type_param1) {
      continue;
    }
    if (AcMasterDataHeroGachaTable::FindPattern(gacha->id) == 0) continue;
    if (!PassesTypeRule(*gacha, state, now)) continue;
    bool canPay = true;
    if (const auto price = AcMasterDataHeroGachaPrice::GetRecord(gacha->id, rank)) {
      const Ptr<structure::TicketInfo> ticket = ObservableUserData::Ticket().Get(price->ticket_id);
      switch (gacha->currency) {
        case GACHA_MB_NORMAL: canPay = UserEx::Money(user) >= price->price; break;
        case GACHA_MB_PAID: canPay = UserEx::Money(user, true) >= price->price; break;
        case GACHA_MB_HEROTICKET:
        case GACHA_MB_CARDTICKET:
          // No ticket record counts as holding none, which is enough only for a price of 0 or
          // less.
          canPay = ticket ? ticket->count >= price->price : price->price <= 0;
          break;
        case GACHA_MB_FREE: canPay = true; break;
        default: canPay = false;
      }
    }
    const bool needsHero = gacha->condition == GACHA_CONDITION_HERO && gacha->condition_param1 >= 1;
    // Applied after the price, so a missing hero rules the gacha out however much the player
    // holds.
    if (needsHero && !ObservableUserData::Hero().Get(gacha->condition_param1)) canPay = false;
    if (canPay) newPlayableHeroGachaIds.push_back(gacha->id);
  }
}

// Until the home's tours are over nothing counts as seen, so that what the player has not drawn yet
// is marked again afterwards; but the badges go all the same, or one that a tour's own free draw
// lit would stay once that draw is made and nothing else can be drawn.
void MenuListView::DelGachaBadge() {
  if (std::ranges::count(AcGameStatus::Instance()->tutorials, kHomeTutorialEnd) != 0) {
    MarkSeen(playableCardGachaIds, newPlayableCardGachaIds, ESaveId::HomePlayableCardGachaIds);
    MarkSeen(playableHeroGachaIds, newPlayableHeroGachaIds, ESaveId::HomePlayableHeroGachaIds);
  }
  if (FooterMenu::IsValid()) {
    FooterMenu::Instance()->SetActiveBadgeCardGacha(false);
    FooterMenu::Instance()->SetActiveBadgeHeroGacha(false);
  }
  imgCardGachaBadge->SetActive(false);
  imgHeroGachaBadge->SetActive(false);
}

// The user must be loaded already, since the rank picks the price row. That row supplies both the
// number of draws and the cost, so the two match; without a row nothing is requested.
void MenuListView::PlayCardGacha(int gachaId, int pattern, bool isType1) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  const auto price =
      AcMasterDataCardGachaPrice::GetRecord(gachaId, static_cast<int>(user->mostBattleRank));
  if (!price) return;
  PlayCardGacha(
      message::ReqPlayCardGacha{.gachaId = gachaId,
                                .pattern = pattern,
                                .playNum = isType1 ? price->button1_count : price->button2_count,
                                .cost = isType1 ? price->button1_price : price->button2_price});
}

Observable<> MenuListView::ObservableGetDailyExchangeCard() {
  const Ref<MenuListView> self(this);
  // Emptied before the request, so a failed one leaves no cards from an earlier answer.
  LineUpItems.clear();
  return ObservableSocket::Request(message::ReqGetDailyExchangeCard{})
      .Select([self](const Ptr<message::ResGetDailyExchangeCard>& answer) {
        // The view may be gone by the time the answer comes.
        if (!self) return kUnit;
        for (const int cardId : answer->cardId) {
          // Cards {5, 8} with 8 already exchanged give {5: false, 8: true}.
          const bool taken =
              std::ranges::find(answer->exchangedCardId, cardId) != answer->exchangedCardId.end();
          self->LineUpItems.emplace(cardId, taken);
        }
        return kUnit;
      });
}

namespace {

// Keeps the record from before for the result screen; a card not held before is new.
void TakeExchangedCard(const Ptr<structure::CardInfo>& card) {
  // Has to be looked up before Put, or the card would be found every time and never count as new.
  const Ptr<structure::CardInfo> before = ObservableUserData::Card().Get(card->cardId);
  // A copy keeps the old values apart from the cached record, whatever happens to that later.
  Common::MainViewArgs::Instance()->BeforeExchange =
      before ? MakePtr<structure::CardInfo>(*before) : nullptr;
  ObservableUserData::Card().Put(card);
  if (before) return;
  ObservableUserData::DeckNewCardIdList().push_back(card->cardId);
  AcSave::SaveHomeNewCardId(ObservableUserData::DeckNewCardIdList());
}

}  // namespace

// Brings the caches up to date before the answer reaches the subscriber, who can then read card,
// experience and tickets from them.
Observable<Ptr<message::ResExchangeCard>> MenuListView::ObservableRequestExchange(int cardId) {
  return ObservableSocket::Request(message::ReqExchangeCard{.cardId = cardId})
      .Select([](const Ptr<message::ResExchangeCard>& answer) {
        if (answer->forUpdate) TakeExchangedCard(answer->forUpdate);
        // The answer carries the total, so it replaces the old value and is not added to it.
        ObservableUserData::User()->battleExp = answer->totalBattleExp;
        if (answer->ticketInfo) ObservableUserData::Ticket().Put(answer->ticketInfo);
        AddMedalRewards(answer->userMedalInfo);
        return answer;
      });
}

void MenuListView::Describe(Schema<MenuListView>& schema) {
  schema.Extends<BasePlayGachaView>();
  schema.VARNEX_FIELD(txtMoneyCharge).Required();
  schema.VARNEX_FIELD(txtMoneyFree).Required();
  schema.VARNEX_FIELD(txtHeroTicketNum).Required();
  // May be absent from the layout, as may viewShop; the code tests both before use.
  schema.VARNEX_FIELD(heroTicketTotal);
  schema.VARNEX_FIELD(btnCardGacha).Required();
  schema.VARNEX_FIELD(btnHeroGacha).Required();
  schema.VARNEX_FIELD(btnShopView).Required();
  schema.VARNEX_FIELD(shopView);
  schema.VARNEX_FIELD(imgSelectedCard).Required();
  schema.VARNEX_FIELD(imgSelectedHero).Required();
  schema.VARNEX_FIELD(imgCardGachaBadge).Required();
  schema.VARNEX_FIELD(imgHeroGachaBadge).Required();
  schema.VARNEX_FIELD(cardGachaList).Required();
  schema.VARNEX_FIELD(cardTicketList).Required();
  schema.VARNEX_FIELD(ticketList).Required();
  schema.VARNEX_FIELD(heroGachaList).Required();
  schema.VARNEX_FIELD(viewShop);
}
// Registered under a name of its own, as CardGacha and HeroGacha each have a MenuListView too.
VARNEX_COMPONENT_AS(MenuListView, "GachaMenuListView");

}  // namespace varnex::Main::Vavuze
