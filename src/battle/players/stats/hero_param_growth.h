#pragma once

#include "engine/base/ptr.h"

namespace varnex {

struct AcMasterDataHeroRecord;

// A hero's own values at a level, each grown along its curve. The record gives life, defence and
// attack as ratios of the deck's sums, so they stay fractions.
class AcHeroParamGrowth {
 public:
  void SetParamAndCalcGrowth(Ptr<const AcMasterDataHeroRecord> hero, int level);

  const Ptr<const AcMasterDataHeroRecord>& HeroParamLink() const { return m_heroParamLink; }
  int Level() const { return m_level; }
  float Life() const { return m_life; }
  float Defence() const { return m_defence; }
  float Attack() const { return m_attack; }
  float AttackSpeedRatio() const { return m_attackSpeedRatio; }
  float AttackRangeRatio() const { return m_attackRangeRatio; }
  float SpeedRatio() const { return m_speedRatio; }

 private:
  Ptr<const AcMasterDataHeroRecord> m_heroParamLink;
  int m_level = 0;
  float m_life = 0;
  float m_defence = 0;
  float m_attack = 0;
  float m_attackSpeedRatio = 0;
  float m_attackRangeRatio = 0;
  float m_speedRatio = 0;
};

}  // namespace varnex
