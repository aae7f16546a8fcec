#include "lobby/ui/panels/lobby_gui_fix_phrase_list.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "lobby/world/lobby_network_utility.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/text/text_table.h"

namespace varnex {

void AcLobbyGuiFixPhraseComponent::Describe(Schema<AcLobbyGuiFixPhraseComponent>& schema) {
  schema.VARNEX_FIELD(m_btnRoot).Required();
  schema.VARNEX_FIELD(m_txtFixPhrase).Required();
}

VARNEX_COMPONENT(AcLobbyGuiFixPhraseComponent);

void AcLobbyGuiFixPhraseComponent::Send() {
  AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_FIXED, Item.FixPhrase, 0)
      .Subscribe(this, [](bool) {});
}

void AcLobbyGuiFixPhraseComponent::Show(const AcLobbyGuiFixPhraseItem& item) {
  m_txtFixPhrase->SetText(item.FixPhrase);
}

VARNEX_COMPONENT(AcLobbyGuiFixPhraseList);

void AcLobbyGuiFixPhraseList::SetData() {
  std::vector<AcLobbyGuiFixPhraseItem> items;
  for (const auto& record : AcMasterDataLoungeFixPhrase::GetAllRecord()) {
    items.push_back(
        {.FixPhrase = AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, record->fix_phrase)});
  }
  SetNewItems(std::move(items));
}

}  // namespace varnex
