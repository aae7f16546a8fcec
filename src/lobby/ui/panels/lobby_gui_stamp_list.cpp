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

void AcLobbyGuiStampComponent::Show(const AcLobbyGuiStampItem& item) {
  if (item.Record) Main::Windows::LoadedImage::Load(*m_imgStamp, item.Record->Path());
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
