#pragma once

#include "engine/reactive/observe.h"
#include "engine/scene/routine.h"

namespace varnex {

class Entity;
class SceneObject;

// When a routine behind an observable takes its first step.
enum class FirstStep { AtOnce, NextPass };

namespace rx {
Stream FromRoutine(Copier copier, std::function<Routine(const SinkPtr&)> make, FirstStep first);
}  // namespace rx

namespace Observe {

// Runs the routine that `make` returns for each subscriber, until it ends or the subscriber
// leaves; no component owns it. Emits once at its end, or fails with its exception.
//   Observe::FromRoutine([this] { return LoadPack("common"); })
Observable<Unit> FromRoutine(std::function<Routine()> make, FirstStep first = FirstStep::AtOnce);

// The same for a routine that feeds an observer itself, its completion included.
template <class T>
Observable<T> FromRoutine(std::function<Routine(Observer<T>)> make,
                          FirstStep first = FirstStep::AtOnce) {
  const auto untyped = [make = std::move(make)](const rx::SinkPtr& out) {
    return make(Observer<T>(out));
  };
  return Observable<T>(rx::FromRoutine(rx::CopyOf<T>, untyped, first));
}

// Emits once, when the object or component is destroyed; at once if it is gone already.
Observable<Unit> Destroyed(Entity* entity);

// These emit each time, and complete with the object's destruction, which deactivates it too.
//   Tween().TakeUntil(Observe::Deactivated(Object()))
Observable<Unit> Activated(SceneObject& object);
Observable<Unit> Deactivated(SceneObject& object);

// Once in every frame in which the object is active, until its destruction.
Observable<Unit> EveryUpdateOf(SceneObject& object);

}  // namespace Observe
}  // namespace varnex
