#pragma once

#include <functional>

#include "app/game_status.h"
#include "outgame/home/main_content_view.h"
#include "protocol/structure/battle_rank.h"

// The bases of the tabs' top views: what the footer hands each of them.
namespace varnex::Main {

class HomeTopView : public Common::MainContentView {
 public:
  // Skips the popups of the next arrival.
  bool IgnoreOnViewComplete = false;
  // Called once, when the popups of an arrival are over, with whether any was shown.
  std::function<void(bool)> OnViewCompleteEnd;
  // What the hero says at the next arrival.
  int PlayVoiceGroupId = 0;
};

class BattleTopView : public Common::MainContentView {
 public:
  bool IsShowIdRoom = false;
  AcGameStatus::EMenuDestination MenuDestination = AcGameStatus::EMenuDestination::Top;
  bool IsReturnFromBattle = false;
  // The battle rank that the last rise of the best rank reached; BATTLE_RANK_F for none.
  structure::BattleRank JustNow = structure::BattleRank::BATTLE_RANK_F;
};

class CardTopView : public Common::MainContentView {
 public:
  bool ReDrawCardList = false;
};

class GachaTopView : public Common::MainContentView {
 public:
  // Works out the badges of its tab.
  virtual void SetGachaBadge() = 0;

  bool IsCardGachaView = true;
  bool IsShowShopView = false;
};

// The footer's mark of the tournament that the player has joined.
namespace CacheData {
struct CompeJoinInfo;
}  // namespace CacheData

class ICompeProgressMark {
 public:
  virtual ~ICompeProgressMark() = default;
  // Absent hides it.
  virtual void SetState(const Ptr<CacheData::CompeJoinInfo>& joined) = 0;
};

}  // namespace varnex::Main
