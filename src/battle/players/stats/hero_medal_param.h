#pragma once

#include <map>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

// What the medals on one costume multiply, by medal type.
class AcHeroMedalParam {
 public:
  static constexpr float DEFAULT_VALUE = 1;

  // 0 for an id that is no medal's.
  static int GetMedalType(int medalId);

  void CalcHeroMedalParam(int costumeNo, const std::vector<Ptr<structure::HeroMedalInfo>>& medals);
  void Add(int medalType, float ratio);
  bool Contains(int medalType) const { return m_dicRatio.contains(medalType); }
  float Get(int medalType) const;
  const std::map<int, float>& map() const { return m_dicRatio; }

 private:
  std::map<int, float> m_dicRatio;
};

}  // namespace varnex
