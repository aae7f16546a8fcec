/*
 * Runs the search window for tournaments. Before opening, it applies the current length limit to
 * the input box and its label. Submitting sends the box's text to the server, and the answer
 * closes the window as one result type, whichever of the two requests was made.
 */
#include "outgame/tournaments/list/compe_search.h"

#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "protocol/message/competition.h"

namespace varnex::Main::Windows {
namespace {

using Network::WebSocket::ObservableSocket;

// Only a text with no characters asks for the full list; a single space goes out as a search. A
// search leaves MaintenanceData null, since its answer fills just the rooms.
Observable<CompeSearchResult> Ask(const std::string& text) {
  if (text.empty()) {
    return ObservableSocket::Request(message::ReqGetCompetitionList{})
        .Select([](const Ptr<message::ResGetCompetitionList>& answer) {
          return CompeSearchResult{.IsSearched = false,
                                   .CompeRoomList = answer->competitionRoomList,
                                   .MaintenanceData = answer->maintenanceData};
        });
  }
  return ObservableSocket::Request(message::ReqSearchCompetition{.searchStr = text})
      .Select([](const Ptr<message::ResSearchCompetition>& answer) {
        return CompeSearchResult{.IsSearched = true, .CompeRoomList = answer->competitionRoomList};
      });
}

}  // namespace

void CompeSearch::OnWindowStart() {
  OnClick(m_btnSubmit.Get(), [this] { Search(); });
  m_inputSearch->OnEndEdit([this](const std::string& text) {
    // Counts UTF-16 units and not bytes, so a character outside the basic plane counts as two.
    m_txtInputLen->SetText(std::to_string(Utf16Length(text)));
  });
}

void CompeSearch::BeforeOpen() {
  // Read again at each opening. The same value goes to the box, the input handling and the label,
  // so the three agree.
  m_commentLimit = static_cast<int>(TunableOf({"COMPE_TEXT_LIMIT", 1}));
  m_inputSearch->LengthLimit = m_commentLimit;
  MainUtility::InputAfterProc("", *m_inputSearch->InputField(), m_txtInputLen.Get(), m_commentLimit,
                              true);
  m_txtInputLimit->SetText(std::to_string(m_commentLimit));
}

void CompeSearch::Search() {
  // Any successful answer closes the window, even one with no rooms. A failed request goes to the
  // error dialog and does not reach CloseWith.
  Ask(m_inputSearch->Text())
      .Subscribe(
          this, [this](const CompeSearchResult& result) { CloseWith(result); }, ShowErrorDialog);
}

void CompeSearch::Describe(Schema<CompeSearch>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_inputSearch).Required();
  schema.VARNEX_FIELD(m_txtInputLen).Required();
  schema.VARNEX_FIELD(m_txtInputLimit).Required();
  schema.VARNEX_FIELD(m_btnSubmit).Required();
}
VARNEX_COMPONENT(CompeSearch);

}  // namespace varnex::Main::Windows
