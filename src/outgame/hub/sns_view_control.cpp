#include "outgame/hub/sns_view_control.h"

#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/hub/home/battery_status.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"

namespace varnex::Main::Sns {

void SNSViewControl::BeforeInit() {
  CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(this, [this] {
    m_Home->ButtonManager()->UseNewLayoutForLounge(HubRules::TunableAsInt("LOUNGE_ENABLED", 0) > 0);
  });
}

void SNSViewControl::Init() {
  m_Home->RegisterButtonsCallBack();
  if (const Ref<BatteryStatus>& battery = m_Home->Battery()) battery->Init();
  CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(
      this, [this] { OpenViewsByButtons(); });
}

// A button whose view is not in the scene is shown, but cannot be pressed.
void SNSViewControl::OpenViewsByButtons() {
  const SNSButtonManager& buttons = *m_Home->ButtonManager();
  const std::pair<Ref<UiButton>, Common::MainContentView*> links[] = {
      {buttons.Highlight().m_Button, m_Highlight.As<Common::MainContentView>()},
      {buttons.TimeReward().m_Button, m_TimeRewardListView.As<Common::MainContentView>()},
      {buttons.TimeLine().m_Button, m_TimeLine.As<Common::MainContentView>()},
      {buttons.Mission().m_Button, m_Mission.As<Common::MainContentView>()},
      {buttons.Community().m_Button, m_Community.As<Common::MainContentView>()},
      {buttons.RewardBox().m_Button, m_RewardBox.As<Common::MainContentView>()},
  };
  for (const auto& [button, view] : links) {
    button->SetInteractable(view != nullptr);
    if (!view) continue;
    ButtonExtensions::OnClickUniqueAsObservable(*button).Subscribe(
        this, [view = Ref(view)] { view->Show(); });
  }
}

void SNSViewControl::Describe(Schema<SNSViewControl>& schema) {
  schema.VARNEX_FIELD(m_Home).Required();
}
VARNEX_COMPONENT(SNSViewControl);

}  // namespace varnex::Main::Sns
