/*
 * Runs the live-broadcast menu: each button blocks the main content, loads the master data it
 * needs, and then hands over to the broadcast app through the bridge. If the bridge reports
 * failure, an error dialog is shown. The menu closes after either outcome, but stays open when the
 * load itself fails.
 */
#include "outgame/hub/jubblive_dialog.h"

#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/hub/home/sns_home_view.h"
#include "platform/services/jubblive_bridge.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableMasterData;

std::string NetworkText(std::string_view key) {
  return AcMasterDataText::GetText(TEXT_ID_NETWORK(key));
}

// Does nothing when the content view manager is absent. Each call with true needs a matching false
// on both the success and the error path, or the content stays blocked.
void SetBlocking(bool isBlocked) {
  if (Common::MainContentViewManager::IsValid()) {
    Common::MainContentViewManager::Instance()->SetBlocking(isBlocked);
  }
}

}  // namespace

void JubbliveDialog::Describe(Schema<JubbliveDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(startPublishButton).Required();
  schema.VARNEX_FIELD(watchButton).Required();
  schema.VARNEX_FIELD(watchButtonBadge).Required();
}
VARNEX_COMPONENT(JubbliveDialog);

void JubbliveDialog::OnWindowStart() {
  OnClick(startPublishButton, [this] { StartPublish(); });
  OnClick(watchButton, [this] { Watch(); });
}

void JubbliveDialog::BeforeOpen() {
  watchButtonBadge->Object().SetActive(item.isEnableWatchButtonBadge);
}

void JubbliveDialog::StartPublish() {
  SetBlocking(true);
  // The texts must be in before the bridge is tried, as ShowError reads them at once.
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK)
      .Subscribe(
          this,
          [this] {
            SetBlocking(false);
            if (!JubbliveBridge::JubbliveBridge::Instance().OpenBroadcast()) {
              ShowError(TEXT_ID_NETWORK("TX_JUBBLIVE_LIVE_ERROR"));
            }
            Close();
          },
          [](const StreamError&) { SetBlocking(false); });
}

void JubbliveDialog::Watch() {
  SetBlocking(true);
  // Waits for both loads: the list's search type and tag come from the NETWORK texts, and the
  // jubbo table is loaded before the home's UpdateJubbo runs below.
  Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK),
                       ObservableMasterData::Load<AcMasterDataJubbo>())
      .Subscribe(
          this,
          [this] {
            SetBlocking(false);
            if (!JubbliveBridge::JubbliveBridge::Instance().OpenList(
                    NetworkText("TX_JUBBLIVE_TSEARCH_TYPE"), NetworkText("TX_JUBBLIVE_TAG_NAME"))) {
              ShowError(TEXT_ID_NETWORK("TX_JUBBLIVE_LIST_ERROR"));
            }
            // Runs whether or not the list opened, and reaches a hidden home too.
            if (auto* home = FindComponent<Sns::SNSHomeView>(Inactive::Include))
              home->UpdateJubbo();
            Close();
          },
          [](const StreamError&) { SetBlocking(false); });
}

// Call it only once the NETWORK texts are loaded, since the three strings are read before its own
// load begins. The callbacks hold copies of them, so they don't depend on this call's locals.
void JubbliveDialog::ShowError(TextKey body) {
  const std::string title = NetworkText("TX_JUBBLIVE_DIALOG_TITLE");
  const std::string message = AcMasterDataText::GetText(body);
  const std::string close = NetworkText("TX_JUBBLIVE_DIALOG_CLOSE");
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK)
      .SelectMany([=] {
        return CommonDialogManager::Instance()->ShowDialogAsObservable(
            "JUBBO_ERROR", [=](CommonDialog& dialog) {
              dialog.SetTitleText(title);
              dialog.SetBodyText(message);
              dialog.AddButton(DialogButtonRole::Close, close);
            });
      })
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); })
      .Subscribe(this);
}

}  // namespace varnex::Main::Windows
