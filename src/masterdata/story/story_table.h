#pragma once

#include "masterdata/records/rows/story_rows.h"
#include "masterdata/story/story_script.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// The script of the dating minigame. One variation is loaded at a time, on request.
class AcMasterDataLoveVarnex final : public AcMasterDataBase<AcMasterDataLoveVarnex> {
 public:
  // Does nothing for the variation that is loaded or loading.
  static void RequestLoad(int variationId);

  // These answer 0, nothing or -1 unless the table is ready.
  static int CurrentVariationId();
  static int Count();
  static Ptr<const AcMasterDataLoveVarnexRecord> GetByIndex(int position);
  static int GetLabelCommandIndex(int label);

  std::string MasterDataName() const override;
  void LoadImmediately() override {}
  void Clear() override;

 private:
  void _onStart() override {}
  void _clear() override;
  bool _onDataLoaded(std::string_view listAsset) override;

  int m_currentLoadedVariationId = 0;
  // The script's lists; its labels are in the script's order, which decides between two labels of
  // one number.
  AcMasterDataLoveVarnexScript m_masterData;
  RecordList<AcMasterDataLoveVarnexRecord> m_recordList;
};

// A list of choices that no script uses. It loads only on request.
class AcMasterDataLoveVarnexChoose final
    : public RecordTable<AcMasterDataLoveVarnexChoose, StoryChoiceRow> {
 public:
  AcMasterDataLoveVarnexChoose() { isLoadOnStart = false; }
};

}  // namespace varnex
