#include "engine/scene/schema.h"

namespace varnex {

// These mark what only a debug build shows. This build switches it off as soon as it is created.
namespace {

class DebugOnlyObject final : public Component {
  void OnCreate() override { Object().SetActive(false); }
};

using AcDebugMenu = DebugOnlyObject;
using DebugMenuMain = DebugOnlyObject;
using DebugDispUsedMemory = DebugOnlyObject;
VARNEX_COMPONENT(AcDebugMenu);
VARNEX_COMPONENT(DebugMenuMain);
VARNEX_COMPONENT(DebugDispUsedMemory);

}  // namespace

}  // namespace varnex
