#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace varnex {

class Scene;

enum class Inactive { Skip, Include };

// Which pose survives a change of parent.
enum class Keep { WorldPose, LocalPose };

// A named node of a scene: a transform, children and components. Left-handed, y up.
class SceneObject final : public Entity {
 public:
  // An empty, active object under `parent`, or at the top of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // Among the active objects of the loaded scenes. "A/B" starts at any object named A, "/A/B" at
  // a top object.
  static SceneObject* Find(std::string_view path);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

  ~SceneObject() override;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // "Top/Middle/Name".
  std::string Path() const;
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  Scene& GetScene() const { return *m_scene; }

  // The object's own switch, and whether it and all above it are on.
  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActive() const { return m_active; }
  // Runs the creation, enable or disable hooks below at once. Deactivation ends routines.
  void SetActive(bool active);

  // Hierarchy
  SceneObject* Parent() const { return m_parent; }
  SceneObject& Root();
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  // The live list: copy it before a loop that adds, moves or destroys children at once.
  const std::vector<SceneObject*>& Children() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  SceneObject& Child(int index) const { return *m_children.at(index); }
  // By "Name" or "A/B" below this object, inactive ones too.
  SceneObject* FindChild(std::string_view path) const;
  // The shallowest object of that name below this one.
  SceneObject* FindDescendant(std::string_view name) const;
  // This object and all below it, parents first.
  std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Include);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Transform. Euler angles are degrees and read 0..360.
  const Vec3& LocalPosition() const { return m_localPosition; }
  const Quat& LocalRotation() const { return m_localRotation; }
  const Vec3& LocalScale() const { return m_localScale; }
  Vec3 LocalEulerAngles() const;
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEulerAngles(const Vec3& degrees);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const {
    RefreshPose();
    return m_worldRotation;
  }
  Vec3 EulerAngles() const;
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const {
    RefreshPose();
    return m_worldMatrix;
  }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(const Vec3& degrees);

  Vec3 Forward() const;
  Vec3 Right() const;
  Vec3 Up() const;
  void LookAt(const Vec3& point, const Vec3& up = kUp);
  // Along and about the object's own axes.
  void Translate(const Vec3& offset);
  void Rotate(const Vec3& eulerDegrees);

  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  Vec3 InverseTransformDirection(const Vec3& world) const;

  // Differs from an earlier reading if the world pose has changed since.
  unsigned PoseVersion() const {
    RefreshPose();
    return m_poseVersion;
  }
  bool HasChanged() const { return PoseVersion() != m_seenPoseVersion; }
  void ClearChanged() { m_seenPoseVersion = PoseVersion(); }
  // Differs from an earlier reading if, since, an object below this one was given another local
  // pose, came, went or was given another parent, or if this object or one below it was reshaped.
  // What moves the whole, this object's own pose, and whether objects are active, do not count.
  unsigned ArrangementVersion() const;
  // Called by a component that changes the room that its object takes, such as a widget's
  // rectangle when its own size changes. A widget that stretches with its parent is reshaped by
  // the parent's change, which counts from the parent up.
  void NoteReshaped() { NoteArrangedFrom(this); }

  // Components. T is a class or an interface; a search gives null or an empty list.
  // On an active object, adding runs the creation and enable hooks before it returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(detail::kComponentType<T>));
  }
  Component& AddComponent(const ComponentType& type);
  const std::vector<Component*>& Components() const { return m_components; }

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindOwn(QueryFor<T>()));
  }
  // Throws if there is none.
  template <class T>
  T& RequireComponent() const {
    return *Ref<T>(GetComponent<T>());
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  // These two look at this object first, whether it is active or not. Below it, a search that
  // skips inactive objects leaves out the branches that are switched off.
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindBelow(QueryFor<T>(), inactive));
  }
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(FindAbove(QueryFor<T>()));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Typed<T>(FindAllOwn(QueryFor<T>()));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Typed<T>(FindAllBelow(QueryFor<T>(), inactive));
  }

  // The machinery of the typed searches. Each class or interface that is searched for gets a
  // number on first use, and each component class learns once, by a cast, whether and where it
  // holds that type; after that a search compares numbers.
  using Cast = void* (*)(Entity*);
  struct Query {
    int id;
    Cast cast;
  };
  template <class T>
  static void* CastTo(Entity* entity) {
    return const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(entity));
  }
  template <class T>
  static const Query& QueryFor() {
    static const Query query{detail::NextQueryId(), &CastTo<std::remove_const_t<T>>};
    return query;
  }
  template <class T>
  static std::vector<T*> Typed(const std::vector<void*>& found) {
    std::vector<T*> typed(found.size());
    for (size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
    return typed;
  }

 private:
  friend class World;

  explicit SceneObject(std::string name);

  std::vector<SceneObject*>& Siblings() const;
  void* FindOwn(const Query& query) const;
  void* FindBelow(const Query& query, Inactive inactive) const;
  void* FindAbove(const Query& query) const;
  std::vector<void*> FindAllOwn(const Query& query) const;
  std::vector<void*> FindAllBelow(const Query& query, Inactive inactive) const;
  void InvalidatePose();
  // Cheap when the pose is fresh, as it is for most readings.
  void RefreshPose() const {
    if (m_poseStale) ComputePose();
  }
  void ComputePose() const;
  static void NoteArrangedFrom(SceneObject* object);

  std::string m_name;
  std::string m_tag;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_active = false;
  Scene* m_scene = nullptr;
  SceneObject* m_parent = nullptr;
  std::vector<SceneObject*> m_children;
  std::vector<Component*> m_components;

  Vec3 m_localPosition{0};
  Quat m_localRotation{1, 0, 0, 0};
  Vec3 m_localScale{1};
  mutable Mat4 m_worldMatrix{1};
  mutable Quat m_worldRotation{1, 0, 0, 0};
  mutable bool m_poseStale = true;
  mutable unsigned m_poseVersion = 0;
  unsigned m_seenPoseVersion = 0;
  unsigned m_arrangedAt = 0;
};

// Copies an object, usually a prefab's root, with the declared fields of its components.
// References within it point into the copy, which is named "<name>(Clone)" and keeps the local
// pose. If the copy is active, its creation and enable hooks have run on return.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

}  // namespace varnex
