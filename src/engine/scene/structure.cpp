#include "engine/scene/structure.h"

namespace varnex {
namespace {

// Set while the program's parts register themselves, so it is no state that a test resets.
StructureListener g_listener = nullptr;
FieldWriteListener g_fieldListener = nullptr;
unsigned g_parentChanges = 0;

}  // namespace

void ListenToStructure(StructureListener listener) { g_listener = listener; }

void NoteStructureChange(SceneObject& object, Component* part) {
  if (g_listener) g_listener(object, part);
}

unsigned ParentChanges() { return g_parentChanges; }

void NoteParentChange() { ++g_parentChanges; }

void ListenToFieldWrites(FieldWriteListener listener) { g_fieldListener = listener; }

void NoteFieldWrite(Component& component) {
  if (g_fieldListener) g_fieldListener(component);
}

}  // namespace varnex
