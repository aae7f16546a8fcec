#include "standin/udp/faulty_line.h"

#include <limits>

namespace varnex::standin {
namespace {

const bool kRegistered =
    RegisterFault("loss", "SHARE of datagrams to drop each way, 0 to 1") &&
    RegisterFault("silence", "answers nothing") &&
    RegisterFault("duplicate", "SHARE of datagrams to deliver twice, 0 to 1") &&
    RegisterFault("delay", "SECONDS to hold traffic back") &&
    RegisterFault("reorder", "SECONDS: holds each datagram back by a random part of this");

}  // namespace

void FaultyLine::Carry(const std::function<void()>& deliver, double now) {
  if (m_faults.IsOn("silence") || Strikes("loss")) return;
  const int copies = Strikes("duplicate") ? 2 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    const double delay = m_faults.Number("delay") + m_faults.Number("reorder") * m_random.Value();
    if (delay > 0) {
      m_heldBack.emplace(now + delay, deliver);
    } else {
      deliver();
    }
  }
}

double FaultyLine::Tick(double now) {
  while (!m_heldBack.empty() && m_heldBack.begin()->first <= now) {
    m_heldBack.extract(m_heldBack.begin()).mapped()();
  }
  return m_heldBack.empty() ? std::numeric_limits<double>::infinity() : m_heldBack.begin()->first;
}

bool FaultyLine::Strikes(const std::string& fault) {
  return m_faults.IsOn(fault) && m_random.Value() < m_faults.Number(fault);
}

}  // namespace varnex::standin
