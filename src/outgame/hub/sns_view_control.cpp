#include "outgame/hub/sns_view_control.h"

#include "engine/scene/schema.h"

namespace varnex::Main::Sns {

VARNEX_COMPONENT(SNSHomeView);
VARNEX_COMPONENT(SNSViewControl);

void SNSHomeView::OnCreate() {
  HomeTopView::OnCreate();
  OnViewComplate.Subscribe(this, [this] {
    if (const auto ended = std::exchange(OnViewCompleteEnd, {})) ended(false);
  });
}

}  // namespace varnex::Main::Sns
