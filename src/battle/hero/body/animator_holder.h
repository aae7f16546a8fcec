#pragma once

#include <string>

namespace varnex {

// A figure whose look follows its team and its animation state.
class IAnimatorHolder {
 public:
  virtual ~IAnimatorHolder() = default;

  virtual int GroupId() const = 0;
  virtual int GroupColorId() const = 0;
  virtual int GetStateHash() const = 0;
  virtual int GetStateTagHash() const = 0;
  virtual bool IsDamaging() const = 0;
  // Empty for none.
  virtual std::string GetCurrentClipName() const = 0;
  virtual bool GetAnimatorEnabled() const = 0;
};

}  // namespace varnex
