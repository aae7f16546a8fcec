#pragma once
#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.h"

namespace varnex {

class AcGameBehaviour;

// The part of a skill field that does not depend on what it tracks.
class SkillFieldCore : public Component, public ContactListener {
 public:
  // The clock of the entries' times; without one it is the object clock.
  const Ref<AcGameBehaviour>& ExternalTimer() const { return m_externalTimer; }
  void SetExternalTimer(Ref<AcGameBehaviour> timer) { m_externalTimer = timer; }
  bool IsManualMode() const { return isManualMode; }

 protected:
  float FrameTime() const;
  bool TakesContacts() const;
  void RequireManualMode(const char* failure) const;

  bool isManualMode = false;

 private:
  Ref<AcGameBehaviour> m_externalTimer;
};

// A trigger that knows which TObject components are inside it and for how long. In manual mode its
// owner decides that instead. The callbacks may add, remove and clear.
template <class TObject, class TData>
class AcBattleSkillFieldBase : public SkillFieldCore {
 public:
  struct ObjectWrapper {
    // Null in OnObjectExit if the object was destroyed.
    Ref<TObject> TargetObject;
    float Time = 0;
    bool IsPreviousFrameIn = false;
    bool IsCurrentFrameIn = false;
    TData Data{};
    Ref<AcBattleSkillFieldBase> BattleSkillFieldBase;
  };
  using WrapperList = std::vector<Ptr<ObjectWrapper>>;

  // In order of entry. A copy, so a loop over it may change the field.
  WrapperList Wrappers() const { return wrappers; }
  bool Contain(const TObject* object) const { return Find(object) != nullptr; }

  void SetIsManualMode(bool manual) {
    if (std::exchange(isManualMode, manual) != manual) Clear(true);
  }

  // These three throw outside manual mode.
  void TryAdd(TObject* object) {
    RequireManualMode("You can't add object manually without IsManualMode=true.");
    TryAddInternal(object);
  }

  void TryRemove(const TObject* object) {
    RequireManualMode("You can't remove object manually without IsManualMode=true.");
    RemoveIf([&](const ObjectWrapper& entry) { return entry.TargetObject.Get() == object; });
  }

  void Set(const std::vector<Ref<TObject>>& objects) {
    RequireManualMode("You can't set objects manually without IsManualMode=true.");
    RemoveIf([&](const ObjectWrapper& entry) {
      return std::ranges::count(objects, entry.TargetObject.Get()) == 0;
    });
    for (TObject* object : objects) TryAddInternal(object);
  }

  void Clear(bool invokeEvents) {
    if (invokeEvents) RemoveIf([](const ObjectWrapper&) { return true; });
    wrappers.clear();
  }

  // Colliders on other objects may pass their contacts on to this.
  void OnTriggerStay(Collider& other) override {
    if (TakesContacts()) TryAddInternal(other.GetComponent<TObject>());
  }

  // A subclass that overrides one of these three calls it too.
  void OnUpdate() override {
    for (const Ptr<ObjectWrapper>& entry : wrappers) entry->Time += FrameTime();
  }

  void OnPhysicsStep() override {
    RemoveIf([this](ObjectWrapper& entry) {
      entry.IsPreviousFrameIn = std::exchange(entry.IsCurrentFrameIn, false) || isManualMode;
      return !entry.IsPreviousFrameIn;
    });
  }

  void OnDisable() override { Clear(true); }

 protected:
  virtual bool IsValidTarget(TObject& /*object*/) { return true; }
  // Comes once for each report in the physics step in which the object enters.
  virtual void OnObjectEnter(ObjectWrapper& /*entry*/) {}
  virtual void OnObjectExit(ObjectWrapper& /*entry*/) {}

 private:
  Ptr<ObjectWrapper> Find(const TObject* object) const {
    for (const Ptr<ObjectWrapper>& entry : wrappers) {
      if (object && entry->TargetObject.Get() == object) return entry;
    }
    return nullptr;
  }

  void TryAddInternal(TObject* object) {
    if (!object || !IsValidTarget(*object)) return;
    Ptr<ObjectWrapper> entry = Find(object);
    if (!entry) {
      entry = wrappers.emplace_back(MakePtr<ObjectWrapper>());
      entry->TargetObject = object;
    }
    entry->IsCurrentFrameIn = true;
    if (entry->IsPreviousFrameIn) return;
    entry->BattleSkillFieldBase = this;
    entry->Time = 0;
    OnObjectEnter(*entry);
  }

  // Newest first. All leave before the first callback, which therefore cannot upset the walk.
  template <class Test>
  void RemoveIf(Test leaves) {
    WrapperList gone;
    for (size_t i = wrappers.size(); i-- > 0;) {
      if (!leaves(*wrappers[i])) continue;
      gone.push_back(wrappers[i]);
      wrappers.erase(wrappers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Ptr<ObjectWrapper>& entry : gone) OnObjectExit(*entry);
  }

  WrapperList wrappers;
};

}  // namespace varnex
