#include "outgame/home/profile_control.h"

#include "app/config_param.h"
#include "app/save/save.h"
#include "app/settings/config_menue_window.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_content_view_manager.h"
#include "protocol/structure/user.h"

namespace varnex::Main {
namespace {

std::string SavedTrackingNumber() {
  return AcSave::LoadHomeValue<std::string>(ESaveId::HomeTrackingNumber);
}

SceneObject& TrackingNumberRow(const UiText& number) { return *number.Object().Parent(); }

}  // namespace

ProfileControl::Place ProfileControl::PlaceOf(SceneObject& object) {
  const UiRect& rect = UiRect::Of(object);
  return {rect.AnchorMin(), rect.AnchorMax(),        rect.Pivot(),
          rect.Margin(),    rect.AnchoredPosition(), object.RequireComponent<UiLayout>().Kind()};
}

void ProfileControl::Describe(Schema<ProfileControl>& schema) {
  schema.VARNEX_FIELD(notificationBar).Required();
  schema.VARNEX_FIELD(tweener).Required();
  schema.VARNEX_FIELD(playerInfo).Required();
  schema.VARNEX_FIELD(menuButton).Required();
  schema.VARNEX_FIELD(txtTrackingNumber).Required();
  schema.VARNEX_FIELD(trackingNumberUnderBar).Required();
  schema.VARNEX_FIELD(trackingNumberInBannerRoom).Required();
}
VARNEX_COMPONENT(ProfileControl);

void ProfileControl::OnCreate() {
  if (!CheckInstance()) return;
  m_trackingNumberAlone = PlaceOf(TrackingNumberRow(*txtTrackingNumber));
}

void ProfileControl::OnStart() {
  Own(ButtonExtensions::OnClickUnique(*menuButton, [] { AcConfigMenueWindow::Open(); }));
  const auto views = Common::MainContentViewManager::Instance();
  views->BeforeDisplayAsObservable().Subscribe(this, [this, views] {
    if (!views->CurrentView()) SetVisible(true);
  });
}

bool ProfileControl::BarLeavesBannerRoom() {
  return AcMasterDataAll::IsLoaded() &&
         AcMasterDataAll::GetPushBannerUIOffset(AcConfigParam::BannerNotificationOffset()) > 0;
}

// The number follows the bar when the room for the system's banners is taken or given back.
void ProfileControl::OnUpdate() {
  if (isVisible && BarLeavesBannerRoom() != m_inBannerRoom) PlaceTrackingNumber();
}

void ProfileControl::BeforeInit() {
  tweener->Stop();
  notificationBar->SetActive(false);
  isVisible = false;
  txtTrackingNumber->SetText(SavedTrackingNumber());
  TrackingNumberRow(*txtTrackingNumber).SetActive(false);
  PlaceTrackingNumber();
}

void ProfileControl::SetVisible(bool visible) {
  isVisible = visible;
  if (visible) {
    notificationBar->SetActive(true);
    playerInfo->UpdateView();
  }
  tweener->Replay(DirectionOf(visible));
  PlaceTrackingNumber();
}

// At the foot of the screen while the sign-in's pages show; once the bar and the footer show, the
// windows that greet the player at home stand over the footer, so it moves up under the bar.
void ProfileControl::PlaceTrackingNumber() {
  SceneObject& number = TrackingNumberRow(*txtTrackingNumber);
  m_inBannerRoom = BarLeavesBannerRoom();
  SceneObject& besideBar = m_inBannerRoom ? *trackingNumberInBannerRoom : *trackingNumberUnderBar;
  const Place place = isVisible ? PlaceOf(besideBar) : m_trackingNumberAlone;
  UiRect& rect = UiRect::Of(number);
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetMargin(place.margin);
  rect.SetAnchoredPosition(place.position);
  number.RequireComponent<UiLayout>().SetKind(place.kind);
}

void ProfileControl::ShowTrackingNumber() {
  TrackingNumberRow(*txtTrackingNumber).SetActive(!txtTrackingNumber->Text().empty());
}

void ProfileControl::HideTrackingNumber() {
  TrackingNumberRow(*txtTrackingNumber).SetActive(false);
  // A session that ended while the home opened has taken the user along; the next sign-in saves.
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  if (!user || user->inquiryCode == SavedTrackingNumber()) return;
  AcSave::SaveHomeValue(ESaveId::HomeTrackingNumber, user->inquiryCode);
}

}  // namespace varnex::Main
