/*
 * Describes to the schema the fields of a single event, then the list of such events that a
 * component carries.
 */
#include "core/time/lc_timeline_event.h"

#include "engine/scene/schema.h"

namespace varnex {

void TimelineEvent::Describe(Schema<TimelineEvent>& schema) {
  schema.VARNEX_FIELD(id);
  schema.VARNEX_FIELD(anim);
  schema.VARNEX_FIELD(time);
  schema.VARNEX_FIELD(flag);
  schema.VARNEX_FIELD(type);
}

void LcTimelineEvent::Describe(Schema<LcTimelineEvent>& schema) {
  schema.VARNEX_FIELD(m_listEvents);
}

}  // namespace varnex
