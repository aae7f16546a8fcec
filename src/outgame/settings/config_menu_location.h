#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class UiInputField;
class UiText;

// Where this computer is, for the services that send a position. A phone's own settings switch
// location on; here the player types the position into the row, and empties it to switch location
// off again.
class AcConfigMenuContentLocation final : public Component {
 public:
  static void Describe(Schema<AcConfigMenuContentLocation>& schema);

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void Show();
  void ShowState(const std::string& text, bool isWrong);
  void Take(const std::string& typed);

  Ref<UiInputField> m_inputPosition;
  Ref<UiText> m_txtState;
  std::optional<Color> m_stateColor;  // the layout's, while nothing wrong is told
};

}  // namespace varnex
