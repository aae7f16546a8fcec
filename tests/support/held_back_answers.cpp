#include "support/held_back_answers.h"

#include <exception>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/private_standin.h"
#include "engine/base/log.h"
#include "engine/scene/stepped_run.h"

namespace varnex {

HeldBackAnswers::HeldBackAnswers(double seconds) {
  drive::Execute(fmt::format("standin fault delay {}", seconds));
  SteppedRun::SetHeldBack(drive::StandinHoldsBackAllThatIsAwaited);
}

// What it held back before still goes out at its time, which the frames do not wait for: the
// stepped run asks on until the test ends.
HeldBackAnswers::~HeldBackAnswers() {
  // A stand-in that the test killed holds nothing back.
  try {
    drive::Execute("standin fault delay off");
  } catch (const std::exception& error) {
    LogError("the stand-in still holds its answers back: {}", error.what());
  }
}

}  // namespace varnex
