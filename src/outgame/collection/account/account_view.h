#pragma once

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiImage;
class UiText;
struct AccountRow;
}  // namespace varnex

namespace varnex::Main::Account::Account {

using RightItem = Ptr<const AccountRow>;

// One account level and what it brings.
class RightComponent final : public Main::Common::CustomListViewItem<RightItem> {
 public:
  static void Describe(Schema<RightComponent>& schema);
  void SetData(const RightItem& item) override;

 private:
  Ref<UiText> txtLevel;
  Ref<UiText> txtChallenge;
  Ref<UiText> txtReward;
  Ref<UiImage> imgReward;
  Ref<UiText> txtPrimeReward;
  Ref<UiImage> imgPrimeReward;
  Ref<UiText> txtTimeReward;
  Ref<UiText> txtDeck;
  Ref<UiText> txtCardExp;
  Ref<SceneObject> imgDone;
};

class RightPanel final : public Main::Common::CustomListView<RightComponent, RightItem> {};

// "{0:f0} %UP" of a card experience factor.
std::string CardExpBonus(float expRatio);

// What every account level brings, opened at the player's own.
class AccountView final : public Common::MainContentView {
 public:
  static void Describe(Schema<AccountView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<RightPanel> rightPanel;
};

}  // namespace varnex::Main::Account::Account
