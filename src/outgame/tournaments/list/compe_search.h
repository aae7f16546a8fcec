#pragma once

#include <vector>

#include "engine/base/ptr.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Util {
class CorrectedInputField;
}

namespace varnex::Main::Windows {

struct CompeSearchResult {
  // False for the full list, asked for by an empty box.
  bool IsSearched = false;
  std::vector<Ptr<common::CompetitionRoom>> CompeRoomList;
  // Of the full list only.
  Ptr<structure::MaintenanceData> MaintenanceData;
};

// Finds the open tournaments whose texts hold the typed text, or lists them all for an empty box.
class CompeSearch final : public BaseWindowCallback<Common::VoidItem, CompeSearchResult> {
 public:
  using CompeSearchResult = Windows::CompeSearchResult;

  static void Describe(Schema<CompeSearch>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void Search();

  Ref<Util::CorrectedInputField> m_inputSearch;
  Ref<UiText> m_txtInputLen;
  Ref<UiText> m_txtInputLimit;
  Ref<UiButton> m_btnSubmit;
  int m_commentLimit = 0;
};

}  // namespace varnex::Main::Windows
