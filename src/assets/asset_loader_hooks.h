#pragma once

#include <functional>
#include <string>

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "protocol/fwd.h"

namespace varnex {

class SceneObject;

// The dialog "ASSETBUNDLE_DOWNLOADING" with its progress bar, once it is up.
class DownloadProgressDialog {
 public:
  virtual ~DownloadProgressDialog() = default;

  // `share` only grows; `percent` is the bar's current text.
  virtual void SetProgress(float share, int percent) = 0;
  virtual void Close() = 0;
};

// What the asset loader needs of the screens and the game server, as Global<AssetLoaderHooks>().
// The loader does without any that is unset.
struct AssetLoaderHooks {
  // Sends ReqGetManifestCrc with the platform type and the version, and gives its manifestCrc.
  std::function<Observable<std::string>()> requestManifestCrc;
  // Sends the report, and ignores its answer or failure.
  std::function<void(const Ptr<message::ReqRecordResourceStatus>&)> sendResourceStatus;

  // Shows the dialog "ASSETBUNDLE_ERROR" and gives true for Retry. Returns an unset observable
  // while the scene has no dialog manager.
  std::function<Observable<bool>(const StreamError&, const std::string& name)> showErrorDialog;
  std::function<Observable<Ptr<DownloadProgressDialog>>()> showDownloadDialog;

  // Fades the waiting-screen minigame in or out, with colour index 0.
  std::function<void(bool visible)> setMiniGameVisible;

  // Registers or unregisters a SuppressSleepTimeout on the loader's object.
  std::function<void(SceneObject& loader, bool suppress)> suppressSleepTimeout;
  // For the analytics of a new player's first download: a bulk download has found changed
  // bundles; one has completed.
  std::function<void()> downloadStarted;
  std::function<void()> downloadFinished;
};

}  // namespace varnex
