#pragma once

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

// An aid for a stage's author, never used in play: it switches between the game's objects, the
// debug objects and those of the augmented-reality views.
class ChangeActive final : public Component {
 public:
  VARNEX_MEMBER_ENUM(ActiveKind, InGame, Debug, AR_Objects, AR_StartFx, HideDisableObjects);

  static void Describe(Schema<ChangeActive>& schema);

  void ChangeInGameActive() { ChangeMode(ActiveKind::InGame); }
  void ChangeDebugActive() { ChangeMode(ActiveKind::Debug); }
  void ChangeARStartFxActive(bool viewARModel);
  void ChangeARObjects(bool viewNormalObj, bool viewARObj);
  void ChangeDisableObjects(bool viewDisableObjects);
  void FindArSceneObjects();

  ActiveKind selectedActiveKind = ActiveKind::InGame;

 private:
  void ChangeMode(ActiveKind kind);
  void ShowArStart(bool isShown);

  std::vector<Ref<SceneObject>> InGameActive;
  std::vector<Ref<SceneObject>> DebugActive;
  Ref<SceneObject> arSilhouetteEffect;
  Ref<SceneObject> arStartEffect;
  Ref<SceneObject> stageRoot;
};

}  // namespace varnex
