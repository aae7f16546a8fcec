#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Something that happens at a moment of an animation clip; the base of the kinds of such events.
struct TimelineEvent {
  enum EventFlag : uint32_t {
    None = 0,
    OnlyManual = 1,
    Once = 2,
    OnlyRemote = 4,
    OnlyTarget = 8,
    MoveDirRot = 16,
    OnlyManualCamera = 32,
    OnlyRemoteCamera = 64,
  };

  virtual ~TimelineEvent() = default;
  static void Describe(Schema<TimelineEvent>& schema);

  // -1, 0 or 1, by time.
  static int TimelineEventCompare(const TimelineEvent& a, const TimelineEvent& b) {
    return (a.time > b.time) - (a.time < b.time);
  }

  bool IsEventFlag(uint32_t bits) const { return (flag & bits) == bits; }
  void SetEventFlag(uint32_t bits, bool on) { flag = on ? flag | bits : flag & ~bits; }
  void EventFlagOn(uint32_t bits) { SetEventFlag(bits, true); }
  void EventFlagOff(uint32_t bits) { SetEventFlag(bits, false); }

  int id = 0;
  std::string anim;
  float time = 0.0f;
  uint32_t flag = None;
  int type = 0;
};

// Base of a component that carries authored timeline events.
class LcTimelineEvent : public Component {
 public:
  static void Describe(Schema<LcTimelineEvent>& schema);

 protected:
  std::vector<TimelineEvent> m_listEvents;
};

}  // namespace varnex
