#include "engine/behavior/variables.h"

namespace varnex {

void TreeVariables::Declare(const std::string& name, const DataNode& initialValue) {
  m_variables.emplace(name, Variable{initialValue});
}

const DataNode& TreeVariables::InitialValue(const std::string& name) const {
  return m_variables.at(name).initialValue;
}

TreeVariables::Variable& TreeVariables::Require(const std::string& name,
                                                const std::type_info& type) {
  const auto found = m_variables.find(name);
  if (found == m_variables.end()) throw ContentError("the tree declares no variable " + name);
  Variable& variable = found->second;
  if (variable.cell && variable.type != type) {
    variable.initialValue.Fail("the variable " + name + " is used with two types");
  }
  variable.type = type;
  return variable;
}

}  // namespace varnex
