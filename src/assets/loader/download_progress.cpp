/*
 * Shows a dialog and a minigame for a bulk download that is still running after a short delay.
 * DownloadBehindDialog connects a ProgressDisplay to the run: the running flag opens and closes
 * it, the update callback moves its bar, and the end of the subscription closes what is left. The
 * dialog arrives asynchronously, so m_running decides on its arrival whether it is kept or closed
 * at once.
 */
#include "assets/loader/download_progress.h"

#include "assets/asset_loader_hooks.h"
#include "assets/loader/bulk_download.h"
#include "engine/base/global.h"
#include "engine/reactive/observe.h"

namespace varnex {
namespace {

constexpr float kSecondsBeforeDialog = 0.25f;

void SetMiniGameVisible(bool visible) {
  if (const auto& fade = Global<AssetLoaderHooks>().setMiniGameVisible) fade(visible);
}

// What the player sees of one download.
class ProgressDisplay : public std::enable_shared_from_this<ProgressDisplay> {
 public:
  void Open() {
    const auto& show = Global<AssetLoaderHooks>().showDownloadDialog;
    if (!show) return;
    // Not tied to the download: a dialog that comes up after its end must still be closed.
    show().Take(1).Subscribe(ProcessOwner(),
                             [self = shared_from_this()](const Ptr<DownloadProgressDialog>& up) {
                               self->OnDialogUp(up);
                             });
  }

  void OnRunningChanged(bool running) {
    m_running = running;
    // Hidden on a start as well as on an end; the minigame appears only once a dialog is up.
    SetMiniGameVisible(false);
    if (!running && m_dialog) std::exchange(m_dialog, nullptr)->Close();
  }

  void End() {
    // After a normal end the flag has already fallen and there is nothing to do; this catches a
    // run that was left early.
    if (m_running) OnRunningChanged(false);
  }

  void Update(int64_t downloaded, int64_t total) {
    const float share = static_cast<float>(downloaded) / static_cast<float>(total);
    // The bar never moves back. If 0.6 is shown and a new attempt counts from zero, its 0.2 is
    // ignored until the share passes 0.6.
    if (!m_dialog || share <= m_shown) return;
    // Capped, since more bytes than announced may arrive: 150 of 100 shows as 1.0 and 100 percent.
    m_shown = std::min(share, 1.0f);
    m_dialog->SetProgress(m_shown, static_cast<int>(m_shown * 100));
  }

 private:
  void OnDialogUp(const Ptr<DownloadProgressDialog>& dialog) {
    if (!m_running) {
      dialog->Close();
      return;
    }
    m_dialog = dialog;
    SetMiniGameVisible(true);
  }

  Ptr<DownloadProgressDialog> m_dialog;
  bool m_running = false;
  float m_shown = 0;
};

}  // namespace

Observable<> DownloadBehindDialog(Ptr<BulkDownload> download) {
  return Observe::Create([download = std::move(download)](const Observer<>& observer) {
    const auto display = MakePtr<ProgressDisplay>();
    // Throttle lets a value through only after the flag has rested for that time. A run that ends
    // sooner leaves false as the last value, which Where drops, so no dialog is asked for.
    download->IsRunning()
        .Throttle(kSecondsBeforeDialog)
        .Where([](bool running) { return running; })
        .Subscribe(observer.Lifetime(), [display] { display->Open(); });
    download->IsRunning().Subscribe(
        observer.Lifetime(), [display](bool running) { display->OnRunningChanged(running); });
    // Started after both watchers are in place, so that they see the flag rise and m_running is
    // set before a dialog can come up.
    download->Run([display](int64_t done, int64_t total) { display->Update(done, total); })
        .Subscribe(observer);
    return Subscription([display] { display->End(); });
  });
}

}  // namespace varnex
