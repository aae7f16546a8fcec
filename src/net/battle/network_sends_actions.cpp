/*
 * Turns battle events into MltAction messages. A function here fills just the fields its action
 * uses, makes wire records of targets and vectors, and passes the result to SendAction, which
 * stamps the action id and hands it to SendMltAction. What subId and the numbered parameters hold
 * depends on the action, so a receiver has to look at actionId before the rest. Nothing is kept
 * between calls.
 */
#include "net/battle/network_sends.h"
#include "net/battle/network_utility.h"
#include "protocol/battle/action.h"

namespace varnex::AcNetworkController {

namespace {

using AcNetworkUtility::CreateTargetId;
using battle::ACTION_ID;

Ptr<structure::Position> At(Vec3 position) {
  return AcNetworkUtility::ConvertVectorToPosition(position);
}

// Stamps the id last, so an actionId set by a caller would be overwritten. The braces at the call
// sites name fields of MltAction: C++ accepts them only in the order of their declaration, and a
// field that is not named keeps its default.
void SendAction(int userId, ACTION_ID actionId, battle::MltAction action) {
  action.actionId = ToWire(actionId);
  SendMltAction(action, userId);
}

}  // namespace

void SendActionBeginAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                           Vec3 from, Vec3 to, int userId) {
  SendAction(userId, ACTION_ID::BEGIN_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .subId = targetGenerateCount,
              .from = At(from),
              .to = At(to)});
}

// Unlike BEGIN_ATTACK this carries no generate count; subId keeps its default.
void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId) {
  SendAction(userId, ACTION_ID::END_ATTACK,
             {.id = CreateTargetId(targetType, targetId), .from = At(from), .to = At(to)});
}

// The dash count travels as a float, which holds whole numbers exactly up to 16,777,216: 3 arrives
// as 3, but 16,777,217 would arrive as 16,777,216.
void SendActionDashAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                          int dashAttackCount, Vec3 from, Vec3 to, int userId) {
  SendAction(userId, ACTION_ID::DASH_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .subId = targetGenerateCount,
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(dashAttackCount)});
}

// Same layout as DASH_ATTACK; only the action id tells the two apart.
void SendActionSpecialDashAttack(battle::TARGET_TYPE targetType, int targetId,
                                 int targetGenerateCount, int dashAttackCount, Vec3 from, Vec3 to,
                                 int userId) {
  SendAction(userId, ACTION_ID::SPECIAL_DASH_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .subId = targetGenerateCount,
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(dashAttackCount)});
}

// The attribute flags go out as a float and ConvertParamToAttribute turns them back: the wire
// value 5 leaves as 5.0 and is read as 5.
void SendActionForceAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                           Vec3 from, Vec3 to, int userId, float power,
                           battle::ATK_ATTR attribute) {
  SendAction(userId, ACTION_ID::FORCE_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .subId = targetGenerateCount,
              .from = At(from),
              .to = At(to),
              .actionParam1 = power,
              .actionParam2 = static_cast<float>(ToWire(attribute))});
}

// subId is the slot here, not a generate count. The sequence number and the skill count become
// floats, with the same limit as the dash count.
void SendActionSkillAttack(int slot, battle::TARGET_TYPE targetType, int targetId, Vec3 from,
                           Vec3 to, int userId, int skillSeqNo, float syncParam, int skillCount) {
  SendAction(userId, ACTION_ID::SKILL_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .subId = slot,
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(skillSeqNo),
              .actionParam2 = syncParam,
              .actionParam3 = static_cast<float>(skillCount)});
}

// Keeps the sequence number and syncParam in the same parameters as SKILL_ATTACK, but sends
// neither slot nor skill count.
void SendActionSpecialAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                             int userId, int skillSeqNo, float syncParam) {
  SendAction(userId, ACTION_ID::SPECIAL_ATTACK,
             {.id = CreateTargetId(targetType, targetId),
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(skillSeqNo),
              .actionParam2 = syncParam});
}

// The to field holds a direction here, not a place. It is copied without scaling, so (0, 0, 1) is
// sent as it stands and must not be read as a point on the map.
void SendActionDashBegin(int userId, Vec3 from, Vec3 direction) {
  SendAction(userId, ACTION_ID::DASH_BEGIN, {.from = At(from), .to = At(direction)});
}

// This and the next five sends fill no field but the action id; the user id travels beside the
// message, as an argument of SendMltAction.
void SendActionMidDamage(int userId) { SendAction(userId, ACTION_ID::MID_DAMAGE, {}); }

void SendActionLargeDamage(int userId) { SendAction(userId, ACTION_ID::LARGE_DAMAGE, {}); }

void SendActionDashDamage(int userId) { SendAction(userId, ACTION_ID::DASH_DAMAGE, {}); }

void SendActionBackStep(int userId) { SendAction(userId, ACTION_ID::BACK_STEP, {}); }

void SendActionRespawn(int userId) { SendAction(userId, ACTION_ID::RESPAWN, {}); }

void SendActionTaunt(int userId) { SendAction(userId, ACTION_ID::TAUNT, {}); }

void SendActionEquipCard(int slot, int userId) {
  SendAction(userId, ACTION_ID::EQUIP_CARD, {.subId = slot});
}

// The count uses the integer parameter, so it needs no cast and is not rounded as the float
// parameters may be.
void SendActionCapturingLand(int landId, int userId, int guardingCount) {
  SendAction(userId, ACTION_ID::CAPTURE_LAND, {.subId = landId, .iActionParam1 = guardingCount});
}

// The elapsed time takes actionParam1, so the sequence number is in actionParam2, not in
// actionParam1 as for SKILL_ATTACK and SPECIAL_ATTACK.
void SendActionEndHeroAction(Vec3 from, Vec3 to, float totalElapsedTime, int userId,
                             int skillSeqNo) {
  SendAction(userId, ACTION_ID::END_HERO_ACTION,
             {.from = At(from),
              .to = At(to),
              .actionParam1 = totalElapsedTime,
              .actionParam2 = static_cast<float>(skillSeqNo)});
}

void SendActionSendTeleportAttackTargetSync(int userId, int skillNumber, int targetId,
                                            battle::TARGET_TYPE targetType, int targetCount) {
  SendAction(userId, ACTION_ID::TELEPORT_ATTACK_ACTION_TARGET,
             {.id = CreateTargetId(targetType, targetId),
              .subId = skillNumber,
              .iActionParam1 = targetCount});
}

void SendActionSyncDavazoroHSTarget(int userId, int targetId, battle::TARGET_TYPE targetType) {
  SendAction(userId, ACTION_ID::DAVAZORO_TARGET, {.id = CreateTargetId(targetType, targetId)});
}

// The start, the cancel and the long form of the complete share one layout, that of
// SPECIAL_ATTACK. A change to one has to be made in all three if they are to be read alike.
void SendActionSpecialFelmiraAirDropGetStart(battle::TARGET_TYPE targetType, int targetId,
                                             Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                             float syncParam) {
  SendAction(userId, ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_START,
             {.id = CreateTargetId(targetType, targetId),
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(skillSeqNo),
              .actionParam2 = syncParam});
}

void SendActionSpecialFelmiraAirDropGetCancel(battle::TARGET_TYPE targetType, int targetId,
                                              Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                              float syncParam) {
  SendAction(userId, ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_CANCEL,
             {.id = CreateTargetId(targetType, targetId),
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(skillSeqNo),
              .actionParam2 = syncParam});
}

void SendActionSpecialFelmiraAirDropGetComplete(battle::TARGET_TYPE targetType, int targetId,
                                                Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                                float syncParam) {
  SendAction(userId, ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_COMPLETE,
             {.id = CreateTargetId(targetType, targetId),
              .from = At(from),
              .to = At(to),
              .actionParam1 = static_cast<float>(skillSeqNo),
              .actionParam2 = syncParam});
}

// Uses the same action id as the longer overload but sets no target, position or parameter, so a
// receiver of this id has to cope with both forms.
void SendActionSpecialFelmiraAirDropGetComplete(int userId) {
  SendAction(userId, ACTION_ID::SPECIAL_FELMIRA_AIRDROP_GET_BZ_COMPLETE, {});
}

void SendActionSkillRangeDestroyByGroundLost(int objectId, int userId) {
  SendAction(userId, ACTION_ID::SKILL_RANGE_DESTROYBYGROUNDLOST, {.subId = objectId});
}

// Fills the Target record directly: targetObjectId takes the place where CreateTargetId puts the
// type. With objectId 7 and targetObjectId 12 the record reads type 12, id 7, so its type is not a
// TARGET_TYPE and IsHeroTarget has no meaning for it.
void SendActionObjectActivate(int userId, int skillId, int objectId, int targetObjectId) {
  SendAction(userId, ACTION_ID::OBJECT_ACTIVATE,
             {.id = MakePtr<structure::Target>(targetObjectId, objectId), .subId = skillId});
}

void SendActionObjectDeactivate(int userId, int skillId, int objectId, int targetObjectId) {
  SendAction(userId, ACTION_ID::OBJECT_DEACTIVATE,
             {.id = MakePtr<structure::Target>(targetObjectId, objectId), .subId = skillId});
}

// The attribute goes into the integer parameter, while FORCE_ATTACK sends its own as a float in
// actionParam2; ConvertParamToAttribute belongs to that float form.
void SendActionSendSkillSync(int userId, int skillNumber, Vec3 from, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType) {
  SendAction(userId, ACTION_ID::HERO_ACTION_SEND_SKILL,
             {.id = CreateTargetId(targetType, targetId),
              .subId = skillNumber,
              .from = At(from),
              .to = At(to),
              .actionParam1 = attackRate,
              .iActionParam1 = attribute});
}

void SendActionSkillRangeExec(int objectId, int userId) {
  SendAction(userId, ACTION_ID::SKILL_RANGE_EXEC, {.subId = objectId});
}

// Goes out as GRAWTH_RANGE_BUFFDEBUFF_AREA, which the function's name does not show; look for that
// id on the receiving side.
void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType) {
  SendAction(userId, ACTION_ID::GRAWTH_RANGE_BUFFDEBUFF_AREA,
             {.id = CreateTargetId(targetType, targetId),
              .subId = skillNumber,
              .actionParam1 = skillScaleRate,
              .iActionParam1 = syncCounter});
}

// The speed is split over the float parameters in the order x, y, z, since from and to already
// take both position fields.
void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed) {
  SendAction(userId, ACTION_ID::DASH_SKILLJUMP,
             {.from = At(from),
              .to = At(to),
              .actionParam1 = speed.x,
              .actionParam2 = speed.y,
              .actionParam3 = speed.z});
}

}  // namespace varnex::AcNetworkController
