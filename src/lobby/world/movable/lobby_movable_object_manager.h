#pragma once

#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex {

class AcLobbyMovableObject;

// The lounge's movable objects: their registry, their making from templates, and the states that
// the room's host sends of them.
class AcLobbyMovableObjectManager final : public Singleton<AcLobbyMovableObjectManager> {
 public:
  enum class ELobbyMovableObject { Ball = 0 };

  struct MovableObjectLink {
    static void Describe(Schema<MovableObjectLink>& schema);

    int type = static_cast<int>(ELobbyMovableObject::Ball);
    Ref<AcLobbyMovableObject> templateObject;
  };

  static void Describe(Schema<AcLobbyMovableObjectManager>& schema);

  // False when it is listed already.
  bool AddObject(AcLobbyMovableObject& object);
  void RePopObject(int id);
  AcLobbyMovableObject* CreateObject(ELobbyMovableObject type, const Vec3& position);
  // Null for a kind without a template. The copy is listed, shown and given the id.
  AcLobbyMovableObject* CreateObject(ELobbyMovableObject type, const Vec3& position, int id);
  void RemoveObject(int id);
  // Only the host's states, which list every object, make or remove objects; a member's report of
  // the one it bumped only moves that one.
  void SyncObj(const lobbybattle::UdpMltSyncMovableObject& message, bool isFromHost);
  AcLobbyMovableObject* GetMovableObject(int id) const;
  const std::vector<Ref<AcLobbyMovableObject>>& GetMovableObjects() const {
    return m_movableObjList;
  }

  void OnStart() override;

 private:
  Routine StateStart();

  std::vector<MovableObjectLink> m_templateLink;
  std::vector<Ref<AcLobbyMovableObject>> m_movableObjList;
};

}  // namespace varnex
