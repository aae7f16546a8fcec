#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main {

// The player's summary in the header.
class PlayerInfo final : public Component {
 public:
  static constexpr int MAX_BIT_MONEY_ON_DISPLAY = 9999999;
  static constexpr int MAX_CARD_ENERGY_ON_DISPLAY = 9999999;

  static void Describe(Schema<PlayerInfo>& schema);

  // Shows the cached user, as soon as the tables are there.
  void UpdateView();
  void SetBattleEnergyText(int battleEnergy);

  // The player's own profile panel follows this.
  Event<> Updated;

 private:
  void Show(const Ptr<structure::User>& user);
  void ShowRank(const structure::User& user);

  Ref<UiText> txtName;
  Ref<UiImage> imgIcon;
  Ref<UiText> txtLevel;
  Ref<UiImage> igmLevel;
  Ref<UiImage> imgPrime;
  Ref<UiImage> imgOfficial;
  Ref<UiImage> imgBattleRank;
  Ref<UiText> txtBattlePoint;
  Ref<UiImage> imgBattlePoint;
  Ref<UiText> txtMoney;
  Ref<UiText> txtBattleExp;
  Subscription m_officialIcon;
};

}  // namespace varnex::Main
