#pragma once

#include <string>

#include "lobby/ui/panels/send_cooldown.h"

namespace varnex {

class UiText;

struct AcLobbyGuiFixPhraseItem {
  std::string FixPhrase;
  // The cooldown of stamps and phrases runs.
  bool IsRestrict = false;
};

// One ready-made line: a tap says it in the lounge.
class AcLobbyGuiFixPhraseComponent final : public SendCooldownRow<AcLobbyGuiFixPhraseItem> {
 public:
  static void Describe(Schema<AcLobbyGuiFixPhraseComponent>& schema);

 private:
  void Show(const AcLobbyGuiFixPhraseItem& item) override;
  void Send() override;

  Ref<UiText> m_txtFixPhrase;
};

// The ready-made lines of the tables, in their order; all are off while the cooldown runs.
class AcLobbyGuiFixPhraseList final
    : public SendCooldownList<
          Main::Common::CustomListView<AcLobbyGuiFixPhraseComponent, AcLobbyGuiFixPhraseItem>> {
 public:
  static void Describe(Schema<AcLobbyGuiFixPhraseList>& schema) {}

  void SetData();

 protected:
  using CustomListView::SetData;
};

}  // namespace varnex
