#pragma once

#include <cstdint>

namespace varnex::drive {

// What the stand-in has sent and the client has taken in, counted in messages or bytes since the
// stand-in started, for a wait that gives up after a while. The stand-in answers some messages
// between two steps, such as a heartbeat, so the client may have taken one in before the count
// that tells of it: that one is not looked for again. A wait that gave up leaves what did not
// come owed to the next, so that when it comes after all it pays that debt instead of standing
// for a later one that is still on its way; a debt that the next wait does not see paid is
// forgiven: it was on a link that has closed, and will never come.
class Arrivals {
 public:
  // Whether what the client takes in beyond what was expected may stand for what is expected
  // next. It may for messages, which both sides count whole; it may not for bytes, which the
  // client counts for every answer and the stand-in only for its paced downloads.
  enum class Surplus { IsCredit, IsNoCredit };

  explicit Arrivals(Surplus surplus = Surplus::IsCredit) : m_surplus(surplus) {}

  // What has been sent since the last wait.
  void Expect(uint64_t sent) { m_expected += sent; }
  // With the client's count of what it has taken in, ever.
  bool AreIn(uint64_t received) const { return received - m_base + m_forgiven >= m_expected; }
  // After the wait, whether or not all came.
  void Settle(uint64_t received) {
    const bool isShort = !AreIn(received);
    if (isShort && m_isOwing) m_forgiven = m_expected - (received - m_base);
    m_isOwing = isShort && !m_isOwing;
    if (!isShort && m_surplus == Surplus::IsNoCredit) m_base = received + m_forgiven - m_expected;
  }
  // Starts counting from here, as when the stand-in starts again.
  void Restart(uint64_t received) {
    *this = Arrivals(m_surplus);
    m_base = received;
  }

 private:
  Surplus m_surplus;
  uint64_t m_base = 0;
  uint64_t m_expected = 0;
  uint64_t m_forgiven = 0;
  bool m_isOwing = false;
};

}  // namespace varnex::drive
