/*
 * Copies vectors, rotations and targets into new wire records and reads them back, with a fallback
 * for an absent record.
 */
#include "net/battle/network_utility.h"

#include "protocol/structure/geometry.h"

namespace varnex::AcNetworkUtility {

Vec3 ConvertPositionToVector(const Ptr<structure::Position>& position) {
  return position ? Vec3(position->x, position->y, position->z) : kZero;
}

// An absent rotation gives four zeros, which is not the identity rotation.
Vec4 ConvertRotationToVector(const Ptr<structure::Rotation>& rotation) {
  return rotation ? Vec4(rotation->x, rotation->y, rotation->z, rotation->w) : Vec4(0);
}

Ptr<structure::Position> ConvertVectorToPosition(Vec3 vector) {
  return MakePtr<structure::Position>(vector.x, vector.y, vector.z);
}

Ptr<structure::Rotation> ConvertVectorToRotation(Vec4 vector) {
  return MakePtr<structure::Rotation>(vector.x, vector.y, vector.z, vector.w);
}

Ptr<structure::Target> CreateTargetId(battle::TARGET_TYPE type, int id) {
  return MakePtr<structure::Target>(ToWire(type), id);
}

bool IsHeroTarget(const Ptr<structure::Target>& target) {
  return target && target->type == ToWire(battle::TARGET_TYPE::PLAYER);
}

battle::ATK_ATTR ConvertParamToAttribute(float actionParam) {
  // Compared as double because float cannot hold INT32_MAX: as floats, 2147483648 would equal the
  // rounded limit and pass. NaN fails both comparisons and gives NONE.
  const double value = actionParam;
  const bool fits = value >= INT32_MIN && value <= INT32_MAX;
  return fits ? static_cast<battle::ATK_ATTR>(ToInt(value)) : battle::ATK_ATTR::NONE;
}

}  // namespace varnex::AcNetworkUtility
