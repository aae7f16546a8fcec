#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "outgame/hub/reward_box_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {
class RewardFace;
}  // namespace varnex::Main::Windows

namespace varnex::Main::Sns::Highlight {

// Tomorrow's consecutive-login reward, the time left to change it, and the way to change it.
class LoginRewardPanel final : public Component, public RewardBox::IHighlightRewardPanel {
 public:
  static void Describe(Schema<LoginRewardPanel>& schema);

  void SetData(const Ptr<message::ResGetHighlight>& highlight) override;
  void SetReserve();
  // Opens the choice, until the daily reset.
  void ReReserve();

  // When the choice closes: the next daily reset after `now` at the campaign's time of day.
  static DateTime NextReset(DateTime now, DateTime campaignStart);

  void OnStart() override;

 private:
  Ref<Windows::RewardFace> reward;
  Ref<UiText> txtLeftToDo;
  Ref<UiButton> btnChange;
  DateTime resetTime;
  std::vector<Ptr<structure::RewardLoginStraight>> tommorow;
};

// A prime member's daily bonus, and when the next one comes.
class PrimeRewardPanel final : public Component, public RewardBox::IHighlightRewardPanel {
 public:
  static void Describe(Schema<PrimeRewardPanel>& schema);

  void SetData(const Ptr<message::ResGetHighlight>& highlight) override;

 private:
  Ref<SceneObject> m_Root;
  Ref<UiText> m_BodyTitle;
  Ref<UiText> m_BodyDescription;
  Ref<Windows::RewardFace> m_Reward;
};

}  // namespace varnex::Main::Sns::Highlight
