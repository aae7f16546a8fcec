#pragma once

#include "masterdata/table/master_table.h"
#include "masterdata/table/record_list.h"

namespace varnex {

// A table that is one list of records. Lookups are static and safe at any time: in a scene without
// the table, or before it has rows, they find nothing.
template <class T, class RecordType>
class RecordTable : public AcMasterDataBase<T> {
 public:
  using Record = RecordType;
  using RecordPtr = Ptr<const Record>;
  using List = RecordList<Record>;

  // The table's own list, in table order. Copy it to keep it over a reload.
  static const List& GetRecordList() { return Records(); }
  static const List& GetList() { return Records(); }
  // The same, but empty unless the table is ready.
  static const List& GetAllRecords() { return ReadyRecords(); }
  static RecordPtr GetRecordByIndex(int index) { return records::At(ReadyRecords(), index); }

  std::string MasterDataName() const override { return Record::Table().AssetName(); }

  // Makes the table ready with just these records.
  void SetRecords(List list) {
    this->m_load.Dispose();
    this->m_masterDataLoadState = MasterTable::EMasterDataLoadState::COMPLETE;
    m_recordList = std::move(list);
    OnRecordsChanged();
  }

 protected:
  static const List& Records() { return T::IsValid() ? T::Instance()->m_recordList : NoRecords(); }
  static const List& ReadyRecords() { return T::IsLoaded() ? Records() : NoRecords(); }

  // After every change of the list, emptying included: the place to sort and to index.
  virtual void OnRecordsChanged() {}

  List m_recordList;

 private:
  struct RecordDraft final : MasterTable::Draft {
    const TableSchema& Columns() const override { return Record::Table(); }
    void* NewRow() override { return (newest = MakePtr<Record>()).get(); }
    void KeepRow() override { list.push_back(newest); }

    Ptr<Record> newest;
    List list;
  };

  static const List& NoRecords() {
    static const List none;
    return none;
  }

  Ptr<MasterTable::Draft> NewDraft() const override { return MakePtr<RecordDraft>(); }
  void Install(MasterTable::Draft& draft) override {
    m_recordList = std::move(static_cast<RecordDraft&>(draft).list);
    OnRecordsChanged();
  }
};

// A table whose records are found by one integer. Of two with the same key the first wins.
template <class T, class Record, auto Key = &Record::id>
class KeyedTable : public RecordTable<T, Record> {
 public:
  static Ptr<const Record> GetById(int id) {
    return records::First(KeyedTable::Records(), Key, id);
  }
  // Finds nothing unless the table is ready.
  static Ptr<const Record> GetRecordById(int id) {
    return records::First(KeyedTable::ReadyRecords(), Key, id);
  }
};

}  // namespace varnex
