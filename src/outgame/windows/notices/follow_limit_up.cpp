/*
 * Writes the new follow limit, which is the window's whole item, as a plain decimal number each
 * time it opens.
 */
#include "outgame/windows/notices/follow_limit_up.h"

#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex::Main::Windows {

void FollowLimitUp::BeforeOpen(const int& limit) {
  txtMaxFollowNum->SetText(std::to_string(limit));
}

void FollowLimitUp::Describe(Schema<FollowLimitUp>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtMaxFollowNum).Required();
}
VARNEX_COMPONENT(FollowLimitUp);

}  // namespace varnex::Main::Windows
