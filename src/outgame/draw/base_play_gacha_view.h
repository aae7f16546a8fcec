#pragma once

#include <vector>

#include "engine/base/event.h"
#include "outgame/home/top_views.h"
#include "protocol/fwd.h"

namespace varnex::Main::Vavuze {

// A view from which the player draws card and hero gachas: it asks, pays, writes the answer into
// the caches and leaves it in MainViewArgs, then raises the event that the layout wires to the
// presentation.
class BasePlayGachaView : public GachaTopView {
 public:
  static void Describe(Schema<BasePlayGachaView>& schema);

  // The reward ids of draws and exchanges that have not been shown yet, for the whole run.
  static std::vector<int>& temprewardids();

  // The request carries the gacha, its pattern, and the draws and price of the button pressed.
  void PlayCardGacha(message::ReqPlayCardGacha req);
  void PlayHeroGacha(int gachaId, int pattern);
  void SetGachaBadge() override {}

  Event<> onGoShop;
  Event<> onResPlayCardGachaSingle;
  Event<> onResPlayCardGachaMulti;
  Event<> onResPlayHeroGacha;

 private:
  void _PlayCardGacha(const Ptr<message::ReqPlayCardGacha>& req);
  void _PlayHeroGacha(const Ptr<message::ReqPlayHeroGacha>& req);
  void ApplyCardAnswer(const Ptr<message::ReqPlayCardGacha>& req,
                       const Ptr<message::ResPlayCardGacha>& res);
  void ApplyHeroAnswer(const Ptr<message::ResPlayHeroGacha>& res);
  // Asks before a draw that money pays for, or offers the shop when the money is short.
  void ConfirmMoney(int currency, int cost, bool isHero, std::function<void()> send);
};

// Adds the medals of a medal stock now held, once for each one gained, to the rewards to show.
void AddMedalRewards(const Ptr<structure::UserMedalInfo>& medal);

}  // namespace varnex::Main::Vavuze
