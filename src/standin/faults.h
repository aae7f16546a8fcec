#pragma once

#include <map>
#include <string>
#include <string_view>

namespace varnex::standin {

// Declares a switch for the command "fault NAME [VALUE|off]":
//   const bool kLoss = RegisterFault("loss", "SHARE of datagrams to drop, 0 to 1");
// Several servers may declare and obey the same one.
bool RegisterFault(std::string name, std::string help);
const std::map<std::string, std::string>& RegisteredFaults();

// The faults that are switched on.
class Faults {
 public:
  // Throws for a fault that nobody declared.
  void Set(const std::string& name, std::string value);
  void Clear(const std::string& name) { m_values.erase(name); }

  bool IsOn(const std::string& name) const { return m_values.contains(name); }
  // Empty or 0 while the fault is off.
  std::string Text(const std::string& name) const;
  double Number(const std::string& name) const;

 private:
  std::map<std::string, std::string> m_values;
};

}  // namespace varnex::standin
