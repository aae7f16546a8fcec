/*
 * Writes the text of an exception-level log line to a JSON file in the profile folder, sends that
 * file to the server when asked, and separately keeps the latest error lines in memory. Both
 * components listen through HearLog, which brings each line to the main thread, so their fields
 * need no lock. The flag isErrorReportExists guards the file: it is set with the first exception,
 * and it is cleared once a stored report has been dealt with.
 */
#include "outgame/home/startup/global_exception_handler.h"

#include <thread>

#include "core/app.h"
#include "engine/base/jobs.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/observable_socket.h"
#include "protocol/message/report.h"

namespace varnex {
namespace {

using namespace Network::WebSocket;

Path CachePath() { return Paths::Profile() / GlobalExceptionHandler::ErrorReportCacheFileName; }

// Calls `hear` on the main thread, for as long as the owner lives, with each line from `least` up.
void HearLog(Component& owner, LogLevel least, std::function<void(const std::string&)> hear) {
  // The owner's own subscription keeps the callback alive, while the log listener holds it only
  // weakly. A line posted from another thread that arrives after the owner let go finds nothing to
  // call, instead of reaching a dead component.
  const auto shared = std::make_shared<decltype(hear)>(std::move(hear));
  owner.Own(Subscription([shared] {}));
  owner.Own(ListenToLog([least, weak = std::weak_ptr(shared), main = std::this_thread::get_id()](
                            LogLevel level, std::string_view line) {
    if (level < least) return;
    // The line is copied because the view may not outlive the log call, while a posted delivery
    // runs later.
    const auto deliver = [weak, text = std::string(line)] {
      if (const auto listener = weak.lock()) (*listener)(text);
    };
    // On the main thread the line is handled before the log call returns, so an exception there is
    // on disk at once.
    std::this_thread::get_id() == main ? deliver() : PostToMainThread(deliver);
  }));
}

void SendErrorReport(const Json& record) {
  // A field that the stored record lacks becomes 0 or empty, so an incomplete record can still be
  // sent.
  const auto report = MakePtr<structure::ErrorReport>();
  report->date = record["Date"].Int64Or(0);
  report->text = record["Text"].TextOr("");
  report->os = record["OS"].TextOr("");
  report->version = record["Version"].TextOr("");
  report->monoHeapSize = record["MonoHeapSize"].Int64Or(0);
  report->monoUsedSize = record["MonoUsedSize"].Int64Or(0);
  report->totalAllocatedMemory = record["TotalAllocatedMemory"].Int64Or(0);
  report->totalReservedMemory = record["TotalReservedMemory"].Int64Or(0);
  ObservableSocket::Request(message::ReqSendErrorReport{.errorReport = report});
}

}  // namespace

VARNEX_COMPONENT(GlobalExceptionHandler);

void GlobalExceptionHandler::OnCreate() {
  if (!CheckInstance()) return;
  HearLog(*this, LogLevel::Exception, [this](const std::string& text) {
    // The exchange returns the old flag, so only the first exception is saved and later ones do
    // not overwrite it.
    if (!std::exchange(isErrorReportExists, true)) TrySaveErrorReportCache(text);
  });
}

void GlobalExceptionHandler::TrySaveErrorReportCache(std::string_view text) {
  // The servers ask for the sizes of a collected heap, which this program does not have.
  const int64_t memory = Device::UsedMemoryBytes();
  Json record = Json::Object();
  record.Set("Date", DateTimeExt::ToUnixTime(ServerDateTime::Now()))
      .Set("Text", Utf16Truncate(text, MaxTextLength))
      .Set("OS", Device::GetFacts().operatingSystem)
      .Set("Version", AcVersion::Text())
      .Set("MonoHeapSize", 0)
      .Set("MonoUsedSize", 0)
      .Set("TotalAllocatedMemory", memory)
      .Set("TotalReservedMemory", memory);
  try {
    WriteFile(CachePath(), record.Dump());
  } catch (const std::exception&) {
    return;  // A report is not worth a second error.
  }
}

void GlobalExceptionHandler::TrySendCachedErrorReport() {
  try {
    if (FileExists(CachePath())) {
      const std::optional<Json> record = Json::TryParse(ReadFile(CachePath()));
      // A file that does not parse to an object is removed unsent, so it is not met again at each
      // start.
      if (record && record->IsObject()) SendErrorReport(*record);
      RemovePath(CachePath());
    }
    // Reached only if nothing above threw. From here on the next exception may be saved again.
    isErrorReportExists = false;
  } catch (const std::exception& error) {
    LogInfo("the error report stays: {}", error.what());
  }
}

namespace Main {

VARNEX_COMPONENT(MainExceptionLog);

void MainExceptionLog::OnEnable() {
  HearLog(*this, LogLevel::Error, [this](const std::string& text) {
    exceptions.push_back(DateTimeExt::Format07(ServerDateTime::Now()) + "\n" + text + "\n");
    // With ten entries held, an eleventh pushes out the oldest.
    if (exceptions.size() > LOG_SIZE) exceptions.pop_front();
  });
}

std::string MainExceptionLog::CopyClipBoard() {
  const auto* log = FindComponent<MainExceptionLog>();
  return log ? Join({log->exceptions.begin(), log->exceptions.end()}, "") : "";
}

}  // namespace Main
}  // namespace varnex
