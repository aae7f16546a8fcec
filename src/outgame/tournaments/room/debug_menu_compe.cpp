// The tournament room's entries in the developer's menu, for as long as the room's object lives.
#include "app/debug/debug_menu.h"
#include "app/entry_point.h"
#include "engine/scene/schema.h"
#include "outgame/tournaments/room/compe_top_result_effect.h"
#include "outgame/tournaments/room/compe_top_view.h"

namespace varnex::Main::Competition {
namespace {

// Each entry looks the view up when it is pressed and keeps no pointer to it, so the menu may
// outlive or predate a particular view.
class DebugMenuCompe final : public Component {
 public:
  static void Describe(Schema<DebugMenuCompe>& schema) {
    schema.VARNEX_FIELD(m_compeTopResultEffect);
  }

 private:
  void OnCreate() override {
    // Outside a developer launch the component switches itself off before the first Add, so no
    // entry is registered.
    if (!EntryPoint::IsDeveloperLaunch()) return SetEnabled(false);
    Add("Compe: hide top", [](CompeTopView& view) { view.DebugSetActiveTop(false); });
    Add("Compe: show top", [](CompeTopView& view) { view.DebugSetActiveTop(true); });
    Add("Compe: start effect", [](CompeTopView& view) { view.DebugPlayStartEffect(); });
    Add("Compe: result effect", [](CompeTopView& view) { view.DebugPlayResultEffect(); });
    Add("Compe: seen result", [](CompeTopView& view) { view.DebugPlayViewedResultEffect(); });
    Add("Compe: watch a member", [](CompeTopView& view) { view.DebugEntryAudienceAnyone(); });
    Add("Compe: watch anyone", [](CompeTopView& view) { view.DebugEntryAudienceRandom(); });
    Add("Compe: stop watching", [](CompeTopView& view) { view.DebugLeaveAudience(); });
    Add("Compe: official detail", [](CompeTopView& view) { view.DebugShowOfficialDetail(); });
  }

  // The action is a plain function pointer, so the lambdas passed in OnCreate cannot capture; what
  // they need must come from the view.
  void Add(const std::string& name, void (*action)(CompeTopView& view)) {
    m_entries.push_back(DebugMenu::Regist(name, [action] {
      // With no view, or a hidden one, the press does nothing.
      CompeTopView* view = CompeTopView::Find();
      if (view && view->IsVisible()) action(*view);
    }));
  }

  Ref<CompeTopResultEffect> m_compeTopResultEffect;
  // Holds what Regist returned, which ties the entries to this component's life.
  std::vector<Subscription> m_entries;
};
VARNEX_COMPONENT(DebugMenuCompe);

}  // namespace
}  // namespace varnex::Main::Competition
