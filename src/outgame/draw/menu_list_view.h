#pragma once

#include <map>

#include "masterdata/gacha/card_gacha_tables.h"
#include "outgame/draw/base_play_gacha_view.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Vavuze {

namespace CardGacha {
class GachaList;
}  // namespace CardGacha
namespace HeroGacha {
class GachaList;
class TicketList;
}  // namespace HeroGacha

// The top view of the Draw tab: the card gachas or the hero gachas, the money and tickets held,
// and the way to the shop. Keeps the badges of new gachas.
class MenuListView final : public BasePlayGachaView {
 public:
  static void Describe(Schema<MenuListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void OnActive(bool active) override;
  void OnStart() override;

  // Every table, text and cache that the two pages show.
  Observable<> LoadData();
  Observable<> ObservableLoadGachaData();
  void UpdateView();
  void SetGachaBadge() override;
  void DelGachaBadge();
  // From a cell's price buttons: button 1 or button 2.
  void PlayCardGacha(int gachaId, int pattern, bool isType1);
  using BasePlayGachaView::PlayCardGacha;

  // Today's exchange: card id to whether it has been taken.
  Observable<> ObservableGetDailyExchangeCard();
  // An answer without the card's record leaves the card cache as it was.
  static Observable<Ptr<message::ResExchangeCard>> ObservableRequestExchange(int cardId);
  bool LeftToChildView = false;
  std::map<int, bool> LineUpItems;

  Event<> shopView;

 private:
  void ShowWaitingRewards();
  void AddNewCardGachas(int mostBattleRank, DateTime now);
  void AddNewHeroGachas(int mostBattleRank, DateTime now);

  Ref<UiText> txtMoneyCharge;
  Ref<UiText> txtMoneyFree;
  Ref<UiText> txtHeroTicketNum;
  // What holds txtHeroTicketNum. Hidden while the hero ticket list shows the same tickets by kind.
  Ref<SceneObject> heroTicketTotal;
  Ref<UiButton> btnCardGacha;
  Ref<UiButton> btnHeroGacha;
  Ref<UiButton> btnShopView;
  Ref<SceneObject> imgSelectedCard;
  Ref<SceneObject> imgSelectedHero;
  Ref<SceneObject> imgCardGachaBadge;
  Ref<SceneObject> imgHeroGachaBadge;
  Ref<CardGacha::GachaList> cardGachaList;
  Ref<HeroGacha::TicketList> cardTicketList;
  Ref<HeroGacha::TicketList> ticketList;
  Ref<HeroGacha::GachaList> heroGachaList;
  Ref<MainContentView> viewShop;

  std::optional<std::vector<int>> playableCardGachaIds;
  std::optional<std::vector<int>> playableHeroGachaIds;
  std::vector<int> newPlayableCardGachaIds;
  std::vector<int> newPlayableHeroGachaIds;
  std::vector<Ptr<const AcMasterDataCardGachaRecord>> availableCardGachaList;
  bool fromBackButton = false;
};

}  // namespace varnex::Main::Vavuze
