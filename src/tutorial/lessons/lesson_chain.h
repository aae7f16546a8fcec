#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {

template <class Lesson>
Routine AcTutorialManager::SetUpLesson(std::string templateName, Ref<Lesson>& lesson) {
  lesson = (co_await PlaceLesson(std::move(templateName)))->template RequireComponent<Lesson>();
  co_await lesson->SetupTutorial();
}

}  // namespace varnex
