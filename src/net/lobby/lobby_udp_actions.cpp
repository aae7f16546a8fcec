/*
 * Builds UdpAction messages out of plain arguments. Local helpers each fill one group of fields:
 * the action id, the target, the two positions or the three float parameters. The CreateUdpAction
 * overloads combine them, the longer ones often by extending the result of a shorter one. A field
 * that no argument reaches keeps the message's default. The types and order of the arguments alone
 * decide which fields are filled, so changing an int to a float at a call can silently choose
 * another overload.
 */
#include "net/lobby/lobby_udp_actions.h"

namespace varnex::LobbyUdpAction {
namespace {

lobbybattle::UdpAction Of(ActionId actionId) { return {.actionId = static_cast<int>(actionId)}; }

// Works on the caller's message and returns a reference to it, so a caller's `return Move(...)`
// copies the message out before its local one goes away.
lobbybattle::UdpAction& Move(lobbybattle::UdpAction& action, Vec3 from, Vec3 to) {
  action.from = ConvertVectorToPosition(from);
  action.to = ConvertVectorToPosition(to);
  return action;
}

// Writes all three parameters, so those left out become 0: Params(action, 5) gives 5, 0, 0 even if
// the others were set before.
lobbybattle::UdpAction& Params(lobbybattle::UdpAction& action, float param1, float param2 = 0,
                               float param3 = 0) {
  action.actionParam1 = param1;
  action.actionParam2 = param2;
  action.actionParam3 = param3;
  return action;
}

lobbybattle::UdpAction Aimed(TargetType targetType, int targetId, ActionId actionId) {
  lobbybattle::UdpAction action = Of(actionId);
  action.id = CreateTargetId(targetType, targetId);
  return action;
}

}  // namespace

Ptr<common::Position> ConvertVectorToPosition(const Vec3& vector) {
  return MakePtr<common::Position>(common::Position{.x = vector.x, .y = vector.y, .z = vector.z});
}

Vec3 ConvertPositionToVector(const Ptr<common::Position>& position) {
  // A null position reads as the origin, so a message without one cannot be told from one at (0,
  // 0, 0).
  return position ? Vec3(position->x, position->y, position->z) : Vec3(0);
}

Ptr<common::Target> CreateTargetId(TargetType type, int id) {
  return MakePtr<common::Target>(common::Target{.type = static_cast<int>(type), .id = id});
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId) { return Of(actionId); }

// An int sets subId, whereas a float chooses the overload that sets actionParam1: 3 gives subId 3,
// and 3.0f gives actionParam1 3. A double such as 3.0 converts equally well to both, so the call
// does not compile.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId) {
  lobbybattle::UdpAction action = Of(actionId);
  action.subId = subId;
  return action;
}

// Three ints land in subId, iActionParam1 and iActionParam2, while three floats choose the
// overload for actionParam1 to actionParam3. A mixture such as 1, 2.0f, 3.0f is ambiguous.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, int param1, int param2) {
  lobbybattle::UdpAction action = CreateUdpAction(actionId, subId);
  action.iActionParam1 = param1;
  action.iActionParam2 = param2;
  return action;
}

// The trailing TargetType makes the int a target's id here; subId keeps its default.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int targetId, TargetType targetType) {
  return Aimed(targetType, targetId, actionId);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to) {
  lobbybattle::UdpAction action = Of(actionId);
  return Move(action, from, to);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1) {
  lobbybattle::UdpAction action = CreateUdpAction(actionId, from, to);
  return Params(action, param1);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1,
                                       float param2) {
  lobbybattle::UdpAction action = CreateUdpAction(actionId, from, to);
  return Params(action, param1, param2);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1,
                                       float param2, float param3) {
  lobbybattle::UdpAction action = CreateUdpAction(actionId, from, to);
  return Params(action, param1, param2, param3);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1) {
  lobbybattle::UdpAction action = Of(actionId);
  return Params(action, param1);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1, float param2) {
  lobbybattle::UdpAction action = Of(actionId);
  return Params(action, param1, param2);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1, float param2,
                                       float param3) {
  lobbybattle::UdpAction action = Of(actionId);
  return Params(action, param1, param2, param3);
}

lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to) {
  lobbybattle::UdpAction action = Aimed(targetType, targetId, actionId);
  return Move(action, from, to);
}

lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, from, to);
  return Params(action, param1);
}

lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1, float param2) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, from, to);
  return Params(action, param1, param2);
}

lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1, float param2,
                                       float param3) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, from, to);
  return Params(action, param1, param2, param3);
}

lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       int subId, Vec3 from, Vec3 to) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, from, to);
  action.subId = subId;
  return action;
}

// Target id 8, subId 2 and parameters 0.5, 1, 0 pass through the shorter overloads: Aimed stores
// the 8 inside action.id, subId becomes 2, and Params adds the three floats last.
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       int subId, Vec3 from, Vec3 to, float param1, float param2,
                                       float param3) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, subId, from, to);
  return Params(action, param1, param2, param3);
}

lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, Vec3 from, Vec3 to,
                                       float param1, int iParam1, int targetId,
                                       TargetType targetType) {
  lobbybattle::UdpAction action = CreateUdpAction(targetType, targetId, actionId, subId, from, to);
  // Assigned directly rather than through Params, so actionParam2 and actionParam3 keep the
  // message's defaults. The float and the int parameter have separate fields and do not overwrite
  // each other.
  action.actionParam1 = param1;
  action.iActionParam1 = iParam1;
  return action;
}

// Takes no positions, so from and to keep their defaults; the rest is filled as in the overload
// above.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, float param1, int iParam1,
                                       int targetId, TargetType targetType) {
  lobbybattle::UdpAction action = Aimed(targetType, targetId, actionId);
  action.subId = subId;
  action.actionParam1 = param1;
  action.iActionParam1 = iParam1;
  return action;
}

// Gives the same message as the target-first overload with three floats. Only the argument order
// differs: the target comes last, its id before its type.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, Vec3 from, Vec3 to,
                                       float param1, float param2, float param3, int targetId,
                                       TargetType targetType) {
  return CreateUdpAction(targetType, targetId, actionId, subId, from, to, param1, param2, param3);
}

}  // namespace varnex::LobbyUdpAction
