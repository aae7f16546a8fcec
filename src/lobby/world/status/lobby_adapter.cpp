/*
 * Shows at each gate of the lounge whether members hold or have joined it. A status message makes
 * the adapter recount the members' records, and the counts then drive the pad's animation and the
 * join effect. No count is stored, so the records remain the one source; only isReserve and the
 * effect's active state remember what was shown last. The manager lists the adapters so that
 * others can find one by its id.
 */
#include "lobby/world/status/lobby_adapter.h"

#include "battle/players/battle_player_manager.h"
#include "battle/stage/land/stage_land.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/world/effects/lobby_effect_manager.h"
#include "lobby/world/heroes/lobby_player.h"
#include "protocol/common/lobby_player.h"

namespace varnex {

using common::LobbyAdapterStatus;

namespace {
// Has to match the name of the bool in the pad's animator.
constexpr AnimName kPadHeld("bool_on");
}  // namespace

void AcLobbyAdapter::Describe(Schema<AcLobbyAdapter>& schema) {
  schema.VARNEX_FIELD(m_adapterId);
  schema.VARNEX_FIELD(m_stageLand);
  schema.VARNEX_FIELD(entrantCollider);
  schema.VARNEX_FIELD(reserveCollider);
}

VARNEX_COMPONENT(AcLobbyAdapter);
VARNEX_COMPONENT(AcLobbyAdapterManager);

LobbyAdapterStatus AcLobbyAdapter::GetLobbyAdapterStatusFromCollided(
    const Collider& collider) const {
  // Reserve is tested first, so it wins if both fields hold the same collider.
  if (IsCollidedReserve(collider)) return LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE;
  if (IsCollidedEntrant(collider)) return LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT;
  return LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE;
}

bool AcLobbyAdapter::IsCollidedReserve(const Collider& collider) const {
  return reserveCollider.Get() == &collider;
}

bool AcLobbyAdapter::IsCollidedEntrant(const Collider& collider) const {
  return entrantCollider.Get() == &collider;
}

void AcLobbyAdapter::OnStart() {
  // Without a manager the gate stays passive: it is not listed, hears no status messages and has
  // no join effect.
  if (!AcLobbyAdapterManager::IsValid()) return;
  AcLobbyAdapterManager::Instance()->Adapters().emplace_back(this);
  MessageBroker::Default().Receive<Lobby::AcLobbyEvents::UpdatePlayerStatuses>().Subscribe(
      this, [this](const auto&) { OnUpdatePlayerStatuses(); });
  // Created once and hidden; from then on OnJoin only switches it on and off.
  joinEffect = AcLobbyEffectManager::PlayEffectAdapterJoin(Object());
  if (joinEffect) joinEffect->SetActive(false);
}

void AcLobbyAdapter::OnUpdatePlayerStatuses() {
  // The case between the two is left alone on purpose of the hold: if the reserving member goes
  // while a joined one stays, the count is 1 with no reserve, and the pad stays keyed in until the
  // gate is empty.
  if (GetEnteringPlayerNumber() == 0) {
    OnLeaveAllPlayer();
  } else if (IsExistReservePlayer()) {
    OnReserveHost();
  }
  OnJoin();
}

void AcLobbyAdapter::OnReserveHost() {
  // Status messages arrive repeatedly during one hold, and this flag lets the key-in animation
  // start just once. It is set even without a land, so it follows the gate and not the pad.
  if (isReserve) return;
  isReserve = true;
  if (!m_stageLand) return;
  m_stageLand->StartKeyInAnimation();
  SetPadHeld(true);
}

void AcLobbyAdapter::OnLeaveAllPlayer() {
  if (!isReserve) return;
  isReserve = false;
  if (!m_stageLand) return;
  m_stageLand->StartKeyOutAnimation();
  SetPadHeld(false);
}

void AcLobbyAdapter::OnJoin() {
  if (!joinEffect) return;
  // Read before SetActive overwrites it. The leave effect plays only on the change from shown to
  // hidden, not on each update without joined members.
  const bool wasShown = joinEffect->IsActiveSelf();
  const bool isShown = IsVisibleJoinEffect();
  joinEffect->SetActive(isShown);
  if (wasShown && !isShown) AcLobbyEffectManager::PlayEffectAdapterLeave(Object());
}

// The pad stays keyed in for as long as the gate is held.
void AcLobbyAdapter::SetPadHeld(bool isHeld) {
  // Uses m_stageLand unchecked, so callers must test it first, as both do. A land without an
  // animator is skipped.
  if (Animator* animator = m_stageLand->AnimatorLink()) animator->SetBool(kPadHeld, isHeld);
}

// Counts the members at this gate whose adapter status passes the test. Players that are not lobby
// players, or that have no record or status yet, are passed over. With one member each in RESERVE,
// JOIN and NONE under this adapterId, GetEnteringPlayerNumber gives 2, while the two yes-or-no
// queries each find one.
template <class Test>
int AcLobbyAdapter::CountMembers(Test test) const {
  int count = 0;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    const auto* member = dynamic_cast<const AcLobbyPlayer*>(player.get());
    if (!member || !member->LobbyPlayerLink()) continue;
    const Ptr<common::LobbyPlayerStatusInfo>& status = member->LobbyPlayerLink()->statusInfo;
    if (status && status->adapterId == m_adapterId && test(status->adapterStatus)) ++count;
  }
  return count;
}

bool AcLobbyAdapter::IsVisibleJoinEffect() const {
  return CountMembers([](LobbyAdapterStatus status) {
           return status == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN;
         }) > 0;
}

bool AcLobbyAdapter::IsExistReservePlayer() const {
  return CountMembers([](LobbyAdapterStatus status) {
           return status == LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_RESERVE;
         }) > 0;
}

int AcLobbyAdapter::GetEnteringPlayerNumber() const {
  return CountMembers([](LobbyAdapterStatus status) {
    return status != LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_NONE;
  });
}

// Gives nullptr for an id that no listed adapter has, so callers must check. If two share an id,
// the one that started first is returned.
AcLobbyAdapter* AcLobbyAdapterManager::GetFromId(int adapterId) const {
  for (const Ref<AcLobbyAdapter>& adapter : m_adapters) {
    if (adapter && adapter->AdapterId() == adapterId) return adapter.Get();
  }
  return nullptr;
}

}  // namespace varnex
