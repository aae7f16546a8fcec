#pragma once

#include "outgame/home/main_view_if.h"
#include "outgame/home/top_views.h"

namespace varnex::Main::Sns {

// The top view of the home tab.
// TODO(outgame/hub): its data, its layout and its popups.
class SNSHomeView final : public HomeTopView {
 public:
  void OnCreate() override;
};

// Holds the views of the home tab.
// TODO(outgame/hub): the views.
class SNSViewControl final : public Component, public Common::MainViewIF {};

}  // namespace varnex::Main::Sns
