/*
 * Keeps two maps apart: the switches that servers declare, shared by the whole process, and the
 * values that one Faults object has switched on. Only a declared name can be given a value.
 */
#include "standin/faults.h"

#include <cstdlib>

namespace varnex::standin {
namespace {

// Built on first use, so that static initialisers in other files can declare faults in any order.
std::map<std::string, std::string>& Declared() {
  static std::map<std::string, std::string> helpByName;
  return helpByName;
}

}  // namespace

bool RegisterFault(std::string name, std::string help) {
  // A name declared twice keeps its first help text.
  Declared().emplace(std::move(name), std::move(help));
  return true;
}

const std::map<std::string, std::string>& RegisteredFaults() { return Declared(); }

void Faults::Set(const std::string& name, std::string value) {
  if (!Declared().contains(name)) throw std::invalid_argument("unknown fault '" + name + "'");
  m_values[name] = std::move(value);
}

std::string Faults::Text(const std::string& name) const {
  return IsOn(name) ? m_values.at(name) : "";
}

double Faults::Number(const std::string& name) const {
  // Reads the leading number alone: "0.5 x" gives 0.5, and text without a number gives 0.
  return std::strtod(Text(name).c_str(), nullptr);
}

}  // namespace varnex::standin
