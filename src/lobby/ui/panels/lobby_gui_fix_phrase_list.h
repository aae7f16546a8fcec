#pragma once

#include <string>

#include "outgame/home/widgets/list_views.h"

namespace varnex {

class UiButton;
class UiText;

struct AcLobbyGuiFixPhraseItem {
  std::string FixPhrase;
  // The cooldown of stamps and phrases runs.
  bool IsRestrict = false;
};

// One ready-made line: a tap says it in the lounge.
class AcLobbyGuiFixPhraseComponent final
    : public Main::Common::CustomListViewItem<AcLobbyGuiFixPhraseItem> {
 public:
  static void Describe(Schema<AcLobbyGuiFixPhraseComponent>& schema);

  void SetData(const AcLobbyGuiFixPhraseItem& item) override;
  bool IsInteractable() const;

  void OnStart() override;

 private:
  Ref<UiButton> m_btnRoot;
  Ref<UiText> m_txtFixPhrase;
};

// The ready-made lines of the tables, in their order; all are off while the cooldown runs.
class AcLobbyGuiFixPhraseList final
    : public Main::Common::CustomListView<AcLobbyGuiFixPhraseComponent, AcLobbyGuiFixPhraseItem> {
 public:
  static void Describe(Schema<AcLobbyGuiFixPhraseList>& schema) {}

  void SetData();

  void OnStart() override;

 protected:
  using CustomListView::SetData;

 private:
  void SetRestrict(bool isRestrict);
};

}  // namespace varnex
