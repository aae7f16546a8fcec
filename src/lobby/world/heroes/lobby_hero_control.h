#pragma once

#include <map>

#include "battle/hero/battle_hero_control.h"
#include "core/game_enums.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

class AcBattleHeroShadow;
class AcLobbyAdapter;
class LodSwitcher;

// The lounge's motions, played by the hero animator's skill states and its taunt.
enum class ELobbyMotion {
  Taunt = 0,
  FrontAttack00 = 10,
  FrontAttack01 = 20,
  AreaAttack = 30,
  LongAttack = 40
};

// Drives one hero in the lounge. It walks, dashes, jumps and plays motions as in a battle, but
// takes no damage, casts no card skill, shows no target marker, and pops up again after falling off
// the stage. Another member's hero stays hidden until its first snapshot. Beyond the display
// limit a hero is a light placeholder that plays no sound.
class AcLobbyHeroControl final : public AcBattleHeroControl {
 public:
  static void Describe(Schema<AcLobbyHeroControl>& schema);

  AcLobbyHeroControl();

  void InitializeBeforeSetPlayer(const SceneObject& containerTemplate) override;
  // The skill and taunt motions of the lounge leave the camera where the player has it.
  static bool _isStatePlayCameraInLobby(int cameraType);
  void Initialize() override;
  void InitializeRenderer(bool isSimpleDisplay, const Ref<SceneObject>& dummyHeroObjectTemplate);
  void OnReceiveFirstSync();
  void SetRendererEnable(bool isEnable, bool isLock);
  // A motion outside ELobbyMotion plays nothing.
  void PlayLobbyMotion(int motionId, EAttributeType attribute);
  void Dispose();

  bool IsSimpleDisplay() const { return m_isSimpleDisplay; }
  bool IsInitialized() const { return m_isInitialized; }
  bool IsMoveJet() const { return m_isMoveJet; }
  int CostumeNo() const;

  bool SkillAttack(int slotNo, float remoteRandomValue, bool ignoreSilent) override {
    return false;
  }
  void ActionSkillAttack(float deltaTime) override {}
  // Of any team: the lounge's heroes turn to whoever walks in front of them.
  AcBattleObject* GetNearTargetObject() override;
  void UpdateDamage() override;
  void UpdateTargetUI() override {}
  bool IsEnablePassiveSkill() override;
  void MoveJet(Vec3& move, float deltaTime) override;
  void EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime) override;
  void SendSkillEffect(const HeroEffectCue& cue) override;
  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendFootStepSE(SceneObject* bone, Vec3 offset) override;
  void SendVoice(const HeroVoiceCue& cue) override;
  void SendVoice(int groupId, const SoundVoiceRow* record = nullptr) override;

  void OnUpdate() override;
  // The gates' zones, buff areas and jets; the battle's lands and areas are not in the lounge.
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsCollidedAdapter(const Collider& collider) const;
  // Asks for the gate once the player stands still in the zone.
  void RegisterEnterAdapterStream(AcLobbyAdapter& adapter, common::LobbyAdapterStatus status);
  void DisposeEnterAdapterStream();

 private:
  Routine WaitToEnterAdapter(Ref<AcLobbyAdapter> adapter, common::LobbyAdapterStatus status);

  Routine Repop();
  void SetShadowAndDummyVisible(bool isVisible);

  RoutineHandle enterAdapterStream;
  bool m_isDuringRepop = false;
  std::map<ELobbyMotion, int> m_dictMotionIdToSlotNo;
  EAttributeType m_currentSkillAttribute = EAttributeType::None;
  Ref<SceneObject> m_dummyHeroObject;
  Ref<SceneObject> m_heroMeshReferenceRoot;
  Ref<AcBattleHeroShadow> m_heroShadow;
  Ref<LodSwitcher> m_lodSwitcher;
  bool m_isSimpleDisplay = false;
  bool m_isInitialized = false;
  bool m_isMoveJet = false;
};

}  // namespace varnex
