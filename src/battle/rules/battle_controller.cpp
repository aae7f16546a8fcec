/*
 * Gathers the parts of a battle scene when the controller is created and answers static questions
 * about them, the battle's mode and this device's role. Getters and role queries go through the
 * current controller, and fall back to an empty answer when there is none. The role queries end in
 * virtual members, whose versions here mostly ask AcNetworkController and which a subclass can
 * replace. Host and client are the exception: in versus and coop the battle manager decides.
 */
#include "battle/rules/battle_controller.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/presentation/battle_camera_fringe.h"
#include "battle/skills/battle_area_manager.h"
#include "battle/stage/stage_manager.h"
#include "core/app.h"
#include "core/time/lc_wait_ready.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"

namespace varnex {
namespace {

using Manager = IBattleFlow;
using EBattleMode = AcGameStatus::EBattleMode;

// Keeps a part that the scene has already wired and searches only for an empty one, inactive
// objects included. The part stays null if the search finds nothing.
template <class Part>
void FindIfUnwired(Ref<Part>& part) {
  if (!part) part = FindComponent<Part>(Inactive::Include);
}

// In these modes the room's rule names the host.
bool HasRoomHost(const Manager* manager) {
  // False for a null manager, so _isHost and _isClient may use m_BattleManager without a check of
  // their own once this returns true.
  return manager && (manager->IsPlayVersus() || manager->IsPlayCoop());
}

}  // namespace

// No field is marked as required. FindSceneParts looks for the missing managers and the fringe,
// while the ready gate and the version text are tested for null where they are used.
void AcBattleController::Describe(Schema<AcBattleController>& schema) {
  schema.VARNEX_FIELD(m_BattleFactory);
  schema.VARNEX_FIELD(m_CameraManager);
  schema.VARNEX_FIELD(m_OverheadPositionDefault);
  schema.VARNEX_FIELD(m_StageManager);
  schema.VARNEX_FIELD(m_cameraFringe);
  schema.VARNEX_FIELD(m_AreaManager);
  schema.VARNEX_FIELD(m_masterReady);
  schema.VARNEX_FIELD(m_ApplicationVersionText);
  schema.VARNEX_FIELD(m_fxRebirthName);
}
VARNEX_COMPONENT(AcBattleController);

void AcBattleController::OnCreate() {
  // An instance that fails this check stops here, before it looks for parts or announces itself
  // through controllerMade.
  if (!CheckInstance()) return;
  // Set before FindSceneParts, so that handlers of controllerMade receive a controller that
  // already has its battle manager.
  m_BattleManager = ModeManager();
  FindSceneParts();
}

// The parts come from several prefabs, which cannot name each other's objects.
void AcBattleController::FindSceneParts() {
  FindIfUnwired(m_BattleFactory);
  FindIfUnwired(m_CameraManager);
  FindIfUnwired(m_StageManager);
  // Handlers can use the factory, camera and stage found above. The fringe and the areas are
  // looked up only afterwards, so a handler must not count on them unless the scene wired them.
  Notices().controllerMade.Emit(*this);
  FindIfUnwired(m_cameraFringe);
  FindIfUnwired(m_AreaManager);
}

void AcBattleController::OnStart() {
  if (m_ApplicationVersionText) m_ApplicationVersionText->SetText(AcVersion::Text());
  LcAssetBundleLoaderEx::Instance().SetIsApplicationReady(true);
}

Ref<AcBattleController> AcBattleController::Current() { return Slot().instance; }

int AcBattleController::LAYER_ID_KILLEROBJ() { return Layers::Index("KillerObj"); }
int AcBattleController::LAYER_ID_DEFAULT() { return Layers::Index("Default"); }
int AcBattleController::LAYER_ID_STAGE() { return Layers::Index("StageCollider"); }
LayerMask AcBattleController::GroundMask() { return LayerMask::Of({"Default", "StageCollider"}); }

// Read many times a frame, through Flow(): the controller is looked at where it is kept.
Ref<IBattleFlow> AcBattleController::BattleManager() {
  const AcBattleController* current = Slot().instance.Get();
  return current ? current->m_BattleManager : nullptr;
}

// This getter and those below return null both when there is no controller and when the controller
// has no such part, so one null test by the caller covers both cases.
Ref<AcBattleFactory> AcBattleController::BattleFactory() {
  return IfPresent(Current(), &AcBattleController::m_BattleFactory);
}

Ref<AcCameraManager> AcBattleController::CameraManager() {
  return IfPresent(Current(), &AcBattleController::m_CameraManager);
}

Ref<AcStageManager> AcBattleController::StageManager() {
  return IfPresent(Current(), &AcBattleController::m_StageManager);
}

Ref<AcBattleAreaManager> AcBattleController::AreaManger() {
  return IfPresent(Current(), &AcBattleController::m_AreaManager);
}

Ref<AcBattleCameraFringe> AcBattleController::CameraFringe() {
  return IfPresent(Current(), &AcBattleController::m_cameraFringe);
}

bool AcBattleController::IsReadySystem() {
  // Must come first, since the next line goes through Current() without a null test.
  if (!IsValid()) return false;
  const LcWaitReady* gate = Current()->m_masterReady;
  // A scene without a gate counts as ready on that score, but the master data must be loaded in
  // either case.
  return (!gate || gate->IsReady()) && AcMasterDataAll::IsLoaded();
}

// Needs a controller with a factory, because the result of BattleFactory() is dereferenced at
// once. The returned observable covers the common effects alone when the new system can load the
// skill effects; otherwise it completes when both loads are done.
Observable<Unit> AcBattleController::LoadCommonEffect() {
  AcBattleFactory& factory = *BattleFactory();
  if (AcMasterDataAll::CanLoadSkillEffectNewSystem()) return factory.LoadCommonEffect();
  return Observe::WhenAllDone(factory.LoadCommonEffect(), factory.LoadSkillEffect());
}

// The mode queries do not pass through virtual members, so unlike the role queries below they
// cannot be overridden by a subclass.
bool AcBattleController::IsMulti() { return IsBattleMode(EBattleMode::Multi); }
bool AcBattleController::IsSingle() { return IsBattleMode(EBattleMode::Single); }
bool AcBattleController::IsTrial() { return IsBattleMode(EBattleMode::Trial); }
bool AcBattleController::IsReplay() { return IsBattleMode(EBattleMode::Replay); }
bool AcBattleController::IsARReplay() { return IsBattleMode(EBattleMode::ARReplay); }
bool AcBattleController::IsSpectate() { return IsBattleMode(EBattleMode::Spectate); }
bool AcBattleController::IsTutorial() { return IsBattleMode(EBattleMode::Tutorial); }
bool AcBattleController::IsLobby() { return IsBattleMode(EBattleMode::Lobby); }
bool AcBattleController::IsReplayOrSpectate() { return IsWatchedBattle(); }

// A call through a pointer to a virtual member still picks the subclass's override, so this static
// query gives the answer of whichever controller is current.
bool AcBattleController::IsOnline() { return IfPresent(Current(), &AcBattleController::_isOnline); }

bool AcBattleController::IsGameLost() {
  return IfPresent(Current(), &AcBattleController::_isGameLost);
}

bool AcBattleController::IsServer() { return IfPresent(Current(), &AcBattleController::_isServer); }

bool AcBattleController::IsHost() { return IfPresent(Current(), &AcBattleController::_isHost); }

bool AcBattleController::IsClient() { return IfPresent(Current(), &AcBattleController::_isClient); }

bool AcBattleController::IsCustomBattle() {
  return IfPresent(Current(), &AcBattleController::_isCustomBattle);
}

bool AcBattleController::IsEventBattle() {
  return IfPresent(Current(), &AcBattleController::_isEventBattle);
}

bool AcBattleController::IsCompeBattle() {
  return IfPresent(Current(), &AcBattleController::_isCompeBattle);
}

std::string AcBattleController::RoomId() {
  return IfPresent(Current(), &AcBattleController::_roomId);
}

bool AcBattleController::_isOnline() const { return AcNetworkController::IsOnline(); }
bool AcBattleController::_isGameLost() const { return AcNetworkController::IsGameRoomLost(); }
bool AcBattleController::_isServer() const { return AcNetworkController::IsServer(); }
bool AcBattleController::_isCustomBattle() const { return AcNetworkController::IsCustomBattle(); }
bool AcBattleController::_isEventBattle() const { return AcNetworkController::IsEventBattle(); }
bool AcBattleController::_isCompeBattle() const { return AcNetworkController::IsCompeBattle(); }
std::string AcBattleController::_roomId() const { return AcNetworkController::GetRoomId(); }

bool AcBattleController::_isHost() const {
  // Comes before the other tests, so a replay never has a host here, whatever the manager or the
  // network would say.
  if (IsReplay() || IsARReplay()) return false;
  if (HasRoomHost(m_BattleManager)) return m_BattleManager->IsServerHost();
  // Outside versus and coop, a tutorial counts as hosted by this device even if the network does
  // not call it the host.
  return IsTutorial() || AcNetworkController::IsHost();
}

// Not the opposite of _isHost: there is no test for replays or tutorials here, so in a replay
// without a room host _isHost is false and this is whatever the network reports. Code that needs
// one role should ask for that role and not negate the other.
bool AcBattleController::_isClient() const {
  return HasRoomHost(m_BattleManager) ? m_BattleManager->IsServerClient()
                                      : AcNetworkController::IsClient();
}

}  // namespace varnex
