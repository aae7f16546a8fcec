#include "engine/scene/schema.h"

namespace varnex {

// Lets the components of its object run their creation and start steps, then hides the object.
class RunOnlyOnce : public Component {
 public:
  static void Describe(Schema<RunOnlyOnce>& schema) { schema.VARNEX_FIELD(m_ForceRun); }

  void OnCreate() override {
    if (m_ForceRun && !Object().IsActiveSelf()) Object().SetActive(true);
  }
  void OnStart() override { Object().SetActive(false); }

 private:
  bool m_ForceRun = false;
};

VARNEX_COMPONENT(RunOnlyOnce);

}  // namespace varnex
