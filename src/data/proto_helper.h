#pragma once

#include "net/battle/network_utility.h"
#include "protocol/record.h"

// Positions and rotations between wire records and the engine. An absent record reads as zero.
namespace varnex {

namespace Position_Extensions {
inline Vec3 ToVector3(const Ptr<structure::Position>& position) {
  return AcNetworkUtility::ConvertPositionToVector(position);
}
}  // namespace Position_Extensions

// Despite the name, this drops w.
namespace Rotation_Extensions {
inline Vec3 ToVector4(const Ptr<structure::Rotation>& rotation) {
  return Vec3(AcNetworkUtility::ConvertRotationToVector(rotation));
}
}  // namespace Rotation_Extensions

namespace Vector3_Extensions {
inline constexpr auto& ToPosition = AcNetworkUtility::ConvertVectorToPosition;
}  // namespace Vector3_Extensions

namespace Vector4_Extensions {
inline constexpr auto& ToRotation = AcNetworkUtility::ConvertVectorToRotation;
}  // namespace Vector4_Extensions

namespace AcProtoHelper {
inline Vec3 ToEngineStructure(const Ptr<structure::Position>& position) {
  return Position_Extensions::ToVector3(position);
}
inline Quat ToEngineStructure(const Ptr<structure::Rotation>& rotation) {
  const Vec4 parts = AcNetworkUtility::ConvertRotationToVector(rotation);
  return {parts.w, parts.x, parts.y, parts.z};
}
inline Ptr<structure::Position> ToProto(Vec3 position) {
  return Vector3_Extensions::ToPosition(position);
}
inline Ptr<structure::Rotation> ToProto(const Quat& rotation) {
  return Vector4_Extensions::ToRotation({rotation.x, rotation.y, rotation.z, rotation.w});
}

// A record for the debugger: a line for each value, indented by depth, with secrets masked.
std::string DumpAsString(const wire::RecordType& type, const void* record, int depth);
template <wire::Record T>
std::string DumpAsString(const T& record, int depth = 0) {
  return DumpAsString(T::kWireType, &record, depth);
}
}  // namespace AcProtoHelper

}  // namespace varnex
