#pragma once

#include "core/singleton.h"
#include "engine/scene/component.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

class AcStageLand;
class Collider;

// A battle gate of the lounge, where members gather to leave together for a battle or a lounge
// of their own: an outer zone to wait in and an inner spot where one member takes the gate. Its
// pad keys in while a member holds it, and a barrier stands while members have joined its room.
class AcLobbyAdapter final : public Component {
 public:
  static void Describe(Schema<AcLobbyAdapter>& schema);

  int AdapterId() const { return m_adapterId; }
  common::LobbyAdapterStatus GetLobbyAdapterStatusFromCollided(const Collider& collider) const;
  bool IsCollidedReserve(const Collider& collider) const;
  bool IsCollidedEntrant(const Collider& collider) const;

  void OnReserveHost();
  void OnLeaveAllPlayer();
  void OnJoin();
  bool IsVisibleJoinEffect() const;
  bool IsExistReservePlayer() const;
  int GetEnteringPlayerNumber() const;
  bool IsReserve() const { return isReserve; }
  SceneObject* JoinEffect() const { return joinEffect; }

  void OnStart() override;

 private:
  void OnUpdatePlayerStatuses();
  void SetPadHeld(bool isHeld);
  template <class Test>
  int CountMembers(Test test) const;

  int m_adapterId = 0;
  Ref<AcStageLand> m_stageLand;
  Ref<Collider> entrantCollider;
  Ref<Collider> reserveCollider;
  bool isReserve = false;
  Ref<SceneObject> joinEffect;
};

// The gates of the lounge's stage.
class AcLobbyAdapterManager final : public Singleton<AcLobbyAdapterManager> {
 public:
  static void Describe(Schema<AcLobbyAdapterManager>& schema) {}

  std::vector<Ref<AcLobbyAdapter>>& Adapters() { return m_adapters; }
  // The first registered gate with that id.
  AcLobbyAdapter* GetFromId(int adapterId) const;

 private:
  std::vector<Ref<AcLobbyAdapter>> m_adapters;
};

}  // namespace varnex
