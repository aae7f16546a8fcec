#pragma once

namespace varnex {

class Component;
class SceneObject;

// Hears of every change to an object's children, their order, its own switch and its components,
// so that what is built from the tree, such as a canvas's layout, can tell that it is out of date.
// `part` is the component that was added, removed or switched, if that was the change.
using StructureListener = void (*)(SceneObject& object, Component* part);

// There is one listener; the last one set is told.
void ListenToStructure(StructureListener listener);
void NoteStructureChange(SceneObject& object, Component* part = nullptr);

// Counts the objects given another parent, so that what is worked out from an object's ancestors
// can tell when to work it out again.
unsigned ParentChanges();
void NoteParentChange();

// Hears of a component's fields written by their names, as a clip keys them, which passes by the
// component's own setters. One listener too.
using FieldWriteListener = void (*)(Component& component);
void ListenToFieldWrites(FieldWriteListener listener);
void NoteFieldWrite(Component& component);

}  // namespace varnex
