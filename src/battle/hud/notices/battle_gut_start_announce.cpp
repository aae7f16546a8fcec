#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {

// The line of the start announcement that says what the battle is about: the battle's own rule
// where it has one, the layout's text otherwise.
class AcBattleGutStartAnnounce final : public Component {
 public:
  static void Describe(Schema<AcBattleGutStartAnnounce>& schema) {
    schema.VARNEX_FIELD(m_txtAnnounce).Required();
  }

  void OnStart() override {
    if (std::string rule = Flow().RuleText(); !rule.empty())
      m_txtAnnounce->SetText(std::move(rule));
  }

 private:
  Ref<UiText> m_txtAnnounce;
};

VARNEX_COMPONENT(AcBattleGutStartAnnounce);

}  // namespace varnex
