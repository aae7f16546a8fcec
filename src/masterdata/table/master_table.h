#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/ptr.h"
#include "engine/reactive/unit.h"
#include "masterdata/records/table_io.h"

namespace varnex {

class Asset;
template <class T>
class Observable;

// How one table is loaded, reloaded and dropped, whatever its rows are.
class MasterTable {
 public:
  enum class EMasterDataLoadState { NONE, LOADING, ERROR, LOADED, COMPLETE };

  virtual ~MasterTable();

  // False leaves the loading to whoever needs the table.
  bool isLoadOnStart = true;

  EMasterDataLoadState LoadState() const { return m_masterDataLoadState; }
  bool IsReady() const { return m_masterDataLoadState == EMasterDataLoadState::COMPLETE; }
  // The content was published anew after the table had loaded.
  bool RequiredReload() const { return m_requiredReload; }
  virtual std::string MasterDataName() const = 0;

  // Does nothing unless the table is empty or has failed.
  void StartLoadAsync();
  // These drop the rows first, and do nothing while a load is under way.
  void ReloadAsync();
  void RestartReloadAsync();
  virtual void Clear();

  // Takes over a list asset, if the table is empty or has failed.
  void SetMasterDataObject(const Ptr<Asset>& asset);
  // Loads from the content that is mounted now, past the asset loader. For tools and tests.
  virtual void LoadImmediately();

  // Replaces the rows by those of a JSON array, parsed on a worker. After an error, which it passes
  // on, the table has failed and holds the rows that came before the faulty one.
  Observable<Unit> ParseFromJson(std::string json);

 protected:
  // Rows being gathered apart from the table's own, possibly on a worker.
  class Draft {
   public:
    virtual ~Draft() = default;
    virtual const TableSchema& Columns() const = 0;
    virtual void* NewRow() = 0;
    virtual void KeepRow() = 0;
  };

  MasterTable();

  virtual Component& Host() = 0;
  virtual void _onStart();
  virtual void _clear();
  // False refuses the list.
  virtual bool _onDataLoaded(std::string_view listAsset);
  virtual void _onCompleteLoad(bool isSuccess) {}
  // A table without one list of rows has no draft, and reads nothing from JSON.
  virtual Ptr<Draft> NewDraft() const { return nullptr; }
  virtual void Install(Draft& draft) {}

  void Begin();
  bool IsBusy() const;
  void TakeAsset(const Ptr<Asset>& asset);
  // Parses on a worker, then calls `finish` with whether all went well.
  Observable<Unit> Parse(std::string json, const Ptr<Draft>& draft,
                         std::function<void(bool)> finish);

  EMasterDataLoadState m_masterDataLoadState = EMasterDataLoadState::NONE;
  Subscription m_load;

 private:
  Routine StartNextFrame();

  bool m_requiredReload = false;
};

// A master table as a singleton of the scene.
template <class T>
class AcMasterDataBase : public Singleton<T>, public MasterTable {
 public:
  // Whether the scene has the table and it is ready.
  static bool IsLoaded() { return T::IsValid() && T::Instance()->IsReady(); }

  void OnStart() override { Begin(); }
  void OnDestroy() override {
    Singleton<T>::OnDestroy();
    Clear();
  }

 protected:
  Component& Host() override { return *this; }
};

}  // namespace varnex
