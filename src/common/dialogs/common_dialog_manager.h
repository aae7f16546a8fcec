#pragma once

#include <functional>
#include <map>
#include <string>

#include "common/dialogs/common_dialog.h"
#include "core/singleton.h"

namespace varnex {

// Shows dialogs that the caller assembles, in any scene; it is part of the system object.
//
//   CommonDialogManager::Instance()->ShowDialogAsObservable("ID", [](CommonDialog& dialog) { ... })
//       .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
class CommonDialogManager final : public Singleton<CommonDialogManager> {
 public:
  using Initializer = std::function<void(CommonDialog&)>;
  using Shown = Observable<Ref<CommonDialog>>;

  static void Describe(Schema<CommonDialogManager>& schema);

  // At subscription. While a dialog of that id is open it is given again, and not initialised.
  // An empty id is never reused, nor seen by the back key. `order` -1 puts it on top.
  Shown ShowDialogAsObservable(std::string id, Initializer initializationHandler, int order = -1,
                               Ref<SceneObject> targetCanvasObject = nullptr);
  Shown ShowDialogAsObservableByTemplate(Ref<SceneObject> original, std::string id,
                                         Initializer initializationHandler, int order = -1,
                                         Ref<SceneObject> targetCanvasObject = nullptr);
  // Low on the screen, which leaves room for the minigame.
  Shown ShowDownloadDialog(std::string id, Initializer initializationHandler);
  // Gives true when the player presses Retry.
  Observable<bool> ShowAndWaitAssetBundleErrorDialogAsObservable(const StreamError& e);

  bool AnyActiveDialog() const { return !ActiveDialogs().empty(); }
  void InvokeDefaultBackButton();

  void OnCreate() override;

 private:
  std::vector<Ref<CommonDialog>> ActiveDialogs() const;
  CommonDialog* FindOpen(const std::string& id) const;
  CommonDialog& Create(const SceneObject& original, int order, SceneObject* parent) const;

  Ref<SceneObject> dialogTemplate;
  Ref<SceneObject> dialogLowTemplate;
  Ref<SceneObject> canvasObject;
  Ref<SceneObject> downloadDialogParentObject;
  std::map<std::string, Ref<CommonDialog>> dialogCache;
};

}  // namespace varnex
