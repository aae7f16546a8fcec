/*
 * Runs the life of a table through its load state: a request sets LOADING, an arrived asset
 * LOADED, and the outcome COMPLETE or ERROR. Rows are gathered in a Draft and handed to the table
 * by Install, whether they come from a list asset or from JSON. Clearing returns to NONE, from
 * which a load can start again.
 */
#include "masterdata/table/master_table.h"

#include "engine/base/data_node.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/reactive/observe.h"
#include "masterdata/table/list_asset.h"

namespace varnex {

using enum MasterTable::EMasterDataLoadState;

MasterTable::MasterTable() = default;
MasterTable::~MasterTable() = default;

void MasterTable::Begin() {
  Host().Own(WhenManifestReloads([this] {
    // A table that is not ready has no loaded rows to be outdated. The flag is only a note:
    // nothing is reloaded here, and _clear resets it.
    if (!IsReady()) return;
    LogDebug("AssetBundle metadata is reloaded. Master data will be reload on next load time.");
    m_requiredReload = true;
  }));
  Host().StartRoutine(StartNextFrame());
}

Routine MasterTable::StartNextFrame() {
  // The first load waits a frame after Begin.
  co_await NextFrame();
  _onStart();
}

void MasterTable::_onStart() {
  if (isLoadOnStart) StartLoadAsync();
}

bool MasterTable::IsBusy() const {
  return m_masterDataLoadState == LOADING || m_masterDataLoadState == LOADED;
}

void MasterTable::StartLoadAsync() {
  if (IsBusy() || IsReady()) return;
  // Set before the request, so that an asset arriving during the call has the last word on the
  // state.
  m_masterDataLoadState = LOADING;
  m_load = LoadListAsset(MasterDataName(), [this](const Ptr<Asset>& asset) { TakeAsset(asset); });
}

void MasterTable::ReloadAsync() {
  if (IsBusy()) return;
  _clear();
  StartLoadAsync();
}

void MasterTable::RestartReloadAsync() {
  if (IsBusy()) return;
  _clear();
  _onStart();
}

void MasterTable::Clear() { _clear(); }

void MasterTable::_clear() {
  // Drops the pending request first, so that its asset does not arrive in a table that has been
  // emptied.
  m_load.Dispose();
  m_masterDataLoadState = NONE;
  m_requiredReload = false;
  // Installing a fresh draft empties the rows through the same path that fills them. A table
  // without a draft has to empty itself in its override.
  if (const Ptr<Draft> empty = NewDraft()) Install(*empty);
}

void MasterTable::SetMasterDataObject(const Ptr<Asset>& asset) {
  if (!IsBusy() && !IsReady()) TakeAsset(asset);
}

void MasterTable::LoadImmediately() {
  _clear();
  TakeAsset(AssetLibrary::FindAny(MasterDataName()));
}

void MasterTable::TakeAsset(const Ptr<Asset>& asset) {
  // A missing asset ends here in ERROR, without a call to _onCompleteLoad. LOADED lasts while the
  // rows are read and still counts as busy.
  m_masterDataLoadState = asset ? LOADED : ERROR;
  if (!asset) return;
  const Ptr<ListAsset> list = asset.As<ListAsset>();
  bool isTaken = false;
  try {
    // An asset of another type gives a null list, which fails the load without an exception.
    isTaken = list && _onDataLoaded(list->bytes);
  } catch (const ContentError& error) {
    LogWarning("{} is unusable: {}", asset->Path(), error.what());
  }
  m_masterDataLoadState = isTaken ? COMPLETE : ERROR;
  _onCompleteLoad(isTaken);
}

bool MasterTable::_onDataLoaded(std::string_view listAsset) {
  const Ptr<Draft> draft = NewDraft();
  if (!draft) return false;
  ReadListAsset(draft->Columns(), listAsset, [&] {
    void* row = draft->NewRow();
    draft->KeepRow();
    return row;
  });
  // Reached only after the whole list was read, so a ContentError leaves the table's rows
  // untouched. ParseFromJson differs: it installs what it has even after an error.
  Install(*draft);
  return true;
}

Observable<Unit> MasterTable::ParseFromJson(std::string json) {
  // Nothing happens until someone subscribes. The host may be gone by then, so it is tested before
  // the table is touched.
  return Observe::Defer([this, host = Ref<Component>(&Host()), json = std::move(json)] {
    if (!host) return Observe::Return();
    const Ptr<Draft> draft = NewDraft();
    // The JSON is newer than an asset that is still on its way.
    m_load.Dispose();
    m_masterDataLoadState = draft ? LOADING : COMPLETE;
    if (!draft) return Observe::Return();
    return Parse(json, draft, [this, draft](bool isSuccess) {
      Install(*draft);
      m_masterDataLoadState = isSuccess ? COMPLETE : ERROR;
    });
  });
}

Observable<Unit> MasterTable::Parse(std::string json, const Ptr<Draft>& draft,
                                    std::function<void(bool)> finish) {
  // Owns the text and shares the draft, as it runs on a worker after this call has returned. It
  // fills the draft alone; the table's rows change later, in `finish`.
  const auto read = [json = std::move(json), draft] {
    ReadJsonRows(
        draft->Columns(), json, [&] { return draft->NewRow(); }, [&] { draft->KeepRow(); });
    return kUnit;
  };
  // The table owns the run, so that a subscriber who leaves does not leave it loading for good.
  return Observe::OnWorker(read)
      .Do([finish] { finish(true); })
      .DoOnError([finish] { finish(false); })
      .ShareLast(&Host());
}

}  // namespace varnex
