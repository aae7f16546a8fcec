#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_index.h"
#include "engine/scene/scene.h"

namespace varnex {

// Owns every scene, object and component, and runs their hooks. Private to the engine's scene and
// prefab code; everything else goes through SceneObject, Component and Scenes.
class World {
 public:
  static World& Get();

  int NextId() { return ++m_lastId; }
  unsigned Version() const { return m_version; }
  void NoteHierarchyChange() { ++m_version; }
  ComponentIndex& Index() { return m_index; }

  // Scenes. Objects are assembled in the workshop, where no hook runs; prefabs stay there.
  Scene& Workshop() { return m_workshop; }
  Scene& Persistent() { return m_persistent; }
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { m_activeScene = &scene; }
  std::vector<Scene*> LiveScenes();
  Scene& AddScene(std::string name);
  void RemoveScene(Scene& scene);

  // Structure. These run no hooks; Activate() follows them.
  SceneObject& NewObject(std::string name, SceneObject* parent);
  Component& NewComponent(SceneObject& object, const ComponentType& type);
  void Move(SceneObject& object, SceneObject* parent, Scene& scene);

  // Brings the subtrees' active flags up to date, and only then runs the hooks that follow.
  void Activate(std::span<SceneObject* const> objects);
  void Activate(SceneObject& object);
  void RefreshHooks(Component& component);

  void DestroyLater(Entity& entity, float delay);
  void DestroyNow(Entity& entity);
  void DestroyEverything();

  // Steps of the frame.
  void RunStartHooks();
  void RunFrameHooks(FrameHook hook);
  void DestroyDue();
  void FreeDestroyed();

 private:
  struct Doomed {
    Ref<Entity> entity;
    float time;
  };
  // Update order of the class, then age.
  using HookOrder = std::pair<int, int>;
  // Sorted by order.
  using HookList = std::vector<std::pair<HookOrder, Component*>>;

  void RefreshActive(SceneObject& object, std::vector<Component*>& changed);
  void ListForFrameHooks(Component& component, bool listed);
  void DestroyObjects(std::vector<SceneObject*> roots);
  void RunFinalHooks(const std::vector<Component*>& components);
  void Bury(Entity& entity);
  void BuryComponent(Component& component);

  int m_lastId = 0;
  unsigned m_version = 0;
  Scene m_workshop{"Workshop", false};
  Scene m_persistent{"Persistent", true};
  std::vector<std::unique_ptr<Scene>> m_scenes;
  Scene* m_activeScene = nullptr;

  std::unordered_map<int, std::unique_ptr<Entity>> m_entities;
  ComponentIndex m_index;
  std::vector<Ref<Component>> m_awaitingStart;
  HookList m_frameHooks[kFrameHookCount];
  unsigned m_hookListRevision = 0;
  std::vector<Doomed> m_doomed;
  std::vector<std::unique_ptr<Entity>> m_destroyed;
  std::vector<std::unique_ptr<Scene>> m_removedScenes;
};

}  // namespace varnex
