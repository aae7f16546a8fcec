#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/routine_refusal.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/schema.h"
#include "engine/scene/structure.h"
#include "engine/scene/world.h"

namespace varnex {

Component::Component() = default;
Component::~Component() = default;

void Component::Describe(Schema<Component>& schema) {
  schema.Field("enabled", &Component::m_enabledSelf);
  schema.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_enabledSelf, enabled) == enabled) return;
  NoteStructureChange(*m_object, this);
  World::Get().RefreshHooks(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  RoutineHandle handle;
  handle.m_run = std::make_shared<RoutineRun>(std::move(routine), std::move(name));
  StartRoutine(handle);
  return handle;
}

void Component::StartRoutine(const RoutineHandle& stopped) {
  const std::shared_ptr<RoutineRun> run = stopped.m_run;
  if (!run || IsDestroyed()) return;
  // A screen that sets itself up before it shows starts what must run from its OnEnable; the
  // warning names the object of a road that expected otherwise.
  if (!m_object->IsActive()) {
    LogWarning("{} {}", kRoutineRefusal, m_object->Path());
    return;
  }
  // A stopped run stays listed while a handle keeps it, so that it is discarded with its owner.
  const auto previous = std::exchange(m_routineRuns, {});
  for (const auto& held : previous) {
    if (held != run && !held->IsDisposed() && held.use_count() > 1) m_routineRuns.push_back(held);
  }
  m_routineRuns.push_back(run);
  run->Start();
}

void Component::StopRoutine(std::string_view name) {
  for (const auto& run : m_routineRuns) {
    if (run->Name() == name) run->Stop();
  }
}

void Component::StopAllRoutines() {
  for (const auto& run : m_routineRuns) run->Stop();
}

void Component::DiscardRoutines() {
  for (const auto& run : std::exchange(m_routineRuns, {})) run->Dispose();
}

void* detail::FindInScenes(const SceneObject::Query& query, Inactive inactive) {
  Component* oldest = World::Get().Index().FindOldest(query, inactive);
  return oldest ? Match(*oldest, query) : nullptr;
}

std::vector<void*> detail::FindAllInScenes(const SceneObject::Query& query, Inactive inactive) {
  const std::vector<Component*> components = World::Get().Index().FindAll(query, inactive);
  std::vector<void*> found(components.size());
  for (size_t i = 0; i < components.size(); ++i) found[i] = Match(*components[i], query);
  return found;
}

}  // namespace varnex
