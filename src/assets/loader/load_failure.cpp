#include "assets/loader/load_failure.h"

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

}  // namespace

Observable<> HandleExceptionAsObservable(const Ptr<LoaderPreparation>& preparation,
                                         const StreamError& error, const std::string& name) {
  if (error.As<LcAssetBundleLoaderEx::AssetBundleNotFoundException>()) return Observe::Throw(error);
  // Another caller's load of a shared bundle has ended. Trying again at once can end the next
  // caller's load inside this one, and the bundles of a dependency chain then take turns without
  // end; in the next frame the callers that have left are gone.
  if (error.As<LoadCancelledError>()) return Observe::NextFrame();

  const auto& showDialog = Global<AssetLoaderHooks>().showErrorDialog;
  const Observable<bool> answer = showDialog ? showDialog(error, name) : Observable<bool>();
  if (!answer) {
    preparation->StartOver();
    return Observe::NextFrame();
  }
  return answer.First().SelectMany([preparation, error](bool retry) {
    SendReport(error);
    if (!retry) return Observe::Throw(error);
    preparation->StartOver();
    return Observe::Timer(kRetrySeconds);
  });
}

void LogLoadFailure(const std::string& name, const StreamError& error, int& lastCode) {
  if (error.As<LoadCancelledError>()) return;
  const int code = LcAssetBundleLoaderEx::GenerateErrorCode(error);
  if (std::exchange(lastCode, code) != code) {
    LogWarning("cannot load \"{}\": {}", name, error.Message());
  }
}

}  // namespace varnex
