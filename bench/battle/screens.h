#pragma once

namespace varnex {
class Json;
}

namespace varnex::bench {

// From the home view: the frames of the idle home, of a list being scrolled and of a lounge.
void MeasureScreens(Json& figures);

}  // namespace varnex::bench
