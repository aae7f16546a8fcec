#pragma once

#include "masterdata/records/text_id.h"
#include "outgame/home/base_window.h"

namespace varnex {
class UiButton;
class UiImage;
}  // namespace varnex

namespace varnex::Main::Windows {

struct JubbliveDialogOpenContext {
  // The home's video badge is lit: there is news of broadcasts that the player has not seen.
  bool isEnableWatchButtonBadge = false;
};

// The home's live-broadcast menu: start broadcasting in the broadcast app, or watch the game's
// broadcasts there. Where the app is missing, each says so in a dialog.
class JubbliveDialog final : public BaseWindow<JubbliveDialogOpenContext> {
 public:
  using OpenContext = JubbliveDialogOpenContext;

  static void Describe(Schema<JubbliveDialog>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void StartPublish();
  void Watch();
  void ShowError(TextKey body);

  Ref<UiButton> startPublishButton;
  Ref<UiButton> watchButton;
  Ref<UiImage> watchButtonBadge;
};

}  // namespace varnex::Main::Windows
