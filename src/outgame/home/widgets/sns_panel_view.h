#pragma once

#include "engine/base/date_time.h"

namespace varnex {
class UiScrollView;
}  // namespace varnex

namespace varnex::Main::Sns {

// A panel of the home hub that lists what the server holds, and fetches it when asked.
class SNSPanelView {
 public:
  virtual ~SNSPanelView() = default;

  virtual UiScrollView& GetScrollRect() = 0;
  // Shows the panel; builds its list when `reload` is set or it was never built.
  virtual void SetVisible(bool reload) = 0;
  // When the list was last built; the minimum date for never.
  virtual DateTime LastUpdate() const = 0;
  virtual void ClearItems() = 0;
};

}  // namespace varnex::Main::Sns
