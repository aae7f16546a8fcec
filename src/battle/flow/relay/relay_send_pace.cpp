// How often a device that plays sends the snapshots of its own heroes.

#include "battle/flow/relay/relay_battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_state.h"
#include "battle/skills/range/battle_skill_range.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

// The countdown already counts as play: || binds before ?:, so either condition alone picks the
// figure that ReadSyncPace took in.
float AcRelayBattleManager::SendPositionInterval() const {
  return IsGameStarted() || m_isCountdown ? m_sendPositionInterval : SEND_POS_INTERVAL_BEFORE_START;
}

float AcRelayBattleManager::SendPositionIntervalFast() const {
  return IsGameStarted() || m_isCountdown ? m_sendPositionIntervalFast
                                          : SEND_POS_INTERVAL_BEFORE_START;
}

// Collects what the local heroes ask for and clears the requests in the same pass, so one request
// is reported by one call only.
AcRelayBattleManager::SyncRequests AcRelayBattleManager::TakeSyncRequests() {
  SyncRequests requests;
  const auto take = [&](AcBattleHeroControl* control) {
    if (!control) return;
    if (control->IsLocalPlayer()) {
      requests.now |= control->Marks().IsNeedSyncNow;
      requests.fast |= control->State().IsPosSyncFast();
    }
    // Cleared on a remote hero too, though its request is not reported. The fast pace is a state
    // and not a request, so it stays.
    control->Marks().IsNeedSyncNow = false;
  };
  take(m_player);
  for (AcBattleHeroControl* other : m_listOtherPlayer) take(other);
  return requests;
}

int AcRelayBattleManager::CountOwnedSkillObjects() const {
  return static_cast<int>(
      std::ranges::count_if(m_listSkillRangeObject, [](AcBattleSkillRange* object) {
        return object && object->IsLocalPlayer() && object->Id() != 0;
      }));
}

// Without loaded master data or without the row, the intervals and the switch keep the values they
// had.
void AcRelayBattleManager::ReadSyncPace() {
  if (!AcMasterDataAll::IsLoaded()) return;
  const auto sync = AcMasterDataAll::GetById("BATTLE_NETWORK_SYNC");
  if (!sync) return;
  m_sendPositionInterval = TunableParam(*sync, 1);
  m_sendPositionIntervalFast = TunableParam(*sync, 2);
  // The third figure is a switch: 1 turns it on, 0 or less turns it off.
  m_isEnableSyncPositionNow = TunableParam(*sync, 3) > 0;
}

}  // namespace varnex
