/*
 * Adapts the battle hero to the lounge by overriding hooks of the battle class; many overrides
 * filter the call or add a step around the base version. Setup runs through
 * InitializeBeforeSetPlayer and InitializeRenderer, and another member's hero stays hidden until
 * OnReceiveFirstSync. OnUpdate then watches for a fall and hands it to the Repop routine, while
 * the trigger callbacks start a routine that asks for a gate once the hero rests. Motions and
 * action ends of the local player are also sent to the network.
 */
#include "lobby/world/heroes/lobby_hero_control.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "battle/actions/hero_action.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero/battle_hero_shadow.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_param.h"
#include "lobby/world/stage/lobby_stage_manager.h"
#include "lobby/world/status/lobby_adapter.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/camera_ids.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/common/chat_room.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr float kMotionTransition = 0.1f;
constexpr int kPassiveSkillModeSg = MASTER_CARD_ID::HR_PASSIVE29;
constexpr int kPassiveSkillModeAs = MASTER_CARD_ID::HR_PASSIVE35;
// The passives whose attacks on their own hero leave these buffs in the lounge.
constexpr int kSelfBuffPassives[] = {MASTER_CARD_ID::HR_PASSIVE29, MASTER_CARD_ID::HR_PASSIVE35,
                                     MASTER_CARD_ID::HR_PASSIVE44};
constexpr int kSelfBuffEffects[] = {
    MASTER_CARD_ID::SKILL_DASH_JUMP, MASTER_CARD_ID::SKILL_INVISIBILITY_WHEN_DASHING,
    MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_SG, MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_AS};

AcLobbyStageManager* StageManager() { return FindComponent<AcLobbyStageManager>(); }

}  // namespace

void AcLobbyHeroControl::Describe(Schema<AcLobbyHeroControl>& schema) {
  schema.Extends<AcBattleHeroControl>();
}

VARNEX_COMPONENT(AcLobbyHeroControl);

// Taunt has no slot, so PlayLobbyMotion has to test for it separately. The slots follow the order
// of the cards in the fixed deck that AcLobbyPlayerManager deals.
AcLobbyHeroControl::AcLobbyHeroControl()
    : m_dictMotionIdToSlotNo{{ELobbyMotion::FrontAttack00, 0},
                             {ELobbyMotion::FrontAttack01, 1},
                             {ELobbyMotion::AreaAttack, 2},
                             {ELobbyMotion::LongAttack, 3}} {}

void AcLobbyHeroControl::InitializeBeforeSetPlayer(const SceneObject& containerTemplate) {
  AcBattleHeroControl::InitializeBeforeSetPlayer(containerTemplate);
  // Nobody is a target in the lounge, so the marker shows neither an arrow nor the reach.
  if (IHeroTargetMarker* marker = TargetUI()) {
    marker->SetTarget(nullptr, 0, IHeroTargetMarker::TargetType::Normal);
    marker->EnableSearchAreaUI(false);
  }
  Targeting().SetHideTargetUIFlag(HideTargetUIFlag::Remote);
  State().SetCameraTypeFilter(&_isStatePlayCameraInLobby);
}

// Static because its address is handed to the hero state as a plain function. The four listed
// camera types are refused, and an unknown type passes.
bool AcLobbyHeroControl::_isStatePlayCameraInLobby(int cameraType) {
  switch (cameraType) {
    case MASTER_HERO_ID::CAM_SKILL_NEAR:
    case MASTER_HERO_ID::CAM_SKILL_FAR:
    case MASTER_HERO_ID::CAM_SKILL_AREA:
    case MASTER_HERO_ID::CAM_TAUNT: return false;
    default: return true;
  }
}

void AcLobbyHeroControl::Initialize() {
  AcBattleHeroControl::Initialize();
  // Set last, so that OnReceiveFirstSync can tell whether the battle setup has still to run.
  m_isInitialized = true;
}

// Gives 0 when the player, its info or its hero info is not there yet.
int AcLobbyHeroControl::CostumeNo() const {
  const Ptr<AcBattlePlayer>& player = BattlePlayer();
  const auto& info = player ? player->PlayerInfoLink() : nullptr;
  return info && info->heroInfo ? info->heroInfo->costumeNo : 0;
}

// Looks up the parts that the show and hide methods work on, so it has to run before
// OnReceiveFirstSync and once the hero has its model. Parts that are not found stay null, and the
// later methods skip them.
void AcLobbyHeroControl::InitializeRenderer(bool isSimpleDisplay,
                                            const Ref<SceneObject>& dummyHeroObjectTemplate) {
  m_isSimpleDisplay = isSimpleDisplay;
  m_lodSwitcher = GetComponentInChildren<LodSwitcher>(Inactive::Include);
  if (SceneObject* model = Hero()->Model()) {
    m_heroMeshReferenceRoot = model->FindDescendant("Character1_Reference");
  }
  m_heroShadow = GetComponentInChildren<AcBattleHeroShadow>(Inactive::Include);
  if (isSimpleDisplay && dummyHeroObjectTemplate) {
    m_dummyHeroObject = &Instantiate(*dummyHeroObjectTemplate, &Object());
  }
  const Ptr<AcBattlePlayer>& player = BattlePlayer();
  if (player && player->UserType() == EUserType::Other) {
    // Off and locked until OnReceiveFirstSync calls again without the lock. A simple display does
    // not get that second call, so its model stays hidden and only the dummy appears.
    SetRendererEnable(false, true);
    SetShadowAndDummyVisible(false);
    AcLobbyGuiPlayerNameManager::HidePlayerName(UserId());
  }
}

void AcLobbyHeroControl::OnReceiveFirstSync() {
  if (m_isSimpleDisplay) {
    if (m_dummyHeroObject) m_dummyHeroObject->SetActive(true);
  } else {
    SetRendererEnable(true, false);
    // A hero that was set up before its first snapshot must not go through the battle setup twice.
    // A simple display does not start it here.
    if (!m_isInitialized) Initialize();
  }
  if (m_heroShadow) m_heroShadow->Object().SetActive(true);
  AcLobbyGuiPlayerNameManager::ShowPlayerName(UserId());
}

void AcLobbyHeroControl::SetRendererEnable(bool isEnable, bool isLock) {
  if (m_lodSwitcher) m_lodSwitcher->SetRendererEnabled(isEnable, isLock);
  if (m_heroMeshReferenceRoot) m_heroMeshReferenceRoot->SetActive(isEnable);
  // The whole model is switched only when there is neither a LOD switcher nor a mesh root to
  // switch. The lock reaches nothing but the LOD switcher.
  if (!m_lodSwitcher && !m_heroMeshReferenceRoot) {
    if (SceneObject* model = Hero()->Model()) model->SetActive(isEnable);
  }
}

void AcLobbyHeroControl::SetShadowAndDummyVisible(bool isVisible) {
  if (m_heroShadow) m_heroShadow->Object().SetActive(isVisible);
  if (m_dummyHeroObject) m_dummyHeroObject->SetActive(isVisible);
}

// Motion 30 is AreaAttack, finds slot 2, latches that slot and forces the skill state 30 with a
// 0.1 transition. Motion 15 is neither a taunt nor in the map, so it returns before anything is
// sent or changed.
void AcLobbyHeroControl::PlayLobbyMotion(int motionId, EAttributeType attribute) {
  const auto motion = static_cast<ELobbyMotion>(motionId);
  const auto slot = m_dictMotionIdToSlotNo.find(motion);
  if (motion != ELobbyMotion::Taunt && slot == m_dictMotionIdToSlotNo.end()) return;
  // Stored before the motion starts, because SendSkillEffect reads it when the motion raises its
  // effects.
  m_currentSkillAttribute = attribute;
  // Only the local player's hero reports the motion; a hero that replays another member's motion
  // must not send it back.
  if (IsLocalPlayer()) {
    AcLobbyNetworkController::SendActionLobbyMotion(UserId(), motionId,
                                                    static_cast<int>(attribute));
  }
  // The taunt has to leave here, since its slot iterator is the end of the map and must not be
  // dereferenced below.
  if (motion == ELobbyMotion::Taunt) {
    // A hero of two weapons taunts with the one in its hands; other modes keep the last taunt.
    const int mode = ToInt(Hero()->param_mode_change());
    if (Traits().swapsWeapons && (mode == 0 || mode == 1)) Hero()->Setint_tuant_type(mode);
    Hero()->Taunt();
    if (ReziriControl) ReziriControl->OnOwnerTaunt();
    return;
  }
  Latches().m_execCardSlot = slot->second;
  Hero()->ForceSkill(motionId, kMotionTransition);
}

// Only the self-buffs of a few passives count; no attack ever hurts or moves a lounge hero.
void AcLobbyHeroControl::UpdateDamage() {
  AcBattleHero& body = *Hero();
  // The exchange empties the body's list before the loop, so an attack is handled once, and one
  // added while the loop runs waits in the new list for the next call.
  for (const AttackParam& attack : std::exchange(body.GetDamageList(), {})) {
    const int recordId = attack.GetSkillRecordId();
    if (!std::ranges::count(kSelfBuffPassives, recordId)) continue;
    const SkillRecordPtr record = AcMasterDataCardSkill::GetRecordById(recordId);
    if (!record) continue;
    auto growth = MakePtr<AcSkillParamGrowth>();
    growth->SetParam(record);
    for (const AttackParam::Parameter& effect : attack.Effects()) {
      // The effects are filtered one by one: a listed passive may carry other effects as well, and
      // those are dropped.
      if (!std::ranges::count(kSelfBuffEffects, effect.skillType)) continue;
      const BuffDebuffPtr entry = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
          body.GetBuffDebuffIndex(), growth, effect, UserId(), EBuffDebuffArea::Personal, 0,
          nullptr, record->category, attack.GetSkillSourceType(), this);
      if (entry) body.AddBuffDebuff(entry);
    }
  }
}

AcBattleObject* AcLobbyHeroControl::GetNearTargetObject() {
  return AreaSearch().GetNearTargetObject(HeroAreaSearch::NearTeams::Any);
}

// Passives other than the two mode changes are off in the lounge, as is a hero without a passive
// record. For those two the battle's own rule still decides.
bool AcLobbyHeroControl::IsEnablePassiveSkill() {
  const Ptr<AcHeroReal>& hero = HeroReal().HeroRealLink();
  const auto& passive = hero ? hero->HeroPassiveRecordLink() : nullptr;
  if (!passive || (passive->id != kPassiveSkillModeSg && passive->id != kPassiveSkillModeAs)) {
    return false;
  }
  return AcBattleHeroControl::IsEnablePassiveSkill();
}

void AcLobbyHeroControl::MoveJet(Vec3& move, float deltaTime) {
  const Vec3 before = move;
  AcBattleHeroControl::MoveJet(move, deltaTime);
  // The flag rises when the base class changes the move and falls only when the move is unchanged
  // and the hero stands on the ground. A hero that has left a jet but is still in the air
  // therefore keeps it.
  if (move != before) {
    m_isMoveJet = true;
  } else if (Hero()->IsGround()) {
    m_isMoveJet = false;
  }
}

void AcLobbyHeroControl::EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime) {
  float elapsed = 0;
  // Read before the base class ends the action, so it is the time of the newest action as it stood
  // until now. Without an action it stays 0.
  if (!HeroActions().empty()) elapsed = HeroActions().back()->LocalTotalElapsedTime();
  AcBattleHeroControl::EndHeroAction(from, to, remoteElapsedTime);
  if (IsLocalPlayer()) {
    // The start position sent is where the hero stands after the base call, not the from argument.
    AcLobbyNetworkController::SendActionEndHeroAction(Position(), to, elapsed, UserId(), 0);
  }
}

// In the colour of the motion, which the menu draws; the lounge's deck has nothing to do with it.
void AcLobbyHeroControl::SendSkillEffect(const HeroEffectCue& cue) {
  Events().SendSkillEffect(cue, m_currentSkillAttribute);
}

// m_isSimpleDisplay is false until InitializeRenderer sets it, so this gate and those of the sound
// methods below work only from then on.
void AcLobbyHeroControl::SendSE(const std::string& name) {
  if (!m_isSimpleDisplay) AcBattleHeroControl::SendSE(name);
}

void AcLobbyHeroControl::SendSE(const HeroSoundCue& cue) {
  if (!m_isSimpleDisplay) AcBattleHeroControl::SendSE(cue);
}

void AcLobbyHeroControl::SendFootStepSE(SceneObject* bone, Vec3 offset) {
  if (!m_isSimpleDisplay) AcBattleHeroControl::SendFootStepSE(bone, offset);
}

void AcLobbyHeroControl::SendVoice(const HeroVoiceCue& cue) {
  if (!m_isSimpleDisplay) AcBattleHeroControl::SendVoice(cue);
}

void AcLobbyHeroControl::SendVoice(int groupId, const SoundVoiceRow* record) {
  if (!m_isSimpleDisplay) AcBattleHeroControl::SendVoice(groupId, record);
}

void AcLobbyHeroControl::OnUpdate() {
  // While Repop runs, the battle update stops too, and the hero still below the limit cannot start
  // a second Repop.
  if (!Hero()->IsReady() || m_isDuringRepop) return;
  const float fallingHeight =
      AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->FALLING_HEIGHT : -40.0f;
  // Only the hero that the player steers is checked. With the fallback of -40, a height of -40.5
  // starts the return and exactly -40 does not.
  if (IsManualPlayer() && Position().y < fallingHeight) {
    if (AcLobbyNetworkUtility::IsPauseNetwork()) {
      AcSceneManager::Instance()->PlayCloseTransition();
      return;
    }
    // The flag takes effect from the next frame; the base update below still runs in this one.
    m_isDuringRepop = true;
    StartRoutine(Repop());
  }
  AcBattleHeroControl::OnUpdate();
}

// Waits until the screen is closed, so that the warp is not seen. A public lounge is left for
// another one; elsewhere the hero goes back to a pop point. The two early exits leave
// m_isDuringRepop set, which keeps the hero still while the scene is replaced.
Routine AcLobbyHeroControl::Repop() {
  AcSceneManager& scene = *AcSceneManager::Instance();
  scene.PlayCloseTransition();
  co_await Until([&] { return scene.IsClosed(); }, "the closing transition");
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  if (room && room->roomType == common::ChatType::CHAT_TYPE_PUBLIC) {
    AcLobbyUtility::FallIntoAnotherPublicLounge();
    co_return;
  }
  AcLobbyStageManager* stage = StageManager();
  std::optional<AcLobbyStage::PopPoint> point = stage ? stage->GetHeroPopPoint() : std::nullopt;
  if (!point) {
    AcLobbyUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
    co_return;
  }
  // Only the height of the pop point is replaced, so the hero drops onto the stage at that point's
  // x and z.
  point->Pos.y = AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->RESPAWN_HEIGHT : 30.0f;
  Warp(point->Pos, point->Rot, false);
  AcBattleHudParts::CancelInput();
  scene.PlayOpenTransition();
  m_isDuringRepop = false;
}

// Gates react only to the hero of the player who owns this client's session, so other members
// walking through a zone start nothing here.
bool AcLobbyHeroControl::IsCollidedAdapter(const Collider& collider) const {
  const Ptr<AcBattlePlayer>& player = BattlePlayer();
  const SceneObject& object = collider.Object();
  return player && player->IsOwner() && object.Layer() == LayerId::BattleArea &&
         object.Tag() == "Adapter";
}

void AcLobbyHeroControl::OnTriggerEnter(Collider& other) {
  if (!IsCollidedAdapter(other)) return;
  AcLobbyAdapter* adapter = other.Object().GetComponentInParent<AcLobbyAdapter>();
  if (!adapter) return;
  DisposeEnterAdapterStream();
  // The collider that was touched decides the status to ask for, as a gate has separate zones for
  // entrants and for the reserve.
  RegisterEnterAdapterStream(*adapter, adapter->GetLobbyAdapterStatusFromCollided(other));
}

void AcLobbyHeroControl::OnTriggerExit(Collider& other) {
  if (!IsCollidedAdapter(other)) return;
  AcLobbyAdapter* adapter = other.Object().GetComponentInParent<AcLobbyAdapter>();
  if (!adapter) return;
  // Leaving the entrant zone gives up the gate, stops a wait still running and clears the failure
  // mark. Leaving the reserve zone instead starts a new wait, which asks as an entrant.
  if (adapter->IsCollidedEntrant(other)) {
    if (AcLobbyPlayerStatusManager::IsValid()) {
      AcLobbyPlayerStatusManager& status = *AcLobbyPlayerStatusManager::Instance();
      status.LeaveAdapter(adapter->AdapterId(), false, {});
      DisposeEnterAdapterStream();
      status.IsFailedEnterAdapter = false;
    }
  } else if (adapter->IsCollidedReserve(other)) {
    RegisterEnterAdapterStream(*adapter, common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT);
  }
}

void AcLobbyHeroControl::OnTriggerStay(Collider& other) {
  const SceneObject& object = other.Object();
  if (object.Layer() != LayerId::BattleArea) return;
  const std::string& tag = object.Tag();
  // The tags are matched by part, so a longer tag that contains one of these names counts too.
  // Other areas do not reach the battle code.
  if (tag.find("BuffDebuffArea") != std::string::npos || tag.find("JetArea") != std::string::npos) {
    AcBattleHeroControl::OnTriggerStay(other);
  }
}

void AcLobbyHeroControl::RegisterEnterAdapterStream(AcLobbyAdapter& adapter,
                                                    common::LobbyAdapterStatus status) {
  // At most one wait runs at a time; a newer zone replaces the older request.
  DisposeEnterAdapterStream();
  enterAdapterStream = StartRoutine(WaitToEnterAdapter(&adapter, status));
}

void AcLobbyHeroControl::DisposeEnterAdapterStream() { enterAdapterStream.Stop(); }

Routine AcLobbyHeroControl::WaitToEnterAdapter(Ref<AcLobbyAdapter> adapter,
                                               common::LobbyAdapterStatus status) {
  // Waits at least one frame, so the gate is never asked for inside the trigger callback itself.
  // After that the stick must be released and the hero idle in the same frame.
  do {
    co_await NextFrame();
  } while (AcBattleHudParts::IsInputStick() || !Hero()->IsIdle());
  // Checked after the wait, because the gate or the manager may have gone while the hero was still
  // moving.
  if (!adapter || !AcLobbyPlayerStatusManager::IsValid()) co_return;
  AcLobbyPlayerStatusManager::Instance()->EnterAdapter(adapter.Get(), BattlePlayer(), status,
                                                       false);
}

// What the hero's actions and its companion put into the lounge goes with it.
void AcLobbyHeroControl::Dispose() {
  for (const Ptr<AcHeroAction>& action : HeroActions()) {
    if (!action) continue;
    action->Cancel();
    action->Dispose();
  }
  if (ReziriControl) ReziriControl->Dispose();
  // Comes last, since the actions and the companion are reached through this component.
  Destroy(&Object());
}

}  // namespace varnex
