#pragma once

#include <map>
#include <vector>

namespace varnex {

// The other humans of a battle, and how long they have been silent.
class RealPlayers {
 public:
  void Add(int userId);
  void Remove(int userId);
  const std::vector<int>& Ids() const { return m_ids; }

  void StartCounting() { m_isCounting = true; }
  void Advance(float deltaTime);
  void NoteHeard(int userId);

  // The host-refusal check: a host that hears none of them for this long concludes that the fault
  // is its own. Off at 0.
  void SetRefusalTime(float seconds);
  void ResetRefusalTimer() { m_sinceAnyone = 0; }
  bool IsRefused() const { return m_refusalTime > 0 && m_sinceAnyone > m_refusalTime; }

 private:
  std::vector<int> m_ids;
  std::map<int, float> m_silences;
  bool m_isCounting = false;
  float m_refusalTime = 0;
  float m_sinceAnyone = 0;
};

}  // namespace varnex
