#pragma once

#include "engine/base/ptr.h"

namespace varnex {

struct AcMasterDataHeroRecord;

// A hero's own values at a level, each grown along its curve, for the developer's check board.
// Life, defence and attack are whole numbers, cut toward zero. The sample heroes keep those three
// as factors of the deck's sums (the battle takes them from the record, not from here), so that
// they come out as 1 or 2; the ratios stay fractions.
class AcHeroParamGrowth {
 public:
  void SetParamAndCalcGrowth(Ptr<const AcMasterDataHeroRecord> hero, int level);

  const Ptr<const AcMasterDataHeroRecord>& HeroParamLink() const { return m_heroParamLink; }
  int Level() const { return m_level; }
  int Life() const { return m_life; }
  int Defence() const { return m_defence; }
  int Attack() const { return m_attack; }
  float AttackSpeedRatio() const { return m_attackSpeedRatio; }
  float AttackRangeRatio() const { return m_attackRangeRatio; }
  float SpeedRatio() const { return m_speedRatio; }

 private:
  Ptr<const AcMasterDataHeroRecord> m_heroParamLink;
  int m_level = 0;
  int m_life = 0;
  int m_defence = 0;
  int m_attack = 0;
  float m_attackSpeedRatio = 0;
  float m_attackRangeRatio = 0;
  float m_speedRatio = 0;
};

}  // namespace varnex
