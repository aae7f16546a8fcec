/*
 * Lets other screens reach the transfer form through the ISettingsRoutes interface, looking the
 * form up in the scene at each call.
 */
#include "outgame/home/tab_routes.h"
#include "outgame/settings/config_menu_transfer_form.h"

namespace varnex {
namespace {

Ref<AcConfigMenuTransferForm> HiddenForm() {
  return FindComponent<AcConfigMenuTransferForm>(Inactive::Include);
}

// Opens the settings' account transfer form for the sign-up and the transfer notice.
class SettingsRoutes final : public Main::Common::ISettingsRoutes {
 public:
  bool HasTransferForm() override { return HiddenForm() != nullptr; }

  // Looks only for a form that is showing; false means there was nothing to close.
  bool CloseTransferForm() override {
    auto* form = FindComponent<AcConfigMenuTransferForm>();
    if (!form || !form->IsActiveAndEnabled()) return false;
    form->Close();
    return true;
  }

  // Needs a form in the scene, which HasTransferForm tells.
  void OpenTransferForm(const TransferContext& context) override {
    HiddenForm()->OpenTransferForm(context);
  }

  void OpenTransferInput(const TransferContext& context) override {
    HiddenForm()->OpenTransferInput(context);
  }
};

SettingsRoutes kRoutes;
// Stays below kRoutes, since objects in one source file are initialized in order of definition.
const bool kRegistered = Main::Common::RegisterTabRoutes<Main::Common::ISettingsRoutes>(kRoutes);

}  // namespace
}  // namespace varnex
