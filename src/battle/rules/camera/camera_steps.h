#pragma once

#include "engine/scene/ref.h"

// The steps that the controller's camera operations share with the other rules.
namespace varnex {

class AcBattleHeroControl;
class AcPlayerCamera;
class Clip;

// Null outside a battle.
Ref<AcPlayerCamera> PlayerRig();
// Whether the hero's current camera record is one that plays a clip; and that clip, if it is
// loaded.
bool HasSkillCamera(AcBattleHeroControl& hero);
Ptr<Clip> SkillCameraClip(AcBattleHeroControl& hero);
// The stage camera of the local team, or of blue for a spectator.
void SetOwnStageCamera();
// If the camera follows this hero, it glides after it instead of jumping.
void GlideCameraAfterTeleport(AcBattleHeroControl& hero);

}  // namespace varnex
