/*
 * Answers questions about the kind of battle, its rules and the account's follow limit, and plays
 * a hero's line with matching mouth movement. The answers are read afresh from shared state on
 * each call, and nothing is kept here.
 */
#include "battle/rules/queries/game_queries.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "data/observable_user_data.h"
#include "masterdata/records/rows/sound_rows.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/message/highlight.h"

namespace varnex::AcGameUtility {

// Judges by the room's battle type, whereas GetCustomRule asks the battle controller. No status or
// no room counts as not custom.
bool IsCustomBattle() {
  if (!AcGameStatus::IsValid()) return false;
  const auto& room = AcGameStatus::Instance()->battleRoom;
  return room && room->battleType == common::BattleType::BATTLE_TYPE_CUSTOM;
}

bool IsReplayOrSpectateBattle() { return AcBattleController::IsReplayOrSpectate(); }

Ptr<const CustomRule> GetCustomRule() {
  if (!AcGameStatus::IsValid()) return nullptr;
  const AcGameStatus& status = *AcGameStatus::Instance();
  if (AcBattleController::IsCustomBattle()) return status.customRule;
  if (AcBattleController::IsEventBattle()) return status.eventRule;
  return AcBattleController::IsCompeBattle() ? status.compeRule : nullptr;
}

int GetFollowLimit(int followerCount) {
  const auto& highlight = Main::CacheData::ObservableUserData::Highlight();
  // The account's own maximum, once loaded, replaces the caller's count.
  return AcMasterDataAll::GetMaxFollowNum(highlight ? highlight->maxFollowerNum : followerCount);
}

void PlayHeroVoiceRipSync(const Ptr<const SoundVoiceRow>& voiceRecord, Vec3 position,
                          AcHeroFaceTextureController* faceController) {
  // Returning before both calls keeps the mouth from moving without a sound.
  if (!voiceRecord || voiceRecord->file.empty()) return;
  AcAudioManager::PlayVoice3D(voiceRecord->file, position);
  if (faceController) faceController->PlayLipSync(voiceRecord, 0, 0);
}

}  // namespace varnex::AcGameUtility
