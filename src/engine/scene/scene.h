#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ptr.h"
#include "engine/scene/asset.h"

namespace varnex {

class SceneObject;

// A set of objects that are loaded and unloaded together.
class Scene {
 public:
  Scene(std::string name, bool live) : m_name(std::move(name)), m_live(live) {}

  const std::string& Name() const { return m_name; }
  const std::vector<SceneObject*>& Roots() const { return m_roots; }
  // False for the place where prefabs are kept, in which nothing is ever active.
  bool IsLive() const { return m_live; }

 private:
  friend class SceneObject;
  friend class World;

  std::string m_name;
  bool m_live;
  std::vector<SceneObject*> m_roots;
};

// What a scene is loaded from.
class SceneAsset : public Asset {
 public:
  // Makes the top objects, fully wired and with no hook run.
  virtual std::vector<SceneObject*> Build() const = 0;
};

namespace Scenes {

// Replaces all scenes when the frame ends; the last request wins. The old objects are destroyed
// before the new ones' creation hooks. A bare name means the asset "scenes/<name>".
void Load(std::string_view name);
void Load(Ptr<SceneAsset> scene);

// Add and remove a scene beside the others, at once.
Scene& LoadAdditive(const SceneAsset& scene);
void Unload(Scene& scene);

// The scene that new top objects join.
Scene& Active();
void SetActive(Scene& scene);
Scene* Find(std::string_view name);

// The top objects of all loaded scenes, the persistent ones last.
std::vector<SceneObject*> Roots();

// Lets the object's whole tree, from its top, survive scene changes.
void MakePersistent(SceneObject& object);

// After a scene's creation hooks, and after its destruction hooks.
Event<Scene&>& Loaded();
Event<Scene&>& Unloaded();
// After Load() has replaced the scenes: the old and the new name.
Event<const std::string&, const std::string&>& Changed();

// The frame loop's side.
void ApplyPendingLoad();

}  // namespace Scenes
}  // namespace varnex
