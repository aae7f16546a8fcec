#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/data_node.h"

namespace varnex {

// A task's field: a constant, or a variable that the tree's tasks share.
template <class T>
class Shared {
 public:
  Shared(T value = T()) : m_cell(new T(std::move(value))) {}

  T& Value() const { return *m_cell; }
  void SetValue(T value) const { *m_cell = std::move(value); }

  // True if the tree gave it neither a constant nor a variable.
  bool IsNone() const { return m_isNone; }

  void Bind(std::shared_ptr<T> cell) {
    m_cell = std::move(cell);
    m_isNone = false;
  }

 private:
  std::shared_ptr<T> m_cell;
  bool m_isNone = true;
};

// The named variables of one running tree. The first use of a name fixes its type.
class TreeVariables {
 public:
  // Throws ContentError for an undeclared name, or one in use with another type. `isNew` tells
  // whether this was the first use.
  template <class T>
  std::shared_ptr<T> Cell(const std::string& name, bool* isNew = nullptr) {
    Variable& variable = Require(name, typeid(T));
    if (isNew) *isNew = !variable.cell;
    if (!variable.cell) variable.cell = std::shared_ptr<T>(new T());
    return std::static_pointer_cast<T>(variable.cell);
  }

  template <class T>
  void Set(const std::string& name, T value) {
    *Cell<T>(name) = std::move(value);
  }

  // The first declaration of a name holds.
  void Declare(const std::string& name, const DataNode& initialValue);
  const DataNode& InitialValue(const std::string& name) const;

 private:
  struct Variable {
    DataNode initialValue;
    std::type_index type = typeid(void);
    std::shared_ptr<void> cell;
  };

  Variable& Require(const std::string& name, const std::type_info& type);

  std::map<std::string, Variable> m_variables;
};

}  // namespace varnex
