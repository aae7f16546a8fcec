#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// Named numbers that content attaches to an object.
class AcCustomDataStorage final : public Component {
 public:
  struct FloatPair {
    static void Describe(Schema<FloatPair>& schema);

    std::string Name;
    float Value = 0;
  };

  static void Describe(Schema<AcCustomDataStorage>& schema);

  // The first pair of that name.
  float Get(std::string_view name, float defaultValue) const;

 private:
  std::vector<FloatPair> floatValues;
};

}  // namespace varnex
