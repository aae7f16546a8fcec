#include "lobby/ui/panels/lobby_gui_stamp_list.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "lobby/world/lobby_network_utility.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex {

void AcLobbyGuiStampComponent::Describe(Schema<AcLobbyGuiStampComponent>& schema) {
  schema.VARNEX_FIELD(m_btnRoot).Required();
  schema.VARNEX_FIELD(m_imgStamp).Required();
}

VARNEX_COMPONENT(AcLobbyGuiStampComponent);

void AcLobbyGuiStampComponent::Send() {
  if (!Item.Record) return;
  AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_STAMP, "", Item.Record->id)
      .Subscribe(this, [](bool) {});
}

// A row that scrolls on to another stamp drops the picture it showed, so that a stamp whose own
// picture cannot be loaded shows an empty button.
void AcLobbyGuiStampComponent::Show(const AcLobbyGuiStampItem& item) {
  const std::string path = item.Record ? item.Record->Path() : std::string();
  if (path != m_picturePath) Main::Windows::LoadedImage::Clear(*m_imgStamp);
  m_picturePath = path;
  if (!path.empty()) Main::Windows::LoadedImage::Load(*m_imgStamp, path);
}

VARNEX_COMPONENT(AcLobbyGuiStampList);

void AcLobbyGuiStampList::SetData() {
  std::vector<AcLobbyGuiStampItem> items;
  for (const auto& record : AcMasterDataLoungeStamp::GetAllRecord()) {
    items.push_back({.Record = record});
  }
  SetNewItems(std::move(items));
}

}  // namespace varnex
