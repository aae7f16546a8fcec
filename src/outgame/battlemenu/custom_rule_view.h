#pragma once

#include "outgame/battlemenu/rule_panel.h"
#include "outgame/home/base_window.h"

namespace varnex::Main::Windows {

// A read-only list of custom battle rules.
class CustomRuleView final : public BaseWindow<std::vector<Ptr<Battle::Custom::RuleItem>>> {
 public:
  static void Describe(Schema<CustomRuleView>& schema);

 private:
  void BeforeOpen(const std::vector<Ptr<Battle::Custom::RuleItem>>& rules) override;

  Ref<Battle::Custom::RulePanel> panel;
};

}  // namespace varnex::Main::Windows
