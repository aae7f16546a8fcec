#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {

// What the indicator shows for a reading. A level of -1 is one that the device does not report.
struct BatteryLook {
  using State = Device::Battery::State;
  static BatteryLook Of(float level, State state, float threshold);

  std::string text;
  float fill = 0;
  bool isWarning = false;
  bool showsWarning = false;
  bool showsCharging = false;
};

// The device's battery on the home hub: a bar, the percentage, a charging mark and a warning.
class BatteryStatus final : public Component {
 public:
  static void Describe(Schema<BatteryStatus>& schema);

  void Init();
  void SetBatteryStatus();

 private:
  Ref<UiImage> imgLife;
  Ref<UiText> txtLife;
  Color colNormal;
  Color colWarning;
  float Threshold = 20;
  double updateIntervalSec = 60;
  Ref<SceneObject> imgChaging;
  Ref<SceneObject> anmWarning;
};

}  // namespace varnex::Main::Sns
