/*
 * Keeps one global list of registered objects and lets the screen sleep only while that list is
 * empty.
 */
#include "app/suppress_sleep_timeout.h"

#include "engine/base/global.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct Wakers {
  void Set(SceneObject& object, bool registered) {
    // Removing the object before adding it keeps a repeated registration to one entry. Destroyed
    // objects go too, so they cannot hold the screen awake.
    std::erase_if(objects, [&](const SceneObject* other) { return !other || other == &object; });
    if (registered) objects.emplace_back(object);
    Screen::SetNeverSleeps(!objects.empty());
  }

  std::vector<Ref<SceneObject>> objects;
};

}  // namespace

void SuppressSleepTimeout::Describe(Schema<SuppressSleepTimeout>& schema) {
  schema.VARNEX_FIELD(m_AutoRegister);
}
VARNEX_COMPONENT(SuppressSleepTimeout);

void SuppressSleepTimeout::Register() { Global<Wakers>().Set(Object(), true); }

void SuppressSleepTimeout::Unregister() { Global<Wakers>().Set(Object(), false); }

void SuppressSleepTimeout::OnEnable() {
  // OnDisable unregisters in either case, so without this flag a registration must be made again
  // after re-enabling.
  if (m_AutoRegister) Register();
}

}  // namespace varnex
