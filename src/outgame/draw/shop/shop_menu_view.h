/*
 * Lays out the shop screen as two fixed lists, each pairing an item struct with the row component
 * that shows it. ShopMenuView holds both lists and the banner textures, and the rows hold a
 * reference back to it. Screen requests arrive through OpenBy, while buying goes by purchase id,
 * through routines and callbacks, because its checks can outlast a single call.
 */
#pragma once

#include <map>
#include <vector>

#include "masterdata/reward/purchase_table.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/list_panels.h"
#include "protocol/fwd.h"

namespace varnex {
// Names are enough here, since these types appear only behind Ref and Ptr. HideBonus calls into
// SceneObject, so that one must come complete from the includes.
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// The shop: the prime pass and the packs of gems, with their first-purchase bonuses and limits,
// and the way each is bought.
namespace varnex::Main::Shop {

class ShopMenuView;

struct PrimeItem {
  Ptr<const AcMasterDataPurchaseRecord> record;
};

struct BitCoinItem {
  Ptr<const AcMasterDataPurchaseRecord> record;
  Ptr<structure::PurchaseBenefits> zudOzoriBenefit;
};

class BitCoinComponent final : public Common::FixedListPanelComponent<BitCoinItem> {
 public:
  static void Describe(Schema<BitCoinComponent>& schema);
  void SetData(const BitCoinItem& item) override;
  void HideBonus() { bonusRoot->SetActive(false); }
  void OnStart() override;

 private:
  Ref<UiImage> imgBannerWeb;
  Ref<UiButton> btnBannerWeb;
  Ref<SceneObject> layoutBannerWeb;
  Ref<UiText> txtPrice;
  Ref<UiText> txtTitle;
  Ref<UiText> txtInfo;
  Ref<UiButton> btnCharge;
  Ref<SceneObject> bonusRoot;
  Ref<UiImage> imgBonusIcon;
  Ref<UiText> txtBonusAmount;
  Ref<ShopMenuView> shopMenuView;
};

class PrimeComponent final : public Common::FixedListPanelComponent<PrimeItem> {
 public:
  static void Describe(Schema<PrimeComponent>& schema);
  void SetData(const PrimeItem& item) override;
  void OnStart() override;

 private:
  Ref<UiImage> imgBannerWeb;
  Ref<UiButton> btnBannerWeb;
  Ref<SceneObject> layoutBannerWeb;
  Ref<UiText> txtPrice;
  Ref<UiText> txtTitle;
  Ref<UiText> txtInfo;
  Ref<UiButton> btnCharge;
  Ref<SceneObject> imageIcon;
  Ref<SceneObject> onlyZudOzori;
  Ref<ShopMenuView> shopMenuView;
};

class PrimeList final : public Common::FixedListPanel<PrimeComponent, PrimeItem> {
 public:
  static void Describe(Schema<PrimeList>& schema);
  // Needs no argument, unlike the list below: a PrimeItem is a record alone, with no benefit to
  // match to it.
  void SetData();
};

class BitCoinList final : public Common::FixedListPanel<BitCoinComponent, BitCoinItem> {
 public:
  static void Describe(Schema<BitCoinList>& schema);
  void SetData(const std::vector<Ptr<structure::PurchaseBenefits>>& benefits);
  void HideBenefitAdvertisement(const std::vector<int>& purchaseIds);

 private:
  std::vector<Ptr<structure::LimitedPurchase>> limtedPurchaselist;
};

class ShopMenuView final : public Common::MainContentView, public Common::IOpenedBy<Common::Shop> {
 public:
  static void Describe(Schema<ShopMenuView>& schema);

  // Nothing in the request is read, so each one simply shows the screen.
  void OpenBy(const Common::Shop&) override { Show(); }

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void refresh();
  void SetData(const std::vector<Ptr<structure::PurchaseBenefits>>& benefits);
  Observable<> LoadPurchaseDataAsObservable();
  Observable<> DownloadBannersAsObservable();
  Observable<std::vector<Ptr<structure::PurchaseBenefits>>> GetPurchaseBenefitsAsObservable();
  // Being const, this cannot add to banners: asking for an id that has none leaves the map
  // unchanged.
  Ptr<Texture> GetBanner(int recordId) const;
  void CheckRequest(int purchaseId, std::function<void(int)> action);
  void HideBenefitsAdvertisement(const std::vector<int>& purchaseIds);
  // The braces make a list that holds the id: 7 becomes one element of value 7, where
  // std::vector<int>(7) would be seven zeros.
  void HideBenefitsAdvertisement(int purchaseId) {
    HideBenefitsAdvertisement(std::vector{purchaseId});
  }
  void ChargeItem(int purchaseId);
  void BuyPrimeByZudOzori(int purchaseId);

 private:
  Routine _chargeItem(int purchaseId);
  // The callback is taken by value, so the routine keeps its own copy across its waits. A Routine
  // hands back no bool, so the answer leaves through the callback.
  Routine beforeCheckPurchase(int purchaseId, std::function<void(bool)> callback);
  // Before the first cash purchase on this device: the age bracket, and for a limited one the
  // player's consent to its limit. Reports false when the player closes or cancels either.
  Routine askPurchaseAge(std::shared_ptr<bool> agreed);
  bool checkPrime(int purchaseId, std::function<void(bool)> action);
  // Both strings are borrowed for the call alone; work that goes on after it returns needs copies.
  bool checkPrime(const std::string& itemId, const std::string& sno,
                  std::function<void(bool)> action);
  bool checkLocalPrime();
  void buyPrimeByBm(int purchaseId);
  // Hands the item to the platform store, and the receipt to the server.
  void BuyAtStore(Ptr<const AcMasterDataPurchaseRecord> record);
  void PayAtStore(Ptr<const AcMasterDataPurchaseRecord> record);

  Ref<PrimeList> primeList;
  Ref<BitCoinList> bitCoinList;
  Ptr<const AcMasterDataPurchaseRecord> purchase;
  std::map<int, Ptr<Texture>> banners;
};

}  // namespace varnex::Main::Shop
