/*
 * Lists the profile icons open to a new player and keeps exactly one selected while it has any.
 * The flag lives in the list's items, not in the tiles: a tile reports its icon's id to the list,
 * which resets the flags and redraws.
 */
#include "outgame/collection/signup/profile_icon_list.h"

#include "data/observable_master_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::SignUp {

void ProfileIconComponent::SetData(const ProfileIconItem& item) {
  m_iconId = item.icon->id;
  Windows::LoadedImage::Load(*imgIcon, item.icon->Path());
  imgSelected->SetActive(item.isSelected);
}

void ProfileIconComponent::OnStart() {
  // The id is read at the press, so a tile that was given another item reports the new one.
  btnSelect->Clicked().Subscribe(
      this, [this] { GetComponentInParent<ProfileIconList>()->UpdateSelection(m_iconId); });
}

void ProfileIconComponent::Describe(Schema<ProfileIconComponent>& schema) {
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
}
VARNEX_COMPONENT(ProfileIconComponent);

void ProfileIconList::SetData() {
  const auto fill = [this] {
    std::vector<ProfileIconItem> items;
    for (const auto& icon : AcMasterDataExItemIcon::GetList()) {
      // The first icon that passes finds the list still empty and so becomes the selected one.
      if (icon->init == 1 && icon->hide == 0) items.push_back({icon, items.empty()});
    }
    SetNewItems(std::move(items));
  };
  CacheData::ObservableMasterData::Load<AcMasterDataExItemIcon, AcMasterDataNgword>().Subscribe(
      this, fill);
}

void ProfileIconList::SetData(ProfileIconComponent& tile, const ProfileIconItem& item) {
  tile.SetData(item);
}

void ProfileIconList::UpdateSelection(int profileIconId) {
  // An id that is not in the list clears the selection; SelectedIconId then answers with the first
  // icon.
  for (ProfileIconItem& item : DataSource()) item.isSelected = item.icon->id == profileIconId;
  UpdateItems();
}

int ProfileIconList::SelectedIconId() {
  // 0 until the load has filled the list.
  if (DataSource().IsEmpty()) return 0;
  const int index = DataSource().FindIndex([](auto& item) { return item.isSelected; });
  return DataSource().At(std::max(index, 0)).icon->id;
}
VARNEX_COMPONENT(ProfileIconList);

}  // namespace varnex::Main::SignUp
