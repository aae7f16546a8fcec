/*
 * Turns the device's battery reading into what the home hub's indicator draws. A pure function
 * works out the text, bar fill and marks from level, state and threshold, and the component copies
 * that result onto its widgets, once at start and then on a repeating timer. Each refresh reads
 * the device afresh, so nothing carries over between ticks.
 */
#include "outgame/hub/home/battery_status.h"

#include <cmath>

#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex::Main::Sns {
namespace {

constexpr int kFillStep = 5;

}  // namespace

BatteryLook BatteryLook::Of(float level, State state, float threshold) {
  BatteryLook look;
  const int percent = static_cast<int>(std::lround(level * 100));
  look.text = std::to_string(percent) + "%";
  // Rounds up to the next multiple of five: 41 percent fills 45/100 while the text still says 41%.
  // An unreported level of -1 gives -95 here, which the clamp turns into an empty bar.
  const int stepped = (percent + kFillStep - 1) / kFillStep * kFillStep;
  look.fill = std::clamp(static_cast<float>(stepped) / 100, 0.0f, 1.0f);
  const bool isReported = level != -1 && state != State::Unknown;
  if (!isReported) {
    look.text = "---";
  } else if (static_cast<float>(percent) <= threshold) {
    look.isWarning = true;
    look.showsWarning = true;
  }
  // Charging hides the warning mark but leaves isWarning set, so a low bar keeps its warning
  // colour.
  if (level != -1 && state == State::Charging) {
    look.showsCharging = true;
    look.showsWarning = false;
  }
  return look;
}

void BatteryStatus::Init() {
  const auto period = static_cast<float>(updateIntervalSec);
  Observe::Timer(period, period).Subscribe(this, [this](int) { SetBatteryStatus(); });
  imgChaging->SetActive(false);
  anmWarning->SetActive(false);
  // The home's own refreshes come only once its summary has arrived, and a new player's home asks
  // for none; the pill shows the reading it will show from the start, rather than a blank bar.
  SetBatteryStatus();
}

void BatteryStatus::SetBatteryStatus() {
  const Device::Battery battery = Device::GetBattery();
  const BatteryLook look = BatteryLook::Of(battery.level, battery.state, Threshold);
  txtLife->SetText(look.text);
  imgLife->SetColor(look.isWarning ? colWarning : colNormal);
  imgLife->SetFillAmount(look.fill);
  anmWarning->SetActive(look.showsWarning);
  imgChaging->SetActive(look.showsCharging);
}

void BatteryStatus::Describe(Schema<BatteryStatus>& schema) {
  schema.VARNEX_FIELD(imgLife).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(colNormal);
  schema.VARNEX_FIELD(colWarning);
  schema.VARNEX_FIELD(Threshold);
  schema.VARNEX_FIELD(updateIntervalSec);
  schema.VARNEX_FIELD(imgChaging).Required();
  schema.VARNEX_FIELD(anmWarning).Required();
}
VARNEX_COMPONENT(BatteryStatus);

}  // namespace varnex::Main::Sns
