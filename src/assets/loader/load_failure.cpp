#include "assets/loader/load_failure.h"

#include <algorithm>

#include "assets/asset_loader_hooks.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/loader/asset_bundle_wrapper.h"
#include "assets/web/web_request_exception.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "protocol/message/report.h"

namespace varnex {
namespace {

constexpr float kRetrySeconds = 3;
// Without a dialog, the second failure in a row waits this long, each later one twice as long as
// the one before, up to the pause after a Retry.
constexpr float kFirstPauseSeconds = 0.5f;

void SendReport(const StreamError& error) {
  const auto report = MakePtr<message::ReqRecordResourceStatus>();
  report->errorCodeNumber = LcAssetBundleLoaderEx::GenerateErrorCode(error);
  if (const auto* request = error.As<WebRequestException>()) {
    report->isHttpError = request->IsHttpError();
    report->isNetworkError = request->IsNetworkError();
    report->errorMessage = request->ErrorMessage();
    report->httpResponseCode = request->HttpResponseCode();
    report->url = request->Url();
  }
  if (const auto& send = Global<AssetLoaderHooks>().sendResourceStatus) send(report);
}

// Unset while the scene has no dialog manager.
Observable<bool> ShowErrorDialog(const StreamError& error, const std::string& name) {
  const auto& showDialog = Global<AssetLoaderHooks>().showErrorDialog;
  return showDialog ? showDialog(error, name) : Observable<bool>();
}

Observable<> AwaitRetry(const Ptr<LoaderPreparation>& preparation, const StreamError& error,
                        const Observable<bool>& answer) {
  return answer.First().SelectMany([preparation, error](bool retry) {
    SendReport(error);
    if (!retry) return Observe::Throw(error);
    preparation->StartOver();
    return Observe::Timer(kRetrySeconds);
  });
}

float PauseWithoutDialog(int failures) {
  float pause = kFirstPauseSeconds;
  for (int failure = 2; failure < failures && pause < kRetrySeconds; ++failure) pause *= 2;
  return std::min(pause, kRetrySeconds);
}

// A server that refuses would otherwise be asked in every frame. The pause ends early once the
// dialog can show, and the player decides.
Observable<> AwaitWithoutDialog(const Ptr<LoaderPreparation>& preparation, const StreamError& error,
                                const std::string& name, int failures) {
  if (failures <= 1) return Observe::NextFrame();
  const auto dialog = MakePtr<Observable<bool>>();
  const Observable<> dialogCanShow = Observe::When([dialog, error, name] {
    *dialog = ShowErrorDialog(error, name);
    return static_cast<bool>(*dialog);
  });
  return Observe::Race(Observe::Timer(PauseWithoutDialog(failures)), dialogCanShow)
      .First()
      .SelectMany([preparation, error, dialog] {
        return *dialog ? AwaitRetry(preparation, error, *dialog) : Observe::Return();
      });
}

}  // namespace

Observable<> HandleExceptionAsObservable(const Ptr<LoaderPreparation>& preparation,
                                         const StreamError& error, const std::string& name,
                                         int failures) {
  if (error.As<LcAssetBundleLoaderEx::AssetBundleNotFoundException>()) return Observe::Throw(error);
  // Another caller's load of a shared bundle has ended. Trying again at once can end the next
  // caller's load inside this one, and the bundles of a dependency chain then take turns without
  // end; in the next frame the callers that have left are gone.
  if (error.As<LoadCancelledError>()) return Observe::NextFrame();

  if (const Observable<bool> answer = ShowErrorDialog(error, name)) {
    return AwaitRetry(preparation, error, answer);
  }
  preparation->StartOver();
  return AwaitWithoutDialog(preparation, error, name, failures);
}

void LogLoadFailure(const std::string& name, const StreamError& error, int& lastCode) {
  if (error.As<LoadCancelledError>()) return;
  const int code = LcAssetBundleLoaderEx::GenerateErrorCode(error);
  if (std::exchange(lastCode, code) != code) {
    LogWarning("cannot load \"{}\": {}", name, error.Message());
  }
}

}  // namespace varnex
