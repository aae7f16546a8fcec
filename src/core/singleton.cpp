/*
 * The parts of the singleton templates that need only a type's runtime information, kept out of
 * the header.
 */
#include "core/singleton.h"

#include "engine/base/diagnostics.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"

namespace varnex::detail {

void ReportMissingSingleton(const std::type_info& type) {
  LogError("An instance of {} is needed in the scene, but there is none.",
           ReplaceAll(ReadableName(type), "::", "."));
}

SceneObject& CreateSingletonObject(const std::type_info& type) {
  // Uses the last part of the qualified name: `a::b::Audio` becomes "Audio". The caller adds the
  // component.
  SceneObject& object = SceneObject::Create(Split(ReadableName(type), "::").back());
  Scenes::MakePersistent(object);
  return object;
}

}  // namespace varnex::detail
