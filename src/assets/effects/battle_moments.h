#pragma once

namespace varnex {

class Camera;

// What effects ask of a running battle. The battle registers each answer when the program starts;
// unregistered, no battle runs.
namespace BattleMoments {

bool IsShowingResult();
// Null unless the stage's own camera shows the picture.
Camera* ActiveStageCamera();

bool RegisterShowingResult(bool (*answer)());
bool RegisterActiveStageCamera(Camera* (*answer)());

}  // namespace BattleMoments
}  // namespace varnex
