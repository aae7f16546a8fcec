/*
 * Keeps the battle state of one participant and offers the calls through which the frame loop and
 * the damage path reach it. The player manager sets it up in steps: record, deck, hero stats,
 * group, start, first card, and after those the hero in the scene. Update then drives
 * announcements, the gauge and stay times once both hero links exist. Damage collects attacker
 * ids, and the death that follows reads them to pay assists and then clears them. The scene links
 * can be missing, so a caller must test them before use.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/user_type.h"
#include "core/game_enums.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace varnex {

// Names are enough here because the header holds these types only through pointers, references and
// handles. A source file that calls into one of them has to include its header itself.
class AcBattleFxHeroExecSkillAura;
class AcBattleFxHeroUnleash;
class AcBattleGuiSkillRange;
class AcBattleHero;
class AcBattleHeroControl;
class AcBattleHeroReal;
class AcBattleObject;
class AcCardDeck;
class AcCardReal;
class AcHeroFaceTextureController;
class AcHeroReal;
class AcSkillParamGrowth;
struct AcMasterDataCardSkillRecord;
struct AttackParam;

// The two effects that follow a player's hero. They belong to the scene.
class AcBattlePlayerEffectHolder {
 public:
  using Aura = Ref<AcBattleFxHeroExecSkillAura>;
  using Unleash = Ref<AcBattleFxHeroUnleash>;

  const Aura& BattleFxHeroExecSkillAura() const { return m_battleFxHeroExecSkillAura; }
  const Unleash& BattleFxHeroUnleash() const { return m_battleFxHeroUnleash; }
  void RegistBattleFxHeroExecSkillAura(const Aura& aura) { m_battleFxHeroExecSkillAura = aura; }
  void RegistBattleFxHeroUnleash(const Unleash& unleash) { m_battleFxHeroUnleash = unleash; }

 private:
  Aura m_battleFxHeroExecSkillAura;
  Unleash m_battleFxHeroUnleash;
};

// One participant of a battle: it ties the room record, the deck, the hero's stats and the hero in
// the scene together, and keeps the score and the hero-skill gauge. Always held by Ptr.
class AcBattlePlayer : public LcDisposable, public std::enable_shared_from_this<AcBattlePlayer> {
 public:
  // The manager passes the user id from the room record, so this id is the one that attacks, buffs
  // and player lookups are compared with.
  explicit AcBattlePlayer(int id = 0);
  ~AcBattlePlayer() override;

  // Set-up. With `isOwner` the player disposes what it is given.
  void SetupDeck(Ptr<AcCardDeck> deck, bool isOwner);
  void SetupHero(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck, bool isOwner);
  // Writes the group alone and leaves m_teamSide as it is. A side that GetTeamSide has already
  // kept would not follow a later change, so set the group before anything asks for the side.
  void SetGroupId(int groupId) { m_groupId = groupId; }
  void SetPlayerInfo(Ptr<structure::Player> info, EUserType userType);
  bool LinkHeroControl(AcBattleHeroControl* control);
  void SetHeroFaceTextureController(const Ref<AcHeroFaceTextureController>& face) {
    m_heroFaceTextureController = face;
  }
  void SetGuiSkillRange(const Ref<AcBattleGuiSkillRange>& range) { m_guiSkillRange = range; }
  bool StartBattle();
  bool ExitBattle();
  bool Rematch();
  void Update(float deltaTime);

  // Identity
  int Id() const { return m_id; }
  bool IsValid() const;
  const Ptr<structure::Player>& PlayerInfoLink() const { return m_playerInfoLink; }
  EUserType UserType() const { return m_userType; }
  bool IsOwner() const { return m_userType == EUserType::Owner; }
  bool IsCpu() const { return m_userType == EUserType::Cpu; }
  int GroupId() const { return m_groupId; }
  bool IsGroupId(int groupId) const { return m_groupId == groupId; }
  // These two keep their first answer.
  ETeamSide GetTeamSide() const;
  std::string GetName() const;
  bool IsFriend() const { return GetTeamSide() == ETeamSide::Friend; }
  bool IsInvisibleNameAi() const { return m_isInvisibleNamaAi; }
  void SetIsInvisibleNameAi(bool invisible) { m_isInvisibleNamaAi = invisible; }
  std::string GetHeroName() const;
  std::string GetHeroShortcutName() const;
  int GetHeroId() const;
  int GetRoleType() const;

  // Parts and links. The first four are never absent.
  const Ptr<AcBattleHeroReal>& BattleHeroReal() const { return m_battleHeroReal; }
  const Ptr<AcBattlePlayerScore>& BattlePlayerScore() const { return m_battlePlayerScore; }
  const Ptr<AcBattlePlayerSkillGauge>& BattlePlayerSkillGauge() const {
    return m_battlePlayerSkillGauge;
  }
  // Points at a member, so the address is not null but is good only for as long as the player
  // lives.
  AcBattlePlayerEffectHolder* BattlePlayerEffectHolder() { return &m_battlePlayerEffectHolder; }
  const Ptr<AcCardDeck>& CardDeckLink() const { return m_cardDeckLink; }
  bool IsCardDeckOwner() const { return m_isCardDeckOwner; }
  bool IsHeroRealOwner() const { return m_isHeroRealOwner; }
  const Ref<AcBattleHeroControl>& HeroControlLink() const { return m_heroControlLink; }
  const Ref<AcBattleHero>& HeroLink() const { return m_heroLink; }
  // Both links are needed before m_heroLink is used. OnDamage gets by with the control alone,
  // because it works on the control's scene object and not on the hero.
  bool IsHeroControllerLinked() const { return m_heroControlLink && m_heroLink; }
  const Ref<AcHeroFaceTextureController>& HeroFaceTextureController() const {
    return m_heroFaceTextureController;
  }
  const Ref<AcBattleGuiSkillRange>& GuiSkillRange() const { return m_guiSkillRange; }

  // What happens to the hero
  virtual bool OnDamage(const AttackParam& attack, int damage, bool isWeak, int hpBefore);
  // Returns the reason finally settled on, which can differ from the one passed in, or NONE if the
  // player is not set up or its hero is not linked.
  battle::DEATH_REASON OnDeath(const AttackParam& attack, bool isWeak, battle::DEATH_REASON reason);
  // Books the death in the score and ends the kill streak, nothing more. OnDeath is the full path
  // and calls this as one of its steps.
  bool Death(int attackerUserId, battle::DEATH_REASON reason);
  // Called on the killer, not on the victim: it books the kill and hands out the rewards for it.
  bool KillPlayer();
  // Called on the player whose death is to count for the opposing team, which gains the level.
  bool SuicidePlayer();
  bool CaptureLand();
  int GetKillCount() const { return m_battlePlayerScore->KillCount(); }
  int GetDeathCount() const { return m_battlePlayerScore->DeathCount(); }
  const AcBattleDeathRecord* GetLastDeathRecord() const;
  int GetLastKilledUserId() const;
  int ContinuousKillCount() const { return m_continuousKillCount; }
  void SetContinuousKillCountFromSyncHero(int count) { m_continuousKillCount = count; }

  // The hero-skill gauge
  bool CanAddSkillGauge() const;
  // Does not ask CanAddSkillGauge, so a caller other than the frame update has to do that first.
  void AddSkillGauge(float deltaTime, float ratio);
  bool IsSkillGagueMax() const { return m_battlePlayerSkillGauge->IsGaugeMax(); }
  // Switching this off stops the fill in each frame but leaves what the gauge already holds.
  void SetIsEnableSpecial(bool enable) { m_isEnableSpecial = enable; }
  // Used once, in the next frame in which the gauge may fill.
  void SetExternalSkillGuageIncreasingRatio(float ratio) {
    m_externalSkillGuageIncreasingRatio = ratio;
  }

  // The hero's level
  void AddLevel(int levels);
  void ResetLevel();
  int GetHeroLevel() const;

  // The deck
  bool EquipCard(int slotNo);
  bool EquipCardFirst();
  int GetCurrentEquipCardSlotNo() const;
  EAttributeType GetCurrentEquipAttribute() const;
  Color GetCurrentEquipAttributeColor() const;
  int GetCurrentSkillType_01() const;
  float GetCooldownTime(int slotNo) const;
  void SetCooldownTime(int slotNo, float seconds);
  void SyncCooldownTime(int slotNo, float seconds);
  void SetIsSkipCardSkillCoolDown(bool skip);
  void CancelSkill(int slotNo);
  // -1 if no card fits.
  int GetUsableCardSlotNoRandom(int areaShape, float range, bool isOverRange,
                                const std::vector<int>& skillTypes) const;
  EAttributeType GetCardAttribute(int slotNo) const;
  Ptr<AcCardReal> GetCardReal(int slotNo) const;
  Ptr<const AcMasterDataCardSkillRecord> GetSkillRecord(int slotNo) const;
  Ptr<AcSkillParamGrowth> GetSkillParamGrowth(int slotNo) const;
  Ptr<AcSkillParamGrowth> GetSpecialSkillParamGrowth() const;
  int GetCardLevelTotal() const;
  // Among the cards that are not cooling down.
  bool HasAttribute(EAttributeType attribute) const;
  int GetAttributeSlotNo(EAttributeType attribute) const;

  // The hero in the scene. Without one these answer nothing and do nothing.
  bool IsDead() const;
  bool IsAnyAttacking() const;
  bool HasTargetObject() const;
  AcBattleObject* GetTargetBattleObject() const;
  int GetTargetBattleObjectId() const;
  void SetTargetBattleObject(const Vec3& position, AcBattleObject* target, bool isDash);
  AcBattleObject* GetSkillTargetBattleObject() const;
  AcBattleObject* GetSpecialSkillTargetBattleObject() const;
  bool GetIsEnableBattleAI() const;
  void SetIsEnableBattleAI(bool enable);
  void SwitchIsEnableBattleAI();
  void SetHeroFaceId(int faceId);

 protected:
  void _onDisposeManaged() override;

  // Protected, unlike the other fields, so a derived player can reach the gauge directly.
  Ptr<AcBattlePlayerSkillGauge> m_battlePlayerSkillGauge;

 private:
  // Remembers what was last announced, so that a hero lying on the ground for many frames is
  // announced once. Moving again sets it back to None.
  enum class EAnnounceState { None, Down, Dead };
  // FollowBattleState moves this forward by at most one step per frame, so the changes at the
  // start and at the end of a battle each run once and not in all frames.
  enum class EBattleState { None, Running, Ended };

  // Works only while a shared pointer owns the player. It therefore cannot be used in the
  // constructor, where shared_from_this would throw.
  Ptr<AcBattlePlayer> Self() { return shared_from_this(); }
  std::string _GetName() const;

  void _update(float deltaTime);
  void _registFacialEvent();
  bool FollowBattleState();
  void UpdateAnnouncements();
  void _announceState(EAnnounceState state);
  void FillSkillGauge(float deltaTime);
  void ShowAura(bool shown);
  void CountStayTimes(float deltaTime);

  bool ShowsDamageNumber(const AttackParam& attack, int attackerId) const;
  void PresentDamage(const AttackParam& attack, int attackerId, int damage, bool isWeak);
  void _payDeathScore(int lastHitterId, battle::DEATH_REASON reason);
  void _updateContinuousKill();
  void HealForKill();

  int m_id;
  // Mutable so that the const getter can fill it on first use. The optional tells a name not yet
  // worked out from one that is empty.
  mutable std::optional<std::string> m_Name;
  Ptr<structure::Player> m_playerInfoLink;
  EUserType m_userType = EUserType::None;
  Ptr<AcCardDeck> m_cardDeckLink;
  bool m_isCardDeckOwner = false;
  bool m_isHeroRealOwner = false;
  Ptr<AcBattleHeroReal> m_battleHeroReal;
  int m_groupId = 0;
  Ref<AcBattleHeroControl> m_heroControlLink;
  Ref<AcBattleHero> m_heroLink;
  Ptr<AcBattlePlayerScore> m_battlePlayerScore;
  AcBattlePlayerEffectHolder m_battlePlayerEffectHolder;
  Ref<AcHeroFaceTextureController> m_heroFaceTextureController;
  Ref<AcBattleGuiSkillRange> m_guiSkillRange;
  // Kills since the last death: Death sets it to 0, and for the owner and for bots each kill adds
  // 1.
  int m_continuousKillCount = 0;
  // 0 means that no ratio is waiting. A value set while the gauge may not fill stays here until a
  // frame in which it may.
  float m_externalSkillGuageIncreasingRatio = 0;
  mutable ETeamSide m_teamSide = ETeamSide::None;
  // Who has damaged the hero since its last death.
  std::vector<int> m_attackerUserIdList;
  bool m_isInvisibleNamaAi = true;
  bool m_isEnableSpecial = true;
  EAnnounceState m_announceState = EAnnounceState::None;
  // Set once the face controller is hooked to the hero's animation. Until both exist the hook-up
  // is tried again each frame.
  bool m_isRegistFacialEvent = false;
  EBattleState m_battleState = EBattleState::None;
};

}  // namespace varnex
