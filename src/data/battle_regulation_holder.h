#pragma once

#include <vector>

#include "app/save/save_id.h"
#include "protocol/common/regulation.h"

namespace varnex::Main::CacheData {

// Four rule sets of the player's own, kept on the device, and the official one. The screen edits
// the working copies; rooms are made from the fixed ones. The slots load at first use.
class BattleRegulationHolder {
 public:
  static constexpr int MAX_SIZE = 5;
  static constexpr int OFFICIAL_INDEX = 4;

  explicit BattleRegulationHolder(ESaveId saveId) : m_saveId(saveId) {}

  int SelectedIndex() const { return m_selectedIndex; }
  void SetSelectedIndex(int index) { m_selectedIndex = index; }

  // Of the selected slot.
  Ptr<common::BattleRegulationList> BattleRegulationListWork();
  Ptr<common::BattleRegulationList> BattleRegulationListFix();

  // These act on every slot. Save does nothing unless something has changed.
  void Revert();
  void Save();

 private:
  struct Slot {
    Ptr<common::BattleRegulationList> work;
    Ptr<common::BattleRegulationList> fix;
  };

  std::vector<Slot>& Slots();
  bool IsChanged() const;

  ESaveId m_saveId;
  int m_selectedIndex = 0;
  std::vector<Slot> m_slots;
};

}  // namespace varnex::Main::CacheData
