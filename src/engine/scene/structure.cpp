#include "engine/scene/structure.h"

namespace varnex {
namespace {

// Set while the program's parts register themselves, so it is no state that a test resets.
StructureListener g_listener = nullptr;

}  // namespace

void ListenToStructure(StructureListener listener) { g_listener = listener; }

void NoteStructureChange(SceneObject& object, Component* part) {
  if (g_listener) g_listener(object, part);
}

}  // namespace varnex
