/*
 * Walks the run's list of received links from a global position, so a controller built for a later
 * scene resumes where the last one stopped.
 */
#include "outgame/home/startup/main_url_scheme_controller.h"

namespace varnex::Main {
namespace {

using UrlScheme::UrlSchemeReceiver;

struct HandledLinks {
  int processedCount = 0;
};

}  // namespace

MainUrlSchemeController::MainUrlSchemeController() {
  ProcessFromDifference();
  m_arrivals = UrlSchemeReceiver::ToReactiveCollection().ObserveAdd().Subscribe(
      [this] { ProcessFromDifference(); });
}

void MainUrlSchemeController::ProcessFromDifference() {
  const auto& links = UrlSchemeReceiver::ToReactiveCollection();
  int& processedCount = Global<HandledLinks>().processedCount;
  while (processedCount < links.Count()) {
    // The position moves on before the handlers run, so a nested call cannot take the same link
    // twice.
    const UrlSchemeReceiver::ParsedData link = links.At(processedCount++);
    InviteComebackCampaign.Process(link);
    InviteBattle.Process(link);
  }
}

}  // namespace varnex::Main
