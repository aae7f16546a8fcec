#pragma once

#include <functional>
#include <map>

#include "engine/base/random.h"
#include "standin/faults.h"

namespace varnex::standin {

// Puts the faults loss, silence, duplicate, delay and reorder between a datagram and its delivery.
// With none switched on, delivery is immediate.
class FaultyLine {
 public:
  explicit FaultyLine(const Faults& faults) : m_faults(faults) {}

  void Carry(const std::function<void()>& deliver, double now);
  // Delivers what was held back and is now due.
  // Delivers what is due, and gives the time of the next held back.
  double Tick(double now);

 private:
  bool Strikes(const std::string& fault);

  const Faults& m_faults;
  RandomStream m_random{1};
  std::multimap<double, std::function<void()>> m_heldBack;
};

}  // namespace varnex::standin
