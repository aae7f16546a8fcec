/*
 * Shows a signal icon while the battle's connection stalls, and for a set time after the last
 * stalled frame. OnUpdate first does nothing but call ReadThresholds, until the network is online
 * and the battle system is ready. From then on a stall refills m_timer, other frames run it down,
 * and the icon follows it until the game has ended.
 */
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"

namespace varnex {
namespace {

// Warns while the battle's connection stalls, and for a moment after.
class AcBattleGuiNetworkState final : public Singleton<AcBattleGuiNetworkState> {
 public:
  static void Describe(Schema<AcBattleGuiNetworkState>& schema);

 private:
  void OnStart() override {
    HudHelpers::Show(m_goSignalIcon, false);
    if (IsWatchedBattle()) Object().SetActive(false);
  }

  void OnUpdate() override {
    if (m_isWaitOnline) return ReadThresholds();
    // With m_dispTime at 1, even a single stalled frame keeps the icon up for about a second.
    // Unscaled time keeps that second real when the game's time is slowed.
    m_timer = IsStalled() ? m_dispTime : std::max(0.0f, m_timer - Time::UnscaledDelta());
    HudHelpers::Show(m_goSignalIcon, m_timer > 0 && !Flow().IsGameEnded());
  }

  void ReadThresholds() {
    if (!AcNetworkController::IsOnline() || !AcBattleController::IsReadySystem()) return;
    // Without the record, the values from the layout or the defaults stay in force. Either way the
    // wait ends, and the table is not read again.
    if (const auto tunable = AcMasterDataAll::GetById("BATTLE_NETWORK_STATE")) {
      m_heartbeatTime = TunableParam(*tunable, 1);
      m_dispTime = TunableParam(*tunable, 2);
    }
    m_isWaitOnline = false;
  }

  bool IsStalled() const {
    return AcNetworkController::IsConnectionLost() || AcNetworkController::IsDuringRelogin() ||
           AcNetworkController::GetHeartbeatTimer() > m_heartbeatTime;
  }

  Ref<SceneObject> m_goSignalIcon;
  float m_heartbeatTime = 1;
  float m_dispTime = 1;
  float m_timer = 0;
  bool m_isWaitOnline = true;
};

}  // namespace

void AcBattleGuiNetworkState::Describe(Schema<AcBattleGuiNetworkState>& schema) {
  schema.VARNEX_FIELD(m_goSignalIcon);
  schema.VARNEX_FIELD(m_heartbeatTime);
  schema.VARNEX_FIELD(m_dispTime);
}
VARNEX_COMPONENT(AcBattleGuiNetworkState);

}  // namespace varnex
