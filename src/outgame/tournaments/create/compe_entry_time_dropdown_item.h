#pragma once

#include "engine/scene/component.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Competition {

class CompeCreateView;

// Marks a row of the open start-delay list as available or not.
class CompeEntryTimeDropdownItem final : public Component {
 public:
  static void Describe(Schema<CompeEntryTimeDropdownItem>& schema);

  void OnStart() override;

 private:
  Ref<CompeCreateView> m_compeCreateView;
  Ref<UiText> m_txtTitle;
  Ref<SceneObject> m_goImageOn;
  Ref<SceneObject> m_goImageOff;
};

}  // namespace varnex::Main::Competition
