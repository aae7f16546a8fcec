#pragma once

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"

namespace varnex {

class BulkDownload;

// Runs a bulk download. One that takes more than a moment gets the progress dialog and the
// minigame, which go again however it ends.
Observable<> DownloadBehindDialog(Ptr<BulkDownload> download);

}  // namespace varnex
