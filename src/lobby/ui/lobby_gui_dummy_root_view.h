#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex {

// The lounge's bottom view, which shows nothing: the world and its overlay lie beneath it. Closing
// every view comes back to it.
class AcLobbyGuiDummyRootView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<AcLobbyGuiDummyRootView>& schema);

  void OnStart() override;
};

}  // namespace varnex
