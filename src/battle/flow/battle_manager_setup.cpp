// The steps that the starts of all battle modes share.

#include "app/audio/audio_manager.h"
#include "app/settings/config_menue_window.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/hud/panels/battle_gui_stage_and_song.h"
#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "battle/players/battle_param.h"
#include "battle/results/battle_gui_battle_watch_ar.h"
#include "battle/results/battle_gui_chat_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_music.h"
#include "battle/rules/battle_utility.h"
#include "engine/base/random.h"
#include "engine/reactive/observable.h"
#include "masterdata/hero/hero_variation_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"

namespace varnex {
namespace {

using BgmRecord = Ptr<const SoundBgmRow>;

// Used when the tunable interval is zero or below.
constexpr float kDefaultResendSeconds = 1;
// Used only when the time-out row is missing; a row that exists is taken as it stands.
constexpr float kDefaultSilenceSeconds = 10;

// A switch is on when its first figure is above zero by more than the smallest float.
bool IsOn(std::string_view key) { return TunableOf({key, 1}) > kSmallestFloat; }

// The limit and the interval of resending are figures 1 and 2 of the same row; the heartbeat time
// has a row of its own.
void TuneTransport() {
  AcNetworkController::SetPacketResendTimesLimit(
      ToInt(TunableOf({"PACKET_RESEND_TIMES_LIMIT", 1})));
  AcNetworkController::SetPacketResendInterval(TunableOf({"PACKET_RESEND_TIMES_LIMIT", 2}) >
                                                       kSmallestFloat
                                                   ? TunableOf({"PACKET_RESEND_TIMES_LIMIT", 2})
                                                   : kDefaultResendSeconds);
  const auto timeOut = AcMasterDataAll::GetById("BATTLE_TIMEOUT_PARAM");
  AcNetworkController::SetHeartbeatTimeAlive(timeOut ? TunableParam(*timeOut, 1)
                                                     : kDefaultSilenceSeconds);
}

// Picks the music for the stage. Outside distributor mode, or if the rule's own track may be used
// there, that track stands. Otherwise a theme of one of the heroes replaces it. An unknown bgmId
// gives null, which later leaves the battle without music.
BgmRecord ChooseBgm(int bgmId, const std::vector<AcBattleManagerBase::HeroCostume>& heroes) {
  BgmRecord record = BattleMusicOf(bgmId);
  if (!record || !AcConfigParam::DistributorMode() || record->use_distributor) return record;
  std::vector<BgmRecord> allowed;
  for (const auto& [heroId, costumeNo] : heroes) {
    const int themeId = AcMasterDataHeroVariation::ThemeMusicId(heroId, costumeNo);
    const BgmRecord theme = AcMasterDataSoundBgm::GetById(themeId);
    // Heroes whose theme is missing or not usable drop out. Two heroes with the same theme enter
    // it twice.
    if (theme && theme->use_distributor) allowed.push_back(theme);
  }
  // If two of four heroes have a usable theme, one of those two is drawn; if none has, the free
  // track is used.
  return allowed.empty() ? AcMasterDataSoundBgm::GetById(kFreeBgmId) : Random::Pick(allowed);
}

}  // namespace

Routine AcBattleManagerBase::WaitForSystem() {
  co_await Until([] { return AcBattleController::IsReadySystem(); }, "the battle's tables");
}

// Reads the tunables into the battle's parameters and flags, so the tables have to be loaded by
// then.
void AcBattleManagerBase::InitMasterDataParam() {
  const auto area = AcMasterDataAll::GetById("HR_RESTRICTED_PARAM");
  // The first two figures swap places: figures 5, 20, 30 give x 20, y 5 and z 30. Without the row
  // the area is unrestricted.
  AcBattleParam::Instance()->RESTRICTED_PARAM =
      area ? Vec3(TunableParam(*area, 2), TunableParam(*area, 1), TunableParam(*area, 3))
           : AcBattleParam::kUnrestricted;
  m_blockResetLargeDamageTrigger = IsOn("BLOCK_RESET_LARGE_DAMAGE_TRIGGER");
  m_fixHeroAnimationEventChangeState = IsOn("FIX_HERO_ANIMATION_EVENT_CHANGE_STATE");
  // The transport settings matter only to a battle that runs over the network.
  if (AcNetworkController::IsOnline()) TuneTransport();
}

// Brings up music, common effects and stage in a fixed order. Rule and heroes are passed by value
// because the routine suspends several times while it needs them.
Routine AcBattleManagerBase::StateSetupStage(Ptr<structure::GameRule> rule,
                                             std::vector<HeroCostume> heroes) {
  co_await WaitForSystem();
  // Looks up master data, so it must follow WaitForSystem.
  m_bgmRecordLink = ChooseBgm(rule->bgmId, heroes);
  co_await AcBattleController::LoadCommonEffect();
  AcBattleController::LoadStage(rule->stageId);
  co_await Until([] { return AcBattleController::IsReadyStage(); }, "the stage");

  // What follows acts on the loaded stage, hence the wait above.
  AcBattleController::DisableLiveArea();
  // An AR replay is only told the track's file name; in all other modes the track is played here.
  if (m_bgmRecordLink && AcBattleController::IsARReplay()) {
    AcBattleGuiBattleWatchAr::SetBGMName(m_bgmRecordLink->bgm_file);
  } else if (m_bgmRecordLink) {
    AcAudioManager::PlayBgm(m_bgmRecordLink);
  }
  AcBattleController::AdatpFogDensityStart();
  AcBattleController::AdaptDirectionalLightRotationDefault();
  AcBattleGuiChatManager::SetIsShowTriggerAll(true);
}

// Moves from the introduction to play: it replaces the starting fog and light that the setup put
// in place, hides the stage and song panel and shows the player names.
void AcBattleManagerBase::AdaptSceneForPlay() {
  AcBattleGuiStageAndSong::SetIsShow(false);
  AcBattleController::AdatpFogDensity();
  AcBattleController::AdaptBattleStartDirectionalLight(false);
  AcBattleGuiPlayerNameManager::StartVisible();
}

// The scene name and the flag are copied into the handler, because it runs long after this call
// has returned. One call per battle is enough, as each call subscribes again.
void AcBattleManagerBase::ExitOnMenuRequest(std::string sceneName, bool returnToLobby) {
  AcConfigMenueWindow::OnExitAsObservable().Subscribe(this, [sceneName, returnToLobby] {
    AcBattleUtility::ChangeSceneWithCloseTransitionWhite(sceneName, returnToLobby);
  });
}

}  // namespace varnex
