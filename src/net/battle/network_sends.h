#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

// Sending battle messages; all of these do nothing while the transport is not in a room. `userId`
// is the hero spoken for: the own one (also as 0), or on the host any that its AI drives.
namespace varnex::AcNetworkController {

// To the whole room, guaranteed.

void SendMltAction(const battle::MltAction& message, int userId);
void SendMltCaptureLand(const battle::MltCaptureLand& message);
void SendMltLandAction(const battle::MltLandAction& message);
// `attackerHeroId` is 0 when the attacker is no player.
void SendActionDead(const Ptr<battle::MltDamage>& lastDamage, int userId,
                    const Ptr<structure::BattleEventHeader>& battleEventHeader, int attackerHeroId);
// Heroes are named by their object ids.
void SendCaptureLand(int landId, int capturingHeroId, const std::vector<int>& heroIdsInArea);

// To the whole room, once.

void SendMltPos(const battle::MltPos& message, int userId);
void SendMltDamage(const battle::MltDamage& message, int userId);
void SendMltDamageList(const battle::MltDamageList& message, int userId);
void SendMltSyncPlayer(const battle::MltSyncPlayer& message, int userId);
void SendMltSyncHero(const battle::MltSyncHero& message, int userId);
void SendMltSyncHeroBuff(const battle::MltSyncHeroBuff& message, int userId);
void SendMltSyncSkillObject(const battle::MltSyncSkillObject& message, int userId);
void SendMltCreateSkillObject(const battle::MltCreateSkillObject& message, int userId);
void SendMltPosSkillRangeObject(const battle::MltPosSkillRangeObject& message, int userId);
// The own player's score, and one entry for each hero that this device's AI drives. The final
// scores, once the game has ended here, are guaranteed.
void SendMltBattleScoreSync(const Ptr<common::BattleScore>& ownScore,
                            const std::vector<Ptr<structure::BattleScoreInfo>>& cpuScores,
                            bool isFinal = false);
// Empty text sends nothing.
void SendChat(const std::string& text, int userId = 0, const std::string& extraMessage = "");
void SendMltSyncLand(const battle::MltSyncLand& message);
void SendPshGameReady(const battle::PshGameReady& message);
void SendPshGameTeamAppearance(const battle::PshGameTeamAppearance& message);
void SendPshGameCountdown(const battle::PshGameCountdown& message);
void SendPshGameStart(const battle::PshGameStart& message);
void SendPshSyncGame(const battle::PshSyncGame& message);
void SendPshGameEnd(const battle::PshGameEnd& message);
void SendPshRequestSyncHero(const battle::PshRequestSyncHero& message);

// To the room's host, once.

void SendReqGameRule(const battle::ReqGameRule& message);
void SendReqReceivedGameEnd(const battle::ReqReceivedGameEnd& message);
void SendReqPlayerReturn(const battle::ReqPlayerReturn& message);
void SendReqChangeHostComplete(const battle::ReqChangeHostComplete& message);
// First raises the own packet counters to that user's.
void SendReqAltPlayer(int userId);

// To one peer, once.

void SendResGameRule(const battle::ResGameRule& message, int clientId);
void SendResPlayerReturn(int userId);

// Each of these builds one battle::MltAction.

void SendActionBeginAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                           Vec3 from, Vec3 to, int userId);
void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId);
void SendActionDashAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                          int dashAttackCount, Vec3 from, Vec3 to, int userId);
void SendActionSpecialDashAttack(battle::TARGET_TYPE targetType, int targetId,
                                 int targetGenerateCount, int dashAttackCount, Vec3 from, Vec3 to,
                                 int userId);
// The flags travel in a float; AcNetworkUtility::ConvertParamToAttribute reads them back.
void SendActionForceAttack(battle::TARGET_TYPE targetType, int targetId, int targetGenerateCount,
                           Vec3 from, Vec3 to, int userId, float power, battle::ATK_ATTR attribute);
void SendActionSkillAttack(int slot, battle::TARGET_TYPE targetType, int targetId, Vec3 from,
                           Vec3 to, int userId, int skillSeqNo, float syncParam, int skillCount);
void SendActionSpecialAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                             int userId, int skillSeqNo, float syncParam);
void SendActionDashBegin(int userId, Vec3 from, Vec3 direction);
void SendActionMidDamage(int userId);
void SendActionLargeDamage(int userId);
void SendActionDashDamage(int userId);
void SendActionBackStep(int userId);
void SendActionRespawn(int userId);
void SendActionTaunt(int userId);
void SendActionEquipCard(int slot, int userId);
void SendActionCapturingLand(int landId, int userId, int guardingCount);
void SendActionEndHeroAction(Vec3 from, Vec3 to, float totalElapsedTime, int userId,
                             int skillSeqNo);
void SendActionSendTeleportAttackTargetSync(int userId, int skillNumber, int targetId,
                                            battle::TARGET_TYPE targetType, int targetCount);
void SendActionSyncDavazoroHSTarget(int userId, int targetId, battle::TARGET_TYPE targetType);
void SendActionSpecialFelmiraAirDropGetStart(battle::TARGET_TYPE targetType, int targetId,
                                             Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                             float syncParam);
void SendActionSpecialFelmiraAirDropGetCancel(battle::TARGET_TYPE targetType, int targetId,
                                              Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                              float syncParam);
void SendActionSpecialFelmiraAirDropGetComplete(battle::TARGET_TYPE targetType, int targetId,
                                                Vec3 from, Vec3 to, int userId, int skillSeqNo,
                                                float syncParam);
void SendActionSpecialFelmiraAirDropGetComplete(int userId);
void SendActionSkillRangeDestroyByGroundLost(int objectId, int userId);
// The action's target holds the object as its id and the other object as its type.
void SendActionObjectActivate(int userId, int skillId, int objectId, int targetObjectId);
void SendActionObjectDeactivate(int userId, int skillId, int objectId, int targetObjectId);

// Code that also runs in the lobby sends these four through AcNetworkControllerHub.

void SendActionSendSkillSync(int userId, int skillNumber, Vec3 from, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType);
void SendActionSkillRangeExec(int objectId, int userId);
void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType);
void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed);

}  // namespace varnex::AcNetworkController
