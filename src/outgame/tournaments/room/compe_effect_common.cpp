/*
 * Registers an overlay's four calls under fixed names, each through a private wrapper that makes
 * the virtual call, so a subclass's override is what runs.
 */
#include "outgame/tournaments/room/compe_effect_common.h"

#include "engine/scene/schema.h"

namespace varnex::Main::Competition {

void CompeEffectCommon::Describe(Schema<CompeEffectCommon>& schema) {
  schema.Operation("Init", &CompeEffectCommon::InitNamed);
  schema.Operation("Play", &CompeEffectCommon::PlayNamed);
  schema.Operation("Stop", &CompeEffectCommon::StopNamed);
  schema.Operation("FinishAnimation", &CompeEffectCommon::FinishAnimationNamed);
}
VARNEX_COMPONENT(CompeEffectCommon);

}  // namespace varnex::Main::Competition
