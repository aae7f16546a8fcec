/*
 * Chooses which button layout the hub uses, sets which optional buttons show, and connects their
 * clicks. The layout is to be chosen before the buttons are wired, since wiring works on the
 * current layout and connects each button once per manager. The schemas further down tell the
 * scene loader which widgets each button must have; those left optional are the ones that code has
 * to test before use.
 */
#include "outgame/hub/home/sns_buttons.h"

#include "engine/base/log.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/lists/paginator.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_events.h"
#include "outgame/home/windows_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/jubblive_dialog.h"

namespace varnex::Main::Sns {
namespace {}  // namespace

SNSHomeView::Lounge SNSButtonManager::SNSButtons::Lounge() const {
  // Without a lounge button the caller gets empty references, so testing m_Button is enough to
  // know whether the layout has one.
  return btnLounge ? btnLounge->Lounge() : SNSHomeView::Lounge{};
}

void SNSButtonManager::UseNewLayoutForLounge(bool enable) {
  // The forcing flag wins over the argument: with it set, even enable = true leaves the old layout
  // in use.
  const bool useNew = enable && !useOldLayoutForcibly;
  if (!useOldLayoutForcibly) {
    LogInfo("[LoungeButton] Switch Layout. use {}", enable ? "NEW layout" : "OLD layout");
  }
  // Both roots are switched, so that one layout hides as the other shows. Either may be unset.
  if (oldLayout.root) oldLayout.root->SetActive(!useNew);
  if (newLayoutForLounge.root) newLayoutForLounge.root->SetActive(useNew);
  // This is a copy of the references, not a pointer to the layout; both layouts keep their own.
  currentLayout = useNew ? newLayoutForLounge : oldLayout;
  // From now on Current() answers with the layout chosen here instead of the old one.
  m_hasChosen = true;
}

// The lounge button opens the lounge list; the broadcasts are not served here, so their button
// shows but does nothing.
void SNSButtonManager::WireButtons(SNSHomeView& home) {
  const SNSButtons& layout = Current();
  if (const SNSHomeView::Lounge lounge = Lounge(); lounge.m_Button) {
    if (lounge.m_Badge) lounge.m_Badge->Object().SetActive(false);
    // The fallback is 0, so without this tunable the lounge stays off. The result is kept on the
    // home view, which reads it before asking the server about joined rooms.
    home.isLoungeEnabled = ToInt(TunableOr({"LOUNGE_ENABLED", 1}, 0)) > 0;
    // A lounge with a button can only have come from a set btnLounge, so the reference needs no
    // test of its own here.
    layout.btnLounge->Object().SetActive(home.isLoungeEnabled);
    // Visibility follows the tunable at each call, but the click is connected only the first time.
    if (!m_isLoungeWired) {
      m_isLoungeWired = true;
      Own(ButtonExtensions::OnClickUnique(*lounge.m_Button, [] {
        MessageBroker::Default().Publish(Events::MainContentViewEvents::ShowMenuLounge::Get(true));
      }));
    }
  }
  if (const SNSHomeView::Jubbo jubbo = Jubbo(); jubbo.m_Button) {
    layout.btnJubbo->Object().SetActive(ToInt(TunableOr({"JUBBLIVE_ENABLED", 1}, 0)) >= 1);
    if (!m_isJubboWired) {
      m_isJubboWired = true;
      // The widgets are captured by value, as the local they came from is gone by the time of a
      // click. Whether the badge shows is read at the click, not at the wiring.
      Own(ButtonExtensions::OnClickUnique(*jubbo.m_Button, [jubbo] {
        jubbo.m_WindowMenu.Open(jubbo.m_Badge && jubbo.m_Badge->Object().IsActive());
      }));
    }
  }
}

// The root and the lounge button may be left unset, which is why UseNewLayoutForLounge and
// Lounge() test for them. The other buttons are used without a test and have to be there.
void SNSButtonManager::SNSButtons::Describe(Schema<SNSButtons>& schema) {
  schema.VARNEX_FIELD(root);
  schema.VARNEX_FIELD(btnHighlight).Required();
  schema.VARNEX_FIELD(btnTimeReward).Required();
  schema.VARNEX_FIELD(btnTimeLine).Required();
  schema.VARNEX_FIELD(btnMission).Required();
  schema.VARNEX_FIELD(btnCommunity).Required();
  schema.VARNEX_FIELD(btnPresent).Required();
  schema.VARNEX_FIELD(btnJubbo).Required();
  schema.VARNEX_FIELD(btnLounge);
}

void SNSButtonManager::Describe(Schema<SNSButtonManager>& schema) {
  schema.VARNEX_FIELD(useOldLayoutForcibly);
  schema.VARNEX_FIELD(oldLayout);
  schema.VARNEX_FIELD(newLayoutForLounge);
}
VARNEX_COMPONENT(SNSButtonManager);

void SNSHomeView::Highlight::Balloon::Describe(Schema<Balloon>& schema) {
  schema.VARNEX_FIELD(m_Bg).Required();
  schema.VARNEX_FIELD(m_Icon).Required();
  schema.VARNEX_FIELD(m_Text).Required();
}

void SNSHomeView::Highlight::Describe(Schema<Highlight>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Badge).Required();
  schema.VARNEX_FIELD(m_Balloons);
}

// UpdateTimeReward and the count-down use the number, badge and bar widgets without testing them,
// so relaxing one of these needs a test there.
void SNSHomeView::TimeReward::Describe(Schema<TimeReward>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Badge).Required();
  schema.VARNEX_FIELD(m_SlotNumUse).Required();
  schema.VARNEX_FIELD(m_SlotNumMax).Required();
  schema.VARNEX_FIELD(m_CoundDownBar).Required();
  schema.VARNEX_FIELD(m_CoundDownText).Required();
}

void SNSHomeView::TimeLine::Balloon::Describe(Schema<Balloon>& schema) {
  schema.VARNEX_FIELD(m_Bg).Required();
  schema.VARNEX_FIELD(m_Text).Required();
}

void SNSHomeView::TimeLine::Describe(Schema<TimeLine>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Badge).Required();
  schema.VARNEX_FIELD(m_BadgeBattle).Required();
  schema.VARNEX_FIELD(m_BadgeLounge).Required();
  schema.VARNEX_FIELD(m_Balloons);
}

void SNSHomeView::PlainButton::Describe(Schema<PlainButton>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Badge).Required();
}

// The balloon and its text are optional here; code that uses them has to allow for their absence.
void SNSHomeView::Jubbo::Describe(Schema<Jubbo>& schema) {
  schema.VARNEX_FIELD(m_Button).Required();
  schema.VARNEX_FIELD(m_Balloon);
  schema.VARNEX_FIELD(m_BalloonText);
  schema.VARNEX_FIELD(m_Badge).Required();
}

void SNSHomeView::Jubbo::WindowMenu::Open(bool isEnableWatchButtonBadge) const {
  Windows::WindowsManager::Instance()->Show<Windows::JubbliveDialog>(
      Windows::JubbliveDialog::OpenContext{.isEnableWatchButtonBadge = isEnableWatchButtonBadge});
}

void SNSHomeView::Jubbo::WindowMenu::Close() const {
  Windows::WindowsManager::Instance()->CloseWindow();
}

// Defines the schema of a button component with a single field, and registers the component.
#define VARNEX_HUB_BUTTON(Class, member)                                       \
  void Class::Describe(Schema<Class>& schema) { schema.VARNEX_FIELD(member); } \
  VARNEX_COMPONENT(Class)

// The second argument has to be the name of the private field in the class, since the schema is
// built from that member.
VARNEX_HUB_BUTTON(SNSHighlightButton, highlight);
VARNEX_HUB_BUTTON(SNSTimeRewardButton, timeReward);
VARNEX_HUB_BUTTON(SNSTimeLineButton, timeline);
VARNEX_HUB_BUTTON(SNSMissionButton, mission);
VARNEX_HUB_BUTTON(SNSCommunityButton, community);
VARNEX_HUB_BUTTON(SNSPresentButton, rewardbox);
VARNEX_HUB_BUTTON(SNSJubboButton, jubbo);
VARNEX_HUB_BUTTON(SNSLoungeButton, lounge);

}  // namespace varnex::Main::Sns
