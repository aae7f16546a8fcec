/*
 * Hands the rules that the window is opened with to its rule panel, which must be set in the
 * scene.
 */
#include "outgame/battlemenu/custom_rule_view.h"

#include "engine/scene/schema.h"

namespace varnex::Main::Windows {

void CustomRuleView::BeforeOpen(const std::vector<Ptr<Battle::Custom::RuleItem>>& rules) {
  panel->SetData(rules);
}

void CustomRuleView::Describe(Schema<CustomRuleView>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(panel).Required();
}
VARNEX_COMPONENT(CustomRuleView);

}  // namespace varnex::Main::Windows
