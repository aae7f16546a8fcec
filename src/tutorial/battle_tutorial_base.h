#pragma once

#include "core/singleton.h"

namespace varnex {

// The battle lesson that is being taught.
// TODO(tutorial): the lesson.
class AcBattleTutorialBase : public Singleton<AcBattleTutorialBase> {};

}  // namespace varnex
