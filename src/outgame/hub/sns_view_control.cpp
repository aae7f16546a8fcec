/*
 * Sets up the home tab: it chooses the button layout, finds the panels that are not yet set, and
 * ties six hub buttons to the view or screen that each one opens. BeforeInit and Init each load
 * the tunables and finish their work in the callback of that load. The panel references have to be
 * settled before the buttons are linked, because a reference that is empty at that point leaves
 * its button locked.
 */
#include "outgame/hub/sns_view_control.h"

#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/locked_entry.h"
#include "outgame/hub/highlight/highlight_view.h"
#include "outgame/hub/home/battery_status.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/mission_panel.h"
#include "outgame/hub/reward_box_view.h"
#include "outgame/hub/time_reward_list_view.h"

namespace varnex::Main::Sns {

void SNSViewControl::BeforeInit() {
  CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(this, [this] {
    // The fallback is 0, so the new layout needs a tunable above zero: 1 turns it on, while 0 or a
    // missing value turns it off.
    m_Home->ButtonManager()->UseNewLayoutForLounge(ToInt(TunableOr({"LOUNGE_ENABLED", 1}, 0)) > 0);
  });
}

void SNSViewControl::Init() {
  // The panels are laid out with the other views, so they are found rather than wired.
  if (!m_Highlight) m_Highlight = FindComponent<Highlight::HighlightView>(Inactive::Include);
  // A reference that is already set is kept. The search includes inactive objects, since a panel
  // may be hidden at this point.
  if (!m_Mission) m_Mission = FindComponent<Mission::MissionPanel>(Inactive::Include);
  if (!m_RewardBox) m_RewardBox = FindComponent<RewardBox::RewardBoxView>(Inactive::Include);
  if (!m_TimeRewardListView) {
    m_TimeRewardListView = FindComponent<TimeRewardListView>(Inactive::Include);
  }
  m_Home->RegisterButtonsCallBack();
  if (const Ref<BatteryStatus>& battery = m_Home->Battery()) battery->Init();
  // Stays last, as OpenViewsByButtons reads the references filled above.
  CacheData::ObservableMasterData::Load<AcMasterDataAll>().CatchIgnore().Subscribe(
      this, [this] { OpenViewsByButtons(); });
}

namespace {

using Opening = std::function<void()>;

// Shows the view that a panel is, or that holds it; null without the panel.
Opening OpeningOf(const RefBase& panel) {
  // A null panel fails this cast as well, so it ends in the same empty Opening as a panel outside
  // any view.
  const auto* component = dynamic_cast<const Component*>(panel.GetEntity());
  auto* view =
      component ? component->Object().GetComponentInParent<Common::MainContentView>() : nullptr;
  if (!view) return {};
  return [view = Ref(view)] { view->Show(); };
}

// Opens another tab's screen; null when the scene lacks it.
template <class Request>
Opening OpeningOf() {
  // Asked once, while the buttons are linked, and not again at the press.
  if (!Common::HasScreenFor<Request>()) return {};
  return [] { Common::OpenScreen(Request{}); };
}

}  // namespace

// A button whose view is not in the scene is shown, but cannot be pressed.
void SNSViewControl::OpenViewsByButtons() {
  const SNSButtonManager& buttons = *m_Home->ButtonManager();
  const std::pair<Ref<UiButton>, Opening> links[] = {
      {buttons.Highlight().m_Button, OpeningOf(m_Highlight)},
      {buttons.TimeReward().m_Button, OpeningOf(m_TimeRewardListView)},
      {buttons.TimeLine().m_Button, OpeningOf<Common::Timeline>()},
      {buttons.Mission().m_Button, OpeningOf(m_Mission)},
      {buttons.Community().m_Button, OpeningOf<Common::CommunityHub>()},
      {buttons.RewardBox().m_Button, OpeningOf(m_RewardBox)},
  };
  for (const auto& [button, open] : links) {
    if (!open) {
      Common::LockedEntry::Lock(*button);
      continue;
    }
    button->SetInteractable(true);
    // The handler copies the opening, because the links array is gone once this method returns.
    ButtonExtensions::OnClickUniqueAsObservable(*button).Subscribe(this, [open] { open(); });
  }
}

void SNSViewControl::Describe(Schema<SNSViewControl>& schema) {
  // Required because it is used without a check; Init searches for the other four.
  schema.VARNEX_FIELD(m_Home).Required();
  schema.VARNEX_FIELD(m_Highlight);
  schema.VARNEX_FIELD(m_Mission);
  schema.VARNEX_FIELD(m_RewardBox);
  schema.VARNEX_FIELD(m_TimeRewardListView);
}
VARNEX_COMPONENT(SNSViewControl);

}  // namespace varnex::Main::Sns
