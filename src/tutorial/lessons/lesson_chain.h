/*
 * Defines the manager's lesson templates, kept in a header so that a lesson's source can
 * instantiate them with its own type.
 */
#pragma once

#include <string>
#include <utility>

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/scene_object.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {

// The routine writes through the caller's reference, which must outlive it; the lesson is set
// before its set-up runs.
template <class Lesson>
Routine AcTutorialManager::SetUpLesson(std::string templateName, Ref<Lesson>& lesson) {
  lesson = (co_await PlaceLesson(std::move(templateName)))->template RequireComponent<Lesson>();
  co_await lesson->SetupTutorial();
}

template <class Lesson>
void AcTutorialManager::PrepareLesson(std::string templateName) {
  // A null prefab, or one without the component on its root, is passed over.
  LcAssetBundleLoaderEx::LoadAssetAsObservable<Prefab>(std::move(templateName), true)
      .Subscribe(this, [](const Ptr<Prefab>& next) {
        if (const Lesson* lesson = next ? next->Root().template GetComponent<Lesson>() : nullptr) {
          lesson->Prepare();
        }
      });
}

}  // namespace varnex
