#include "outgame/home/profile_control.h"

#include "app/save/save.h"
#include "app/settings/config_menue_window.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/structure/user.h"

namespace varnex::Main {
namespace {

std::string SavedTrackingNumber() {
  return AcSave::LoadHomeValue<std::string>(ESaveId::HomeTrackingNumber);
}

}  // namespace

void ProfileControl::Describe(Schema<ProfileControl>& schema) {
  schema.VARNEX_FIELD(notificationBar).Required();
  schema.VARNEX_FIELD(tweener).Required();
  schema.VARNEX_FIELD(playerInfo).Required();
  schema.VARNEX_FIELD(menuButton).Required();
  schema.VARNEX_FIELD(txtTrackingNumber).Required();
}
VARNEX_COMPONENT(ProfileControl);

void ProfileControl::OnStart() {
  Own(ButtonExtensions::OnClickUnique(*menuButton, [] { AcConfigMenueWindow::Open(); }));
  const auto views = Common::MainContentViewManager::Instance();
  views->BeforeDisplayAsObservable().Subscribe(this, [this, views] {
    if (!views->CurrentView()) SetVisible(true);
  });
}

void ProfileControl::BeforeInit() {
  tweener->Stop();
  notificationBar->SetActive(false);
  isVisible = false;
  txtTrackingNumber->SetText(SavedTrackingNumber());
  txtTrackingNumber->Object().Parent()->SetActive(false);
}

void ProfileControl::SetVisible(bool visible) {
  isVisible = visible;
  if (visible) {
    notificationBar->SetActive(true);
    playerInfo->UpdateView();
  }
  tweener->Replay(DirectionOf(visible));
}

void ProfileControl::ShowTrackingNumber() {
  txtTrackingNumber->Object().Parent()->SetActive(!txtTrackingNumber->Text().empty());
}

void ProfileControl::HideTrackingNumber() {
  txtTrackingNumber->Object().Parent()->SetActive(false);
  // A session that ended while the home opened has taken the user along; the next sign-in saves.
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  if (!user || user->inquiryCode == SavedTrackingNumber()) return;
  AcSave::SaveHomeValue(ESaveId::HomeTrackingNumber, user->inquiryCode);
}

}  // namespace varnex::Main
