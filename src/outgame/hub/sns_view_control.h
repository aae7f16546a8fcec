#pragma once

#include "outgame/home/main_view_if.h"
#include "outgame/hub/home/sns_home_view.h"

namespace varnex::Main {
namespace Sns {
namespace Highlight {
class HighlightView;
}  // namespace Highlight
namespace Mission {
class MissionPanel;
}  // namespace Mission
namespace RewardBox {
class RewardBoxView;
}  // namespace RewardBox
class TimeRewardListView;
}  // namespace Sns
}  // namespace varnex::Main

namespace varnex::Main::Sns {

// Knows the views and panels of the home tab, so that every screen reaches them through it. A
// view that is not in the scene reads as null.
class SNSViewControl final : public Component, public Common::MainViewIF {
 public:
  static void Describe(Schema<SNSViewControl>& schema);

  // Chooses the button layout, once the tunables are there.
  void BeforeInit() override;
  void Init() override;

  const Ref<SNSHomeView>& Home() const { return m_Home; }
  const Ref<Highlight::HighlightView>& Highlight() const { return m_Highlight; }
  const Ref<Mission::MissionPanel>& Mission() const { return m_Mission; }
  const Ref<RewardBox::RewardBoxView>& RewardBox() const { return m_RewardBox; }
  const Ref<TimeRewardListView>& TimeRewardList() const { return m_TimeRewardListView; }

 private:
  void OpenViewsByButtons();

  Ref<SNSHomeView> m_Home;
  Ref<Mission::MissionPanel> m_Mission;
  Ref<RewardBox::RewardBoxView> m_RewardBox;
  Ref<TimeRewardListView> m_TimeRewardListView;
  Ref<Highlight::HighlightView> m_Highlight;
};

}  // namespace varnex::Main::Sns
