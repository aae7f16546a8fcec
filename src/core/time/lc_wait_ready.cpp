/*
 * Closes the gate, then waits in a routine for the object's parts one after another, and opens it
 * after the last.
 */
#include "core/time/lc_wait_ready.h"

#include "engine/scene/schema.h"

namespace varnex {

void LcWaitReady::Describe(Schema<LcWaitReady>& schema) { schema.VARNEX_FIELD(m_isWaitOnAwake); }
VARNEX_COMPONENT(LcWaitReady);

void LcWaitReady::OnCreate() {
  // Closed already here, so that nobody sees the gate open before OnStart begins the wait.
  if (m_isWaitOnAwake) m_isReady = false;
}

void LcWaitReady::OnStart() {
  if (m_isWaitOnAwake) BeginWait();
}

void LcWaitReady::BeginWait() { StartRoutine(WaitForAll()); }

Routine LcWaitReady::WaitForAll() {
  m_isReady = false;
  const std::vector<LiIsReady*> found = Object().GetComponents<LiIsReady>();
  const std::vector<Ref<LiIsReady>> parts(found.begin(), found.end());
  for (const Ref<LiIsReady>& part : parts) {
    // A part destroyed during the wait counts as ready, or the gate would stay shut.
    co_await Until([&] { return !part || part->IsReady(); }, "a component to report ready");
  }
  m_isReady = true;
}

}  // namespace varnex
