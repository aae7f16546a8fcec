#pragma once

#include "engine/scene/component.h"

namespace varnex::Main::Battle::Custom {

struct RuleItem;

// The list of a custom battle's rules.
// TODO(outgame/battlemenu): the list; then list a CustomRuleView around one (`panel`) in the scene.
class RulePanel final : public Component {
 public:
  void SetData(const std::vector<Ptr<RuleItem>>& rules) {}
};

}  // namespace varnex::Main::Battle::Custom
