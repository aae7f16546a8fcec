/*
 * Polls the local server from a routine that runs from the component's start, and shows a dialog
 * while the server is stopped. The dialog's answer leads to Restart, which leaves either an empty
 * or a filled m_failure for the loop's next message. While m_dialog is open, the loop shows no
 * other; once the server runs again, it closes the dialog itself.
 */
#include "common/local_server_notice.h"

#include "common/dialogs/common_dialog_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "masterdata/text/system_text_master.h"
#include "net/local_server.h"

namespace varnex {
namespace {

using SystemTextMaster::GetText;
using SystemText = SystemTextMaster::SystemTextId;
using LocalServer::Origin;

// Asking whether another program's servers listen opens connections, so that is done less often.
constexpr float kOwnCheckSeconds = 0.2f;
constexpr float kOtherCheckSeconds = 2;

}  // namespace

VARNEX_COMPONENT(LocalServerNotice);

void LocalServerNotice::OnStart() { StartRoutine(Watch()); }

Routine LocalServerNotice::Watch() {
  for (;;) {
    const Origin origin = LocalServer::CurrentOrigin();
    // The wait stands ahead of every continue, so no pass of the loop can spin without yielding.
    co_await RealSeconds(origin == Origin::AnotherProgram ? kOtherCheckSeconds : kOwnCheckSeconds);
    if (origin == Origin::None) continue;
    const bool isShown = m_dialog && !m_dialog->IsClosed();
    const std::optional<std::string> ended = LocalServer::Stopped();
    if (!ended) {
      // Back by other hands: the other window's, or the driver's.
      if (isShown) m_dialog->CloseAsObservable().Subscribe(this);
      m_hasToldTerminal = false;
      continue;
    }
    if (isShown) continue;
    const bool isOwn = origin == Origin::ThisProgram;
    // The exchange returns the old flag as it sets it, so one stop is logged once, even when
    // failed retries bring the dialog back.
    if (!std::exchange(m_hasToldTerminal, true)) {
      if (isOwn) {
        LogWarning("The local server stopped ({}); Retry in the game starts it again.", *ended);
      } else {
        LogWarning("The local server that another window or terminal started has stopped.");
      }
    }
    // The reason of a failed restart goes before the plain messages.
    const std::string message =
        !m_failure.empty() ? Format(GetText(SystemText::TX_LOCAL_SERVER_START_FAILED), m_failure)
                           : GetText(isOwn ? SystemText::TX_LOCAL_SERVER_STOPPED
                                           : SystemText::TX_LOCAL_SERVER_STOPPED_ELSEWHERE);
    Tell(message);
  }
}

void LocalServerNotice::Tell(const std::string& message) {
  // Holds its own copy of the message, which stays valid after the caller's string is gone.
  const auto fill = [message](CommonDialog& dialog) {
    dialog.SetTitleText(GetText(SystemText::Error));
    dialog.SetBodyText(message);
    dialog.AddButton(DialogButtonRole::Retry, GetText(SystemText::Retry));
  };
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("LOCAL_SERVER_STOPPED", fill)
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        m_dialog = dialog;
        // The result's number is ignored, as Retry is the only button added above.
        dialog->OnReturnAsObservable().Subscribe(this, [this](int) { Restart(); });
      });
}

void LocalServerNotice::Restart() {
  try {
    // The qualifier matters: a bare Restart() would call this method again.
    LocalServer::Restart();
    m_failure.clear();
  } catch (const std::exception& error) {
    LogWarning("The local server could not be started: {}", error.what());
    m_failure = error.what();
  }
}

}  // namespace varnex
