#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

// Holds the records of a replay and gives each out at its recorded time.
class ReplayFeeder {
 public:
  using Records = std::vector<Ptr<structure::BattleReplayData>>;

  void Append(const Records& records);
  void Clear();
  bool IsLoaded() const { return m_isLoaded; }
  const Records& AllRecords() const { return m_records; }

  // Sets the clock to the first record.
  void Rewind();
  void FastForwardToFirstTeamAppearance();
  void SetSpeedRatio(float ratio) { m_speedRatio = ratio; }
  // The frame after a pause is as long as the pause, so it is not played.
  void SkipNextFrame() { m_skipsFrame = true; }

  // The datagrams that fall due, each with a copy of `roomHeader` that names its sender.
  std::vector<Ptr<datagram::GameData>> Advance(float deltaTime, const datagram::Header& roomHeader);

 private:
  Records m_records;
  bool m_isLoaded = false;
  size_t m_handedOver = 0;
  double m_clockMilliseconds = 0;
  float m_speedRatio = 1;
  bool m_skipsFrame = false;
};

}  // namespace varnex
