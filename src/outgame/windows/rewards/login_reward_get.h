#pragma once

#include <deque>

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

class RewardChoice;
class RewardFace;

// Today's login bonuses: the prime bonus, the events', and the consecutive ones, after each of
// which the player reserves tomorrow's. Every page names its reward under the icon, whose chip
// gives only the amount. It takes what it shows out of the highlight, and submits the reward
// reserved last.
class LoginRewardGet final : public BaseWindowCallback<Ptr<message::ResGetHighlight>, int> {
 public:
  static void Describe(Schema<LoginRewardGet>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Ptr<message::ResGetHighlight>& highlight) override;
  void TakeTodaysEntries();
  void ShowNextPage();
  void ShowReward(int rewardId);
  void ShowConsecutivePage();
  void OfferChoice(bool isOffered);
  void OnClickReserveButton();

  Ref<RewardFace> reward;
  Ref<RewardChoice> imgReserveReward;
  Ref<UiButton> btnNext;
  Ref<UiButton> btnSubmit;
  Ref<Tween> tweener;
  std::deque<Ptr<structure::RewardLoginStraight>> m_RewardLoginStraightList;
  Subscription m_pending;
};

// Changes the reward that is reserved for the coming day, and submits the new one.
class LoginRewardChange final
    : public BaseWindowCallback<Ptr<structure::RewardLoginStraight>, int> {
 public:
  static void Describe(Schema<LoginRewardChange>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Ptr<structure::RewardLoginStraight>& rls) override;
  void OnClickReserveButton();

  Ref<RewardChoice> choice;
  Ref<UiButton> btnSubmit;
  // What was reserved when it opened.
  int tmpIndex = 0;
  Subscription m_pending;
};

}  // namespace varnex::Main::Windows
