#include "outgame/collection/profile/favorite_drag.h"

#include "engine/scene/schema.h"
#include "outgame/collection/profile/icon_pickers.h"
#include "outgame/collection/profile/label_picker.h"
#include "outgame/collection/profile/profile_favorite_lists.h"

namespace varnex::Main::Account::Profile {
namespace {

const Vec3 kGhostOffset{-5, 5, 0};

}  // namespace

void ProfileFavoriteIconComponentDragSupport::OnStart() {
  m_data = GetComponent<ProfileFavoriteIconComponent>();
  if (!dragImage) {
    if (auto* view = GetComponentInParent<ProfileSelectFavoriteIconView>()) {
      if (SceneObject* ghost = view->Object().FindDescendant("DragIcon")) {
        dragImage = ghost->GetComponent<ProfileFavoriteIconComponent>();
      }
    }
  }
  if (dragImage) dragImage->Object().SetActive(false);
}

bool ProfileFavoriteIconComponentDragSupport::CanDrag(PointerEvent& event) {
  return m_data && m_data->Item.Icon != nullptr;
}

void ProfileFavoriteIconComponentDragSupport::InitDrag(PointerEvent& event) {
  if (!dragImage || !m_data) return;
  dragImage->SetData(m_data->Item);
  dragImage->Object().SetActive(true);
  dragImage->Object().SetParent(&DragPoint(), Keep::LocalPose);
  dragImage->Object().SetLocalPosition(kGhostOffset);
}

void ProfileFavoriteIconComponentDragSupport::Dropped(bool success) {
  if (dragImage) dragImage->Object().SetActive(false);
}

void ProfileFavoriteIconComponentDragSupport::Describe(
    Schema<ProfileFavoriteIconComponentDragSupport>& schema) {
  schema.VARNEX_FIELD(dragImage);
}
VARNEX_COMPONENT(ProfileFavoriteIconComponentDragSupport);

void ProfileFavoriteIconComponentDropSupport::OnStart() {
  icon = GetComponent<ProfileFavoriteIconComponent>();
  if (!view) view = GetComponentInParent<ProfileSelectFavoriteIconView>();
}

bool ProfileFavoriteIconComponentDropSupport::CanReceiveDrop(
    const Ref<ProfileFavoriteIconComponent>& data, PointerEvent& event) {
  return static_cast<bool>(data);
}

void ProfileFavoriteIconComponentDropSupport::Drop(const Ref<ProfileFavoriteIconComponent>& data,
                                                   PointerEvent& event) {
  if (!view || !icon || !data) return;
  view->SwapFavoriteIcon(icon->Item.FavoriteIconIndex, data->Item.FavoriteIconIndex);
}

void ProfileFavoriteIconComponentDropSupport::Describe(
    Schema<ProfileFavoriteIconComponentDropSupport>& schema) {
  schema.VARNEX_FIELD(view);
}
VARNEX_COMPONENT(ProfileFavoriteIconComponentDropSupport);

void ProfileFavoriteProfileLabelComponentDragSupport::OnStart() {
  m_data = GetComponent<ProfileFavoriteLabelComponent>();
  if (!dragImage) {
    if (auto* view = GetComponentInParent<ProfileSelectFavoriteProfileLabelView>()) {
      if (SceneObject* ghost = view->Object().FindDescendant("DragLabel")) {
        dragImage = ghost->GetComponent<ProfileFavoriteLabelComponent>();
      }
    }
  }
  if (dragImage) dragImage->Object().SetActive(false);
}

bool ProfileFavoriteProfileLabelComponentDragSupport::CanDrag(PointerEvent& event) {
  return m_data && m_data->Item.Label != nullptr;
}

void ProfileFavoriteProfileLabelComponentDragSupport::InitDrag(PointerEvent& event) {
  if (!dragImage || !m_data) return;
  dragImage->SetData(m_data->Item);
  dragImage->Object().SetActive(true);
  dragImage->Object().SetParent(&DragPoint(), Keep::LocalPose);
  dragImage->Object().SetLocalPosition(kGhostOffset);
}

void ProfileFavoriteProfileLabelComponentDragSupport::Dropped(bool success) {
  if (dragImage) dragImage->Object().SetActive(false);
}

void ProfileFavoriteProfileLabelComponentDragSupport::Describe(
    Schema<ProfileFavoriteProfileLabelComponentDragSupport>& schema) {
  schema.VARNEX_FIELD(dragImage);
}
VARNEX_COMPONENT(ProfileFavoriteProfileLabelComponentDragSupport);

void ProfileFavoriteProfileLabelComponentDropSupport::OnStart() {
  profileLabel = GetComponent<ProfileFavoriteLabelComponent>();
  if (!view) view = GetComponentInParent<ProfileSelectFavoriteProfileLabelView>();
}

bool ProfileFavoriteProfileLabelComponentDropSupport::CanReceiveDrop(
    const Ref<ProfileFavoriteLabelComponent>& data, PointerEvent& event) {
  return static_cast<bool>(data);
}

void ProfileFavoriteProfileLabelComponentDropSupport::Drop(
    const Ref<ProfileFavoriteLabelComponent>& data, PointerEvent& event) {
  if (!view || !profileLabel || !data) return;
  view->SwapFavoriteProfileLabel(profileLabel->Item.FavoriteLabelIndex,
                                 data->Item.FavoriteLabelIndex);
}

void ProfileFavoriteProfileLabelComponentDropSupport::Describe(
    Schema<ProfileFavoriteProfileLabelComponentDropSupport>& schema) {
  schema.VARNEX_FIELD(view);
}
VARNEX_COMPONENT(ProfileFavoriteProfileLabelComponentDropSupport);

}  // namespace varnex::Main::Account::Profile
