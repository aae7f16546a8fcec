#pragma once

#include <list>

#include "battle/hero/hero_unit.h"
#include "protocol/fwd.h"

namespace varnex {

// The stick of a hero. Its owner's device records it in runs, which travel with the snapshots, and
// the other devices play them back.
class HeroInput : public HeroUnit {
 public:
  using StickList = std::list<Ptr<structure::Stick>>;
  using HeroUnit::HeroUnit;

  // `rot` is the direction as a step of the stick's dial.
  void SetMoveDir(Vec3 direction, bool isDash, int rot);

  StickList& StickInputBuffer() { return m_stickInputList; }
  void ResetInputBuffer();
  // Empties the buffer and starts the playback over.
  void ResetInputSync();
  void StopInputSync();

 private:
  void Steer(Vec3 direction, bool isDash);
  bool IsRecording() const;
  void Record(int rot);
  Routine StateInputExec();

  Ptr<structure::Stick> m_curInput;
  StickList m_stickInputList;
  int m_stickInputIndex = 0;
};

}  // namespace varnex
