#pragma once

namespace varnex::battle {

// The reasons for which a screen effect is hidden.
class EFFECT_HIDE_REASON {
 public:
  enum Reason { NONE = 0, GRAPHICLEVEL = 1, ARSETTING = 2 };

  void SetFlag(Reason reason, bool on) { m_reason = on ? m_reason | reason : m_reason & ~reason; }
  bool IsDisp() const { return m_reason == NONE; }

 private:
  int m_reason = NONE;
};

}  // namespace varnex::battle
