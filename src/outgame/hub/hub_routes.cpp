/*
 * Lets other tabs reach the hub through the IHubRoutes interface, by one object that registers
 * itself during static initialization.
 */
#include "outgame/home/main_control.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/sns_view_control.h"
#include "outgame/hub/time_reward_open.h"

namespace varnex::Main::Sns {
namespace {

// Tells the hub what the other tabs change of its counts.
class Routes final : public Common::IHubRoutes {
 public:
  // The Sns:: prefix is needed: the bare name would find this method itself.
  void AddRewardBoxEntries(int added) override { Sns::AddRewardBoxEntries(added); }

  // Calls the view directly, without raising timeRewardsChanged; does nothing until the main
  // control and its home exist.
  void UpdateTimeReward(bool isUpdateList) override {
    if (!MainControl::IsValid()) return;
    if (const auto* hub = MainControl::Instance()->SNSViewControl().As<SNSViewControl>();
        hub && hub->Home()) {
      hub->Home()->UpdateTimeReward(isUpdateList);
    }
  }

  void ShowTimeRewards() override {
    Windows::WindowsManager::Instance()->Show<Windows::TimeRewardWindow>();
  }
};

Routes kRoutes;
const bool kRegistered = Common::RegisterTabRoutes<Common::IHubRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main::Sns
