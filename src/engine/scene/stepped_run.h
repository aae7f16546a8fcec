#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/time.h"

// Frames of 1/30 s, as fast as the machine allows, for the driver and for tests. Before each,
// time holds still while a BusyToken lives, up to a bound in real time so that time-outs can come.
namespace varnex::SteppedRun {

// Each frame takes `frameSeconds` of real time; a longer one is a frame on a device that stalls.
void Step(int frames = 1, double frameSeconds = Time::kFrameSeconds);

// False if the condition still does not hold after that many seconds of frames.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds);

// Raised before each frame, for whatever must keep pace with the client's clock.
Event<>& BeforeFrame();

// For requests and pings (not worker jobs, which always end), for a test that stalls a server on
// purpose.
void SetLongestHold(double realSeconds);
// While `isHeldBack` says so, the requests still under way wait for answers that their server holds
// back on purpose until a later frame, and the frames go on without them, where they would wait
// out the longest hold; the condition must be false while anything is still on its way. Empty,
// the default, waits for every request.
void SetHeldBack(std::function<bool()> isHeldBack);
// For downloads, whose server may pace them by a clock that moves only with the frames: 0 lets
// the frames run on while the files come, as a player's would, and still holds them for all else.
void SetLongestDownloadHold(double realSeconds);

}  // namespace varnex::SteppedRun
