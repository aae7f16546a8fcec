#include "drive/session.h"

#include "assets/local_content.h"
#include "drive/driver.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace varnex::drive {

Session::Session(const Options& options) {
  if (!options.profile.empty()) Paths::SetProfile(options.profile);
  Random::Seed(options.seed);
  // TODO(app): start the client and its private stand-in when no single scene is asked for.
  if (!options.scene.empty()) {
    LocalContent::MountEverything();
    Scenes::Load(options.scene);
  }
  Step();
}

Session::~Session() { Lifecycle::Get().quitting.Emit(); }

}  // namespace varnex::drive
