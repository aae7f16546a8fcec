#pragma once

#include <tuple>

#include "outgame/home/base_window.h"
#include "protocol/structure/battle_rank.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// The new rank; whether it is the player's highest ever; whether it is the season's highest.
using RankUp = std::tuple<structure::BattleRank, bool, bool>;

// Congratulates on a new rank and, for a highest one, shows the cards and the mode it unlocks.
class BattleRankUp final : public BaseWindow<RankUp> {
 public:
  static void Describe(Schema<BattleRankUp>& schema);

 private:
  void BeforeOpen(const RankUp& rankUp) override;
  void ShowUnlockedCards(int rank);
  void ShowUnlockedMode(int rank);
  void ShowEnjoyBanner(bool is2on2);
  void ShowModeTitle(const std::string& title);

  Ref<UiImage> imgRankBefore;
  Ref<UiImage> imgRankAfter;
  Ref<SceneObject> objUnlockCard;
  std::vector<Ref<UiImage>> imgCard;
  std::vector<Ref<UiImage>> imgCardRank;
  Ref<UiText> txtOpenCardNum;
  std::vector<Ref<UiImage>> imgNoCard;
  // Its parent is the whole unlock section.
  Ref<SceneObject> objNoUnlock;
  // Its parent is the banner's title area.
  Ref<UiText> txtBattleTitle;
  Ref<UiImage> imgBattleCompe;
  Ref<UiImage> imgBattleEnjoy;
  Subscription m_bannerLoad;
};

}  // namespace varnex::Main::Windows
