/*
 * Keeps the list of movable objects in step with the states that arrive from the network. Objects
 * enter the list either by registering themselves when they start or through CreateObject, which
 * copies a template. SyncObj compares a message with the list by id, removes and creates objects
 * when the host sent it, and passes each state to its object's SetInfo. Objects that registered
 * themselves are hidden at first, and are shown by StateStart on the host and by SyncObj
 * elsewhere.
 */
#include "lobby/world/movable/lobby_movable_object_manager.h"

#include "engine/scene/schema.h"
#include "lobby/world/movable/lobby_movable_object.h"
#include "lobby/world/root/lobby_main.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_udp_actions.h"
#include "protocol/common/movable_object.h"
#include "protocol/lobbybattle/sync.h"

namespace varnex {

void AcLobbyMovableObjectManager::MovableObjectLink::Describe(Schema<MovableObjectLink>& schema) {
  schema.VARNEX_FIELD(type);
  // The key is written out because template is a reserved word in C++ and cannot be the member's
  // name.
  schema.Field("template", &MovableObjectLink::templateObject);
}

void AcLobbyMovableObjectManager::Describe(Schema<AcLobbyMovableObjectManager>& schema) {
  schema.VARNEX_FIELD(m_templateLink);
}

VARNEX_COMPONENT(AcLobbyMovableObjectManager);

bool AcLobbyMovableObjectManager::AddObject(AcLobbyMovableObject& object) {
  // Compares the objects themselves and not their ids, since objects that have just woken may
  // share id 1.
  if (std::ranges::find(m_movableObjList, &object) != m_movableObjList.end()) return false;
  m_movableObjList.emplace_back(object);
  return true;
}

void AcLobbyMovableObjectManager::RePopObject(int id) {
  if (AcLobbyMovableObject* object = GetMovableObject(id)) object->RePop();
}

AcLobbyMovableObject* AcLobbyMovableObjectManager::CreateObject(ELobbyMovableObject type,
                                                                const Vec3& position) {
  // Takes one more than the highest id in use, and 1 for an empty list. With ids 1, 2 and 5 the
  // new one is 6; gaps are not filled.
  int id = 1;
  for (const Ref<AcLobbyMovableObject>& object : m_movableObjList) {
    if (object) id = std::max(id, object->Id() + 1);
  }
  return CreateObject(type, position, id);
}

AcLobbyMovableObject* AcLobbyMovableObjectManager::CreateObject(ELobbyMovableObject type,
                                                                const Vec3& position, int id) {
  const auto link =
      std::ranges::find(m_templateLink, static_cast<int>(type), &MovableObjectLink::type);
  if (link == m_templateLink.end() || !link->templateObject) return nullptr;
  SceneObject& copy = Instantiate(link->templateObject->Object(), position, kNoRotation);
  copy.SetActive(true);
  auto& object = copy.RequireComponent<AcLobbyMovableObject>();
  // Both ids must be equal: Id() is what the look-ups here compare, while the sync id is what
  // GetInfo sends.
  object.Init(id);
  object.SetSyncId(id);
  AddObject(object);
  return &object;
}

void AcLobbyMovableObjectManager::RemoveObject(int id) {
  for (auto object = m_movableObjList.rbegin(); object != m_movableObjList.rend(); ++object) {
    if (*object && (*object)->Id() == id) Destroy(&(*object)->Object());
  }
  // Drops the entries of the destroyed objects along with references that have become empty. The
  // null test must come first, as the id is read through the reference.
  std::erase_if(m_movableObjList, [id](const Ref<AcLobbyMovableObject>& object) {
    return !object || object->Id() == id;
  });
}

void AcLobbyMovableObjectManager::SyncObj(const lobbybattle::UdpMltSyncMovableObject& message,
                                          bool isFromHost) {
  if (isFromHost) {
    // The ids are collected first because RemoveObject erases from the list being walked. With
    // objects 1, 2 and 3 and a host message listing 1 and 3, object 2 goes. An empty host message
    // removes them all.
    std::vector<int> gone;
    for (const Ref<AcLobbyMovableObject>& object : m_movableObjList) {
      const bool isListed = object && std::ranges::any_of(message.infoList, [&](const auto& info) {
                              return info && info->id == object->Id();
                            });
      if (object && !isListed) gone.push_back(object->Id());
    }
    for (const int id : gone) RemoveObject(id);
  }
  for (const Ptr<common::MovableObjectInfo>& info : message.infoList) {
    if (!info) continue;
    AcLobbyMovableObject* object = GetMovableObject(info->id);
    // An unknown id in a member's report is skipped below, and so is a host's object whose type
    // has no template.
    if (!object && isFromHost) {
      object = CreateObject(static_cast<ELobbyMovableObject>(info->type),
                            LobbyUdpAction::ConvertPositionToVector(info->position), info->id);
    }
    if (!object) continue;
    if (!object->Object().IsActiveSelf()) object->Object().SetActive(true);
    object->SetInfo(*info);
  }
}

AcLobbyMovableObject* AcLobbyMovableObjectManager::GetMovableObject(int id) const {
  // The first match wins and empty references are passed over. Null means that no listed object
  // has the id.
  for (const Ref<AcLobbyMovableObject>& object : m_movableObjList) {
    if (object && object->Id() == id) return object;
  }
  return nullptr;
}

void AcLobbyMovableObjectManager::OnStart() { StartRoutine(StateStart()); }

// The host shows the objects once the lounge runs; the others wait for its states.
Routine AcLobbyMovableObjectManager::StateStart() {
  co_await Until(
      [] { return AcLobbyMain::IsValid() && AcLobbyMain::Instance()->IsReadyLobbySystem; });
  // The role is read after the wait, when the lobby system is ready, and only this once.
  if (!AcLobbyNetworkController::IsHostUser()) co_return;
  for (const Ref<AcLobbyMovableObject>& object : m_movableObjList) {
    if (object) object->Object().SetActive(true);
  }
}

}  // namespace varnex
