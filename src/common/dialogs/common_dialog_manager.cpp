/*
 * Creates dialogs on demand, remembers them by id and serves the asset loader's requests for a
 * progress and an error dialog. OnCreate hands the loader two functions, which reach the manager
 * through its singleton. Every way of showing a dialog ends in ShowDialogAsObservableByTemplate,
 * which at subscription either finds the open dialog of that id or creates, fills and announces a
 * new one. Entries stay in `dialogCache` after their dialog has closed, so lookups go through
 * FindOpen, which filters them.
 */
#include "common/dialogs/common_dialog_manager.h"

#include "app/audio/audio_manager.h"
#include "assets/asset_loader_hooks.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/base/format.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "masterdata/text/system_text_master.h"

namespace varnex {
namespace {

using SystemText = SystemTextMaster::SystemTextId;
using SystemTextMaster::GetText;

// The asset loader's hold on its progress dialog.
class DownloadDialog final : public DownloadProgressDialog {
 public:
  explicit DownloadDialog(Ref<CommonDialog> dialog) : m_dialog(std::move(dialog)) {}

  // Runs only when the dialog is created, so a second request while it is open does not set the
  // bar back to 0.
  static void Fill(CommonDialog& dialog) {
    dialog.SetTitleText(GetText(SystemText::TX_IN_CONNECTION));
    dialog.SetBodyText(GetText(SystemText::TX_DOWNLOADING));
    CommonDialogProgressBar& bar = dialog.AddProgressBar();
    bar.SetSeperatorText("");
    // The label for the maximum carries the percent sign, so SetProgress passes the bare number,
    // for instance a share of 0.42 with the text 42.
    bar.SetMaxValue("%");
    bar.SetTargetValue(0, "0");
  }

  void SetProgress(float share, int percent) override {
    // The loader may hold this object longer than the dialog exists; progress that comes later is
    // dropped.
    if (!m_dialog) return;
    // Relies on Fill having added the bar.
    auto* bar = m_dialog->GetComponentInChildren<CommonDialogProgressBar>();
    bar->SetTargetValue(share, std::to_string(percent));
  }

  void Close() override {
    // CloseAsObservable acts only when subscribed to, so without Subscribe the dialog would stay
    // open.
    if (m_dialog) m_dialog->CloseAsObservable().Subscribe(m_dialog.Get());
  }

 private:
  Ref<CommonDialog> m_dialog;
};

Observable<Ptr<DownloadProgressDialog>> ShowDownloadProgress() {
  if (!CommonDialogManager::IsValid()) return {};
  return CommonDialogManager::Instance()
      ->ShowDownloadDialog("ASSETBUNDLE_DOWNLOADING", DownloadDialog::Fill)
      .Select([](const Ref<CommonDialog>& dialog) -> Ptr<DownloadProgressDialog> {
        return MakePtr<DownloadDialog>(dialog);
      });
}

Observable<bool> ShowLoadError(const StreamError& error, const std::string& assetName) {
  if (!CommonDialogManager::IsValid()) return {};
  return CommonDialogManager::Instance()->ShowAndWaitAssetBundleErrorDialogAsObservable(error);
}

}  // namespace

void CommonDialogManager::OnCreate() {
  // If the check fails, the loader's hooks are left as they are.
  if (!CheckInstance()) return;
  Global<AssetLoaderHooks>().showDownloadDialog = ShowDownloadProgress;
  Global<AssetLoaderHooks>().showErrorDialog = ShowLoadError;
}

CommonDialogManager::Shown CommonDialogManager::ShowDialogAsObservable(
    std::string id, Initializer initializationHandler, int order,
    Ref<SceneObject> targetCanvasObject) {
  return ShowDialogAsObservableByTemplate(dialogTemplate, std::move(id),
                                          std::move(initializationHandler), order,
                                          std::move(targetCanvasObject));
}

CommonDialogManager::Shown CommonDialogManager::ShowDownloadDialog(
    std::string id, Initializer initializationHandler) {
  // Order 0 makes it the first child of its parent, whereas -1 leaves it where Instantiate put it.
  return ShowDialogAsObservableByTemplate(dialogLowTemplate, std::move(id),
                                          std::move(initializationHandler), 0,
                                          downloadDialogParentObject);
}

CommonDialogManager::Shown CommonDialogManager::ShowDialogAsObservableByTemplate(
    Ref<SceneObject> original, std::string id, Initializer initializationHandler, int order,
    Ref<SceneObject> targetCanvasObject) {
  // Runs anew for each subscription. Subscribing twice to one result gives the same dialog while
  // it is open, but two dialogs if the id is empty.
  return Observe::Defer([=, self = Ref(this)] {
    Ref<CommonDialog> dialog = self->FindOpen(id);
    if (!dialog) {
      dialog = self->Create(*original, order, targetCanvasObject);
      // The dialog is filled before it is announced, so listeners to Shown see its final content.
      // A dialog given again skips the filling, the announcement and the sound.
      initializationHandler(*dialog);
      UiDialog::Shown().Emit(&dialog->Object());
      // Replaces the entry of an earlier, closed dialog with the same id.
      if (!id.empty()) self->dialogCache[id] = dialog;
      AcAudioManager::PlaySe("se_ui_window_open00");
    }
    return Observe::Return(dialog);
  });
}

// Null if the id was never shown, if its dialog is destroyed, or if it is still playing its
// closing tweens. Without the last test a caller could be given a dialog that is about to vanish.
CommonDialog* CommonDialogManager::FindOpen(const std::string& id) const {
  const auto found = dialogCache.find(id);
  if (found == dialogCache.end() || !found->second || found->second->IsClosed()) return nullptr;
  return found->second;
}

CommonDialog& CommonDialogManager::Create(const SceneObject& original, int order,
                                          SceneObject* parent) const {
  SceneObject& object = Instantiate(original, parent ? parent : canvasObject.Get());
  object.SetName(original.Name());
  if (order >= 0) object.SetSiblingIndex(order);
  object.SetActive(true);
  return object.RequireComponent<CommonDialog>();
}

Observable<bool> CommonDialogManager::ShowAndWaitAssetBundleErrorDialogAsObservable(
    const StreamError& e) {
  // The error code is made now and captured, because `e` is a reference and the filling waits for
  // a subscription.
  const auto fill = [code = LcAssetBundleLoaderEx::GenerateErrorCode(e)](CommonDialog& dialog) {
    dialog.SetTitleText(GetText(SystemText::Error));
    dialog.SetBodyText(GetText(SystemText::CantLoadAssetBundle) + "\n" +
                       Format(GetText(SystemText::ErrorCodeFormat), code));
    // The return value stays at its default of 0, which the last Select below turns into true.
    dialog.AddButton(DialogButtonRole::Retry, GetText(SystemText::Retry));
  };
  // The fixed id lets loads that fail together share one dialog, and a single Retry answers each
  // of them.
  return ShowDialogAsObservable("ASSETBUNDLE_ERROR", fill)
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
      .Select([](int value) { return value == 0; });
}

std::vector<Ref<CommonDialog>> CommonDialogManager::ActiveDialogs() const {
  std::vector<Ref<CommonDialog>> active;
  for (const auto& [id, dialog] : dialogCache) {
    // FindOpen also rules out a null `dialog`, so it must be tested first.
    if (FindOpen(id) && dialog->Object().IsActive()) active.push_back(dialog);
  }
  return active;
}

void CommonDialogManager::InvokeDefaultBackButton() {
  // The list is complete before the first press, so a dialog opened by a handler is not pressed in
  // the same pass. A handler may also destroy a later dialog in the list, hence the test inside
  // the loop.
  for (const Ref<CommonDialog>& dialog : ActiveDialogs()) {
    if (dialog) dialog->InvokeDefaultBackButton();
  }
}

void CommonDialogManager::Describe(Schema<CommonDialogManager>& schema) {
  schema.VARNEX_FIELD(dialogTemplate).Required();
  schema.VARNEX_FIELD(dialogLowTemplate).Required();
  schema.VARNEX_FIELD(canvasObject).Required();
  schema.VARNEX_FIELD(downloadDialogParentObject).Required();
}
VARNEX_COMPONENT(CommonDialogManager);

}  // namespace varnex
