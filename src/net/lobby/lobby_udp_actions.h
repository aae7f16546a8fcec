/*
 * Declares how plain values of a lobby hero become wire records: converters for positions and
 * targets, and one overload set that builds the action itself. The overload is picked by the
 * number, order and types of the arguments alone, so the type of a literal can decide which field
 * is filled. The action records come back by value.
 */
#pragma once

#include "engine/base/math.h"
#include "protocol/battle_enums.h"
#include "protocol/common/geometry.h"
#include "protocol/lobbybattle/sync.h"

// Builders of the lobby-room's wire records from the values of a lobby hero. Each sets exactly
// the fields that its arguments name; the rest keep their defaults and are not written.
namespace varnex::LobbyUdpAction {

using ActionId = battle::ACTION_ID;
using TargetType = battle::TARGET_TYPE;

// The two conversions are not exact opposites: an absent position reads as the zero vector, and
// can then no longer be told from one at the origin.
Ptr<common::Position> ConvertVectorToPosition(const Vec3& vector);
// The zero vector for an absent position.
Vec3 ConvertPositionToVector(const Ptr<common::Position>& position);
Ptr<common::Target> CreateTargetId(TargetType type, int id);

lobbybattle::UdpAction CreateUdpAction(ActionId actionId);
// An int here is the sub id and a float is param1: 1 picks this overload and 1.0f the one with a
// lone param1. A double such as 1.0 fits both equally well and does not compile.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, int param1, int param2);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int targetId, TargetType targetType);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1,
                                       float param2);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, Vec3 from, Vec3 to, float param1,
                                       float param2, float param3);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1, float param2);
// Needs real floats: with 1, 2, 0.5f neither this overload nor the one of three ints is better for
// every argument, and the call is ambiguous.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, float param1, float param2, float param3);
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to);
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1);
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1, float param2);
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       Vec3 from, Vec3 to, float param1, float param2,
                                       float param3);
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       int subId, Vec3 from, Vec3 to);
// In this target-first form a sub id goes with all three params or with none.
lobbybattle::UdpAction CreateUdpAction(TargetType targetType, int targetId, ActionId actionId,
                                       int subId, Vec3 from, Vec3 to, float param1, float param2,
                                       float param3);
// param1 is a float and iParam1 an int, and each converts to the other, so swapped values still
// compile.
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, Vec3 from, Vec3 to,
                                       float param1, int iParam1, int targetId,
                                       TargetType targetType);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, float param1, int iParam1,
                                       int targetId, TargetType targetType);
lobbybattle::UdpAction CreateUdpAction(ActionId actionId, int subId, Vec3 from, Vec3 to,
                                       float param1, float param2, float param3, int targetId,
                                       TargetType targetType);

}  // namespace varnex::LobbyUdpAction
