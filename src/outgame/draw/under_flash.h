#pragma once

namespace varnex::Main::Common {
class MainContentView;
}

namespace varnex::Main::Vavuze {

// While the home's flash covers the screen, the change from the current screen to `next` plays no
// slide: it is hidden, and made at once, so that it is over before the flash falls.
void ChangeAtOnceUnderFlash(Common::MainContentView& next);

}  // namespace varnex::Main::Vavuze
