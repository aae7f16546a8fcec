#pragma once

#include <map>
#include <set>

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/master_table.h"
#include "masterdata/table/record_list.h"

namespace varnex {

struct AcMasterDataHeroStateRecord : HeroStateRow {
  // The hash by which the animator reports a state or a tag of that name.
  int Hash() const;
  const std::string& State() const { return state; }
  int MoveType() const { return move_type; }
  int CameraType() const { return camera_type; }
};

// The states of one character.
class AcMasterDataHeroStateList {
 public:
  void Add(const AcMasterDataHeroStateRecord& record);
  Ptr<const AcMasterDataHeroStateRecord> GetByHash(int hash) const;

 private:
  std::map<int, Ptr<const AcMasterDataHeroStateRecord>> m_byHash;
};

// The heroes' animation states. Each hero's list is loaded on request and kept; the common list,
// loaded at start, serves for the states that a hero does not define.
class AcMasterDataHeroState final : public AcMasterDataBase<AcMasterDataHeroState> {
 public:
  static constexpr int COMMON_ID = 1;

  static void RequestLoad(int charaId);
  // Absent until the load has ended. A failed load leaves an empty list, not none, so that the
  // factories that wait for a list go on; it is tried again at the next request.
  static Ptr<const AcMasterDataHeroStateList> GetStateDic(int charaId);
  static Ptr<const AcMasterDataHeroStateRecord> GetById(int charaId, int hash);

  std::string MasterDataName() const override;
  // The common list, and that of each hero of the hero table.
  void LoadImmediately() override;
  void SetStates(int charaId, const std::vector<AcMasterDataHeroStateRecord>& states);

 private:
  void _onStart() override;
  bool _onDataLoaded(std::string_view listAsset) override;
  std::string AssetName(int charaId) const;
  Routine StateLoad(int charaId);
  void TakeStates(int charaId, const Ptr<Asset>& asset);

  std::map<int, Ptr<const AcMasterDataHeroStateList>> m_recordDic;
  // Loaded, or on their way.
  std::set<int> m_requested;
  int m_arrivingCharaId = COMMON_ID;
};

}  // namespace varnex
