#pragma once

#include <cstdint>

namespace varnex::drive {

// What the stand-in has sent and the client has taken in, counted in messages or bytes, for a wait
// that gives up after a while. A wait that gave up leaves what did not come owed to the next, so
// that when it comes after all it pays that debt instead of standing for a later one that is still
// on its way. A debt that the next wait does not see paid is forgiven: it was on a link that has
// closed, and will never come.
class Arrivals {
 public:
  // What has been sent since the last wait.
  void Expect(uint64_t sent) { m_due = m_owed + sent; }
  // With the client's count of what it has taken in, ever.
  bool AreIn(uint64_t received) const { return received - m_base >= m_due; }
  // After the wait, whether or not all came.
  void Settle(uint64_t received) {
    const uint64_t came = received - m_base;
    m_owed = came >= m_due || m_owed > 0 ? 0 : m_due - came;
    m_base = received;
  }
  // Starts counting from here, as when the stand-in starts again.
  void Restart(uint64_t received) {
    *this = Arrivals();
    m_base = received;
  }

 private:
  uint64_t m_base = 0;
  uint64_t m_due = 0;
  uint64_t m_owed = 0;
};

}  // namespace varnex::drive
