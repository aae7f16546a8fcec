/*
 * Switches a stage scene between its game, debug and augmented-reality views by activating and
 * deactivating groups of objects. ChangeMode handles the two registered lists and the ambient
 * light, and in scenes whose name starts with "st_" goes on to the AR objects. The AR operations
 * share ShowArStart, which looks up its three roots below the stage when one is missing. Missing
 * objects are logged and skipped, so a partly built stage can still be switched.
 */
#include "battle/stage/look/change_active.h"

#include "battle/presentation/battle_fx_ar_object.h"
#include "battle/stage/stage.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/base/log.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using LcUtility::SetIsSceneObjectActiveArray;

constexpr const char* kSilhouetteRoot = "AR_SilhouetteEffectRoot";
constexpr const char* kStartRoot = "AR_StartEffectRoot";
constexpr const char* kStageRoot = "StageRoot";

// Scenery stays in view in either mode.
void Switch(const std::vector<Ref<SceneObject>>& objects, bool isOn) {
  for (SceneObject* object : objects) {
    // Empty entries in the list are passed over.
    if (object && !object->GetComponent<MeshRenderer>()) object->SetActive(isOn);
  }
}

void ShowOrWarn(SceneObject* object, const char* name, bool isShown) {
  if (object) {
    object->SetActive(isShown);
  } else {
    LogWarning("{} が見つかりませんでした", name);
  }
}

SceneObject* FindStageOrReport() {
  SceneObject* stage = SceneObject::Find("/Stage");
  if (!stage) LogError("Stage オブジェクトが見つかりませんでした");
  return stage;
}

}  // namespace

void ChangeActive::Describe(Schema<ChangeActive>& schema) {
  schema.VARNEX_FIELD(InGameActive);
  schema.VARNEX_FIELD(DebugActive);
  schema.VARNEX_FIELD(arSilhouetteEffect);
  schema.VARNEX_FIELD(arStartEffect);
  schema.VARNEX_FIELD(stageRoot);
  schema.VARNEX_OPERATION(ChangeInGameActive);
  schema.VARNEX_OPERATION(ChangeDebugActive);
  schema.VARNEX_OPERATION(ChangeARStartFxActive);
  schema.VARNEX_OPERATION(ChangeDisableObjects);
}
VARNEX_COMPONENT(ChangeActive);

void ChangeActive::ChangeMode(ActiveKind kind) {
  // Any kind other than Debug is handled as game use.
  const bool isDebug = kind == ActiveKind::Debug;
  Switch(InGameActive, !isDebug);
  Switch(DebugActive, isDebug);
  Atmosphere::Current().ambientMode = isDebug ? AmbientMode::Skybox : AmbientMode::Flat;
  // Flat ambient light takes its colour from skyColor, so white gives neutral light. Debug use
  // leaves the colour as it is.
  if (!isDebug) Atmosphere::Current().skyColor = kWhite;
  if (Scenes::Active().Name().starts_with("st_")) {
    ChangeARStartFxActive(false);
    // The normal objects stay on in both modes; debug use adds the AR objects to them.
    ChangeARObjects(true, isDebug);
  }
  // Records only the modes set here; the AR operations and ChangeDisableObjects leave it
  // unchanged.
  selectedActiveKind = kind;
  LogInfo("The registered objects were switched to {} use", isDebug ? "debug" : "game");
}

void ChangeActive::FindArSceneObjects() {
  const SceneObject* stage = SceneObject::Find("Stage");
  if (!stage) return;
  // A reference is replaced only when the child is found, so one that was assigned by hand
  // survives a stage without that child.
  if (SceneObject* found = stage->FindChild(kSilhouetteRoot)) arSilhouetteEffect = found;
  if (SceneObject* found = stage->FindChild(kStartRoot)) arStartEffect = found;
  if (SceneObject* found = stage->FindChild(kStageRoot)) stageRoot = found;
}

void ChangeActive::ShowArStart(bool isShown) {
  // One missing reference starts the search for all three. Whatever is still missing afterwards is
  // reported by ShowOrWarn.
  if (!arSilhouetteEffect || !arStartEffect || !stageRoot) FindArSceneObjects();
  ShowOrWarn(arSilhouetteEffect, kSilhouetteRoot, isShown);
  ShowOrWarn(arStartEffect, kStartRoot, isShown);
  // The stage root runs opposite to the two effects: showing the start effect hides the stage, and
  // hiding it brings the stage back.
  ShowOrWarn(stageRoot, kStageRoot, !isShown);
}

void ChangeActive::ChangeARStartFxActive(bool viewARModel) {
  ShowArStart(viewARModel);
  if (viewARModel) LogInfo("AR Start Effect用のオブジェクトに表示を切り替えました");
}

void ChangeActive::ChangeARObjects(bool viewNormalObj, bool viewARObj) {
  // Comes first so that the stage root is visible again before its objects are switched, even when
  // the call ends early below.
  ShowArStart(false);
  SceneObject* stage = FindStageOrReport();
  if (!stage) return;
  const auto* objects = stage->GetComponent<AcBattleFxArObject>();
  if (!objects) {
    // The call ends after adding the component, so its object lists are switched by a later call
    // at the earliest.
    stage->AddComponent<AcBattleFxArObject>();
    LogWarning("Stage オブジェクトに AcBattleFxArObject が付いていなかったので付与しました");
    return;
  }
  SetIsSceneObjectActiveArray(objects->NormalObjects, viewNormalObj);
  SetIsSceneObjectActiveArray(objects->ARObjects, viewARObj);
  SetIsSceneObjectActiveArray(objects->ARAndCameraBackgroundObjects, viewARObj);
  if (!viewNormalObj && viewARObj) LogInfo("AR 表示用のオブジェクトに表示を切り替えました");
}

void ChangeActive::ChangeDisableObjects(bool viewDisableObjects) {
  const SceneObject* object = FindStageOrReport();
  if (!object) return;
  const auto* stage = object->GetComponent<AcStage>();
  if (!stage) {
    LogError("AcStage コンポーネントが見つかりませんでした");
    return;
  }
  // Having nothing registered is a normal case and ends quietly, unlike a missing stage or
  // AcStage, which is logged as an error.
  if (stage->DisableObjectsInGame().empty()) return;
  SetIsSceneObjectActiveArray(stage->DisableObjectsInGame(), viewDisableObjects);
  LogInfo("AcStage の Disable Object In Game に登録しているオブジェクトを非表示にしました");
}

}  // namespace varnex
