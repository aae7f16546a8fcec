/*
 * Builds, moves, switches and destroys objects, and calls the hooks of their components. Live
 * entities sit in m_entities under their instance id; burying moves them to m_destroyed, where
 * their memory lasts until FreeDestroyed, so raw pointers held by a running loop outlive a hook
 * that destroys their target. Flags are written before the hook they guard, so a nested call does
 * not run it twice. m_version and m_hookListRevision tell RunFrameHooks whether a hook changed
 * what its position in the list rests on.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/diagnostics.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/schema.h"
#include "engine/scene/structure.h"

namespace varnex {
namespace {

using Hook = void (Component::*)();

// Indexed by FrameHook, so the order here must match that enumeration.
constexpr Hook kFrameHooks[kFrameHookCount] = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                               &Component::OnLateUpdate};

// An exception ends only the hook that threw it: it is logged here, and the caller's loop goes on
// with its next component.
void RunHook(Component& component, Hook hook) {
  try {
    (component.*hook)();
  } catch (...) {
    LogCurrentException(ReadableName(typeid(component)) + " on " + component.Object().Path());
  }
}

const bool kEmptiesOnReset = BeforeGlobalReset(0, [] { World::Get().DestroyEverything(); });

}  // namespace

World& World::Get() { return Global<World>(); }

Scene& World::ActiveScene() {
  // Chosen on demand: RemoveScene clears the pointer when the active scene goes, and the next call
  // falls back on the first scene or adds a nameless one.
  if (!m_activeScene) m_activeScene = m_scenes.empty() ? &AddScene("") : m_scenes.front().get();
  return *m_activeScene;
}

std::vector<Scene*> World::LiveScenes() {
  std::vector<Scene*> scenes;
  for (const auto& scene : m_scenes) scenes.push_back(scene.get());
  scenes.push_back(&m_persistent);
  return scenes;
}

Scene& World::AddScene(std::string name) {
  return *m_scenes.emplace_back(std::make_unique<Scene>(std::move(name), true));
}

void World::RemoveScene(Scene& scene) {
  // Destruction hooks may add objects to the scene that is going.
  while (std::ranges::count(scene.m_roots, false, &SceneObject::m_dying) > 0) {
    // Passed by value, so the copy stays whole while each root is erased from the scene's own
    // list.
    DestroyObjects(scene.m_roots);
  }
  const auto found = std::ranges::find(m_scenes, &scene, &std::unique_ptr<Scene>::get);
  // The persistent scene and the workshop are not in m_scenes: they are emptied and stay.
  if (found == m_scenes.end()) return;
  // Buried objects still point to their scene, so it is kept until FreeDestroyed has freed them.
  m_removedScenes.push_back(std::move(*found));
  m_scenes.erase(found);
  if (m_activeScene == &scene) m_activeScene = nullptr;
}

SceneObject& World::NewObject(std::string name, SceneObject* parent) {
  auto* object = new SceneObject(std::move(name));
  m_entities[object->InstanceId()].reset(object);
  object->m_parent = parent;
  object->m_scene = parent ? parent->m_scene : &m_workshop;
  object->Siblings().push_back(object);
  SceneObject::NoteArrangedFrom(parent);
  if (parent) NoteStructureChange(*parent);
  return *object;
}

Component& World::NewComponent(SceneObject& object, const ComponentType& type) {
  if (object.IsDestroyed()) ThrowAbsent(typeid(SceneObject*));
  for (const TypeInfo::Companion& companion : type.describe().Companions()) {
    const auto holds = [&](Component* part) { return companion.cast(part) != nullptr; };
    // A part that casts to the companion's type will do. A missing companion is made first, by the
    // same call, so it brings its own companions and stands before this component in the list.
    if (std::ranges::none_of(object.m_components, holds)) NewComponent(object, *companion.type);
  }
  Component* component = type.construct();
  m_entities[component->InstanceId()].reset(component);
  component->m_object = &object;
  component->m_componentType = &type;
  component->m_casts = &detail::CastsOf(typeid(*component));
  object.m_components.push_back(component);
  m_index.Add(*component);
  NoteStructureChange(object, component);
  return *component;
}

void World::Move(SceneObject& object, SceneObject* parent, Scene& scene) {
  if (parent && parent->IsDestroyed()) ThrowAbsent(typeid(SceneObject*));
  if (parent && parent->IsWithin(object)) throw std::logic_error("an object cannot hold itself");
  if (object.m_parent) NoteStructureChange(*object.m_parent);
  SceneObject::NoteArrangedFrom(object.m_parent);
  // The object must leave its old list before m_parent changes, as Siblings() is asked again below
  // for the new one.
  std::erase(object.Siblings(), &object);
  object.m_parent = parent;
  SceneObject::NoteArrangedFrom(parent);
  NoteParentChange();
  if (object.m_scene != &scene) {
    for (SceneObject* moved : object.Subtree()) moved->m_scene = &scene;
  }
  object.Siblings().push_back(&object);
  object.InvalidatePose();
  NoteStructureChange(object);
  ++m_version;
}

// Works from the parent down, as each child reads its parent's fresh flag. An unchanged flag ends
// the branch: an object switched off below an inactive parent was inactive already, so nothing
// beneath it changes.
void World::RefreshActive(SceneObject& object, std::vector<Component*>& changed) {
  const bool above = object.m_parent ? object.m_parent->m_active : object.m_scene->IsLive();
  const bool active = above && object.m_activeSelf && !object.IsDestroyed();
  if (std::exchange(object.m_active, active) == active) return;
  ++m_version;
  changed.insert(changed.end(), object.m_components.begin(), object.m_components.end());
  for (SceneObject* child : object.m_children) RefreshActive(*child, changed);
}

void World::Activate(std::span<SceneObject* const> objects) {
  std::vector<Component*> changed;
  for (SceneObject* object : objects) RefreshActive(*object, changed);
  // Routines stop on all that went inactive before the first hook runs.
  for (Component* component : changed) {
    if (!component->m_object->m_active) component->StopAllRoutines();
  }
  for (Component* component : changed) RefreshHooks(*component);
}

void World::Activate(SceneObject& object) { Activate(std::array{&object}); }

// Each hook may switch or destroy anything, so the state is read anew after it.
void World::RefreshHooks(Component& component) {
  ++m_version;
  const auto isAwake = [&] { return component.m_object->m_active && !component.m_dying; };
  // The flag is only touched while awake, so a component built on an inactive object keeps its
  // OnCreate for the first activation.
  if (isAwake() && !std::exchange(component.m_createHookRan, true)) {
    RunHook(component, &Component::OnCreate);
  }
  // Read after OnCreate: a component that switches itself off there gets neither OnEnable nor
  // OnDisable.
  const bool enabled = isAwake() && component.m_enabledSelf;
  if (std::exchange(component.m_enableHookRan, enabled) == enabled) return;
  if (component.m_startHookRan) {
    ListForFrameHooks(component, enabled);
  } else if (enabled) {
    // One that is switched off and on again before its start is queued twice; RunStartHooks starts
    // it once.
    m_awaitingStart.emplace_back(component);
  }
  RunHook(component, enabled ? &Component::OnEnable : &Component::OnDisable);
}

void World::ListForFrameHooks(Component& component, bool listed) {
  const ComponentType& type = *component.m_componentType;
  for (int hook = 0; hook < kFrameHookCount; ++hook) {
    if (!type.hooks[hook]) continue;
    // The instance id makes the key unique within a class order. With (0, 12) and (0, 30) listed,
    // (0, 20) goes between them.
    const HookOrder order(type.describe().Order(), component.InstanceId());
    HookList& list = m_frameHooks[hook];
    const auto at = std::ranges::lower_bound(list, order, {}, &HookList::value_type::first);
    const bool isListed = at != list.end() && at->first == order;
    if (listed && !isListed) {
      list.emplace(at, order, &component);
    } else if (!listed && isListed) {
      list.erase(at);
    } else {
      continue;
    }
    ++m_hookListRevision;
  }
}

// Components enabled by a start hook form the next batch, so they start within the same call.
void World::RunStartHooks() {
  while (!m_awaitingStart.empty()) {
    std::vector<std::pair<int, Component*>> batch;
    for (const Ref<Component>& waiting : std::exchange(m_awaitingStart, {})) {
      if (waiting) batch.emplace_back(waiting->m_componentType->describe().Order(), waiting);
    }
    std::ranges::stable_sort(batch, {}, &std::pair<int, Component*>::first);
    for (const auto& [order, component] : batch) {
      // One disabled since it was queued is passed over with m_startHookRan still false, and
      // RefreshHooks queues it again when it is enabled.
      if (!component->m_enableHookRan || std::exchange(component->m_startHookRan, true)) continue;
      // Listed before OnStart, so that a component that disables itself there is found in the
      // lists and taken off.
      ListForFrameHooks(*component, true);
      RunHook(*component, &Component::OnStart);
    }
  }
}

void World::RunFrameHooks(FrameHook hook) {
  const HookList& listed = m_frameHooks[hook];
  for (size_t next = 0; next < listed.size();) {
    // A copy, as the hook may shift or reallocate the list.
    const auto [order, component] = listed[next];
    const unsigned version = m_version;
    const unsigned revision = m_hookListRevision;
    RunHook(*component, kFrameHooks[hook]);
    if (version == m_version && revision == m_hookListRevision) {
      ++next;
    } else {
      // Finds the place again by key. If (0, 7) at index 1 destroys (0, 4) at index 0, the next
      // entry moves to index 1, and a plain step to 2 would skip it. One listed meanwhile runs in
      // this pass only if its key is greater.
      next = std::ranges::upper_bound(listed, order, {}, &HookList::value_type::first) -
             listed.begin();
    }
  }
}

void World::DestroyLater(Entity& entity, float delay) {
  m_doomed.push_back({entity, delay > 0 ? Time::Now() + delay : 0});
}

void World::DestroyDue() {
  // A hook may doom more, which then goes in the same frame.
  for (size_t i = 0; i < m_doomed.size(); ++i) {
    // Read by index, since a hook that calls DestroyLater may move the vector's storage.
    if (m_doomed[i].entity && m_doomed[i].time <= Time::Now()) DestroyNow(*m_doomed[i].entity);
  }
  // Also drops entries whose entity was destroyed by other means before its time.
  std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.entity; });
}

void World::DestroyNow(Entity& entity) {
  if (entity.m_dying) return;
  if (auto* object = dynamic_cast<SceneObject*>(&entity)) return DestroyObjects({object});
  auto& component = static_cast<Component&>(entity);
  RunFinalHooks({&component});
  BuryComponent(component);
}

void World::DestroyObjects(std::vector<SceneObject*> roots) {
  std::erase_if(roots, [](const SceneObject* root) { return root->m_dying; });
  std::vector<SceneObject*> objects;
  // Hooks may add to the dying subtrees, so they are gathered until nothing new turns up.
  for (bool found = true; found;) {
    std::vector<Component*> components;
    for (SceneObject* root : roots) {
      for (SceneObject* object : root->Subtree()) {
        // The exchange lists each object once over repeated passes. RunFinalHooks marks the
        // components it gets, so a later pass gathers only new ones.
        if (!std::exchange(object->m_dying, true)) objects.push_back(object);
        std::ranges::copy_if(object->m_components, std::back_inserter(components),
                             [](const Component* component) { return !component->m_dying; });
      }
    }
    found = !components.empty();
    RunFinalHooks(components);
  }
  for (SceneObject* object : objects) {
    // Only the top of a dying branch is unlinked; the links inside it go with it.
    if (!object->m_parent || !object->m_parent->m_dying) {
      NoteStructureChange(*object);
      SceneObject::NoteArrangedFrom(object->m_parent);
      std::erase(object->Siblings(), object);
    }
    object->m_active = false;
    // A copy, as BuryComponent erases from the object's own list.
    for (Component* component : std::vector(object->m_components)) BuryComponent(*component);
    Bury(*object);
  }
}

// All are marked first, so RefreshHooks finds none awake and runs OnDisable on those that were
// enabled. OnDestroy follows once all of that is done, and only where OnCreate ran.
void World::RunFinalHooks(const std::vector<Component*>& components) {
  for (Component* component : components) component->m_dying = true;
  for (Component* component : components) RefreshHooks(*component);
  for (Component* component : components) {
    if (component->m_createHookRan) RunHook(*component, &Component::OnDestroy);
  }
}

void World::BuryComponent(Component& component) {
  // An OnDestroy hook may destroy the component's object, which buries the component before
  // DestroyNow gets here.
  if (component.IsDestroyed()) return;
  if (!component.m_object->m_dying) NoteStructureChange(*component.m_object, &component);
  std::erase(component.m_object->m_components, &component);
  m_index.Remove(component);
  Bury(component);
  component.DiscardRoutines();
}

void World::Bury(Entity& entity) {
  // The entity must still be in m_entities: extract() of an unknown id gives an empty node, which
  // has no mapped value.
  m_destroyed.push_back(std::move(m_entities.extract(entity.InstanceId()).mapped()));
  ++m_version;
  entity.MarkDestroyed();
}

// Destructors may bury more, so batches are taken until none is left. Objects are freed as their
// batch leaves scope, and the removed scenes after them.
void World::FreeDestroyed() {
  while (!m_destroyed.empty()) {
    // Components go first, so that their destructors may still look at their objects.
    auto destroyed = std::exchange(m_destroyed, {});
    for (auto& entity : destroyed) {
      if (dynamic_cast<Component*>(entity.get())) entity.reset();
    }
  }
  m_removedScenes.clear();
}

void World::DestroyEverything() {
  // Hooks and destructors may create entities, so the round repeats until none is left.
  do {
    while (!m_scenes.empty()) RemoveScene(*m_scenes.back());
    RemoveScene(m_persistent);
    RoutineRun::DisposeAll();
    RemoveScene(m_workshop);
    FreeDestroyed();
  } while (!m_entities.empty());
}

}  // namespace varnex
