#pragma once

#include "outgame/home/startup/invite_links.h"

namespace varnex::Main {

// Hands each launch address of the run to the link handlers, once: first those that came while
// there was no main scene, then each as it arrives.
class MainUrlSchemeController {
 public:
  MainUrlSchemeController();

  Main::InviteComebackCampaign InviteComebackCampaign;
  Main::InviteBattle InviteBattle;

 private:
  void ProcessFromDifference();

  Subscription m_arrivals;
};

}  // namespace varnex::Main
