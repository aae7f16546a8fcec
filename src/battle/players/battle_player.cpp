/*
 * Represents one participant of a battle and joins its card deck, its hero's battle values, gauge,
 * score and player info with the hero in the scene. The hero's values have to be set up before
 * LinkHeroControl, which refuses a control while IsValid is false. Many queries are passed on to
 * the deck or to the battle values; those about the hero in the scene answer null, 0 or false
 * until a control is linked. Disposal drops the links, ends the deck's battle and then announces
 * that the player has left.
 */
#include "battle/players/battle_player.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/queries/teams.h"
#include "data/user_ex.h"
#include "engine/base/random.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "protocol/structure/player.h"

namespace varnex {

// The gauge, the battle values and the score exist from the start, so other methods use them
// without a null test. The deck stays null until SetupDeck.
AcBattlePlayer::AcBattlePlayer(int id)
    : m_battlePlayerSkillGauge(MakePtr<AcBattlePlayerSkillGauge>()),
      m_id(id),
      m_battleHeroReal(MakePtr<AcBattleHeroReal>()),
      m_battlePlayerScore(MakePtr<AcBattlePlayerScore>()) {}

AcBattlePlayer::~AcBattlePlayer() = default;

// The flag settles who disposes the deck: with true this player disposes it and its cards, with
// false it only lets go of its link.
void AcBattlePlayer::SetupDeck(Ptr<AcCardDeck> deck, bool isOwner) {
  m_cardDeckLink = std::move(deck);
  m_isCardDeckOwner = isOwner;
}

// This deck goes to the battle values and does not replace m_cardDeckLink.
// GetUsableCardSlotNoRandom reads the one given here and EquipCard the other, so slot numbers
// agree only if both setup calls receive the same deck.
void AcBattlePlayer::SetupHero(Ptr<AcHeroReal> hero, Ptr<AcCardDeck> deck, bool isOwner) {
  m_isHeroRealOwner = isOwner;
  m_battleHeroReal->SetHeroReal(std::move(hero), std::move(deck));
}

void AcBattlePlayer::SetPlayerInfo(Ptr<structure::Player> info, EUserType userType) {
  m_playerInfoLink = std::move(info);
  m_userType = userType;
}

// Sets the control and its hero together, so the two links match. A null control is refused and
// leaves the earlier links as they were; it does not unlink.
bool AcBattlePlayer::LinkHeroControl(AcBattleHeroControl* control) {
  if (!IsValid() || !control) return false;
  m_heroControlLink = control;
  m_heroLink = control->Hero();
  return true;
}

bool AcBattlePlayer::StartBattle() {
  return IsValid() && m_cardDeckLink && m_cardDeckLink->StartBattle();
}

bool AcBattlePlayer::ExitBattle() {
  return IsValid() && m_cardDeckLink && m_cardDeckLink->ExitBattle();
}

bool AcBattlePlayer::Rematch() {
  m_announceState = EAnnounceState::None;
  // The deck goes first, and a failure of it or of the battle values returns before the gauge and
  // the score are reset. The announce state has been cleared by then in either case.
  if (!m_cardDeckLink->Rematch() || !m_battleHeroReal->Rematch()) return false;
  m_battlePlayerSkillGauge->Rematch();
  return m_battlePlayerScore->Rematch();
}

void AcBattlePlayer::_onDisposeManaged() {
  m_heroControlLink = nullptr;
  m_heroLink = nullptr;
  // Has to come before m_battleHeroReal is disposed, because ExitBattle asks IsValid, which reads
  // that object.
  ExitBattle();
  m_battlePlayerSkillGauge->Dispose();
  m_battleHeroReal->Dispose();
  if (m_cardDeckLink && m_isCardDeckOwner) {
    // The cards are reached through the deck's list, so they are disposed before the deck. The
    // list may hold null entries.
    for (const Ptr<AcCardReal>& card : m_cardDeckLink->CardRealList()) {
      if (card) card->Dispose();
    }
    m_cardDeckLink->Dispose();
  }
  m_cardDeckLink = nullptr;
  // Sent last, so listeners receive a player that has already lost its hero links and its deck.
  Notices().playerLeft.Emit(Self());
}

bool AcBattlePlayer::IsValid() const { return m_battleHeroReal->IsValid(); }

ETeamSide AcBattlePlayer::GetTeamSide() const {
  // None means not yet worked out. A side once found is kept without another look at m_groupId.
  if (m_teamSide == ETeamSide::None) m_teamSide = AcBattleUtility::GetTeamSide(m_groupId);
  return m_teamSide;
}

std::string AcBattlePlayer::GetName() const {
  // The first result is kept, even the empty name of an invalid player, so the hero and the player
  // info need to be in place before the first call.
  if (!m_Name) m_Name = _GetName();
  return *m_Name;
}

std::string AcBattlePlayer::_GetName() const {
  if (!IsValid()) return {};
  const bool hasUser = m_playerInfoLink && m_playerInfoLink->user;
  // The user's name comes before the hero's. A bot without a user whose hero is called Rook
  // becomes "Rook(AI)", or plain "Rook" if m_isInvisibleNamaAi is set.
  const std::string name = hasUser ? UserEx::Name(m_playerInfoLink->user) : GetHeroName();
  const bool isBot = IsCpu() || (m_playerInfoLink && m_playerInfoLink->isBot);
  return isBot && !m_isInvisibleNamaAi ? name + "(AI)" : name;
}

std::string AcBattlePlayer::GetHeroName() const {
  return IsValid() ? m_battleHeroReal->HeroRecordLink()->Name() : "";
}

std::string AcBattlePlayer::GetHeroShortcutName() const {
  return IsValid() ? m_battleHeroReal->HeroRecordLink()->NameShortcut() : "";
}

// 0 stands for no hero; the record is read only once IsValid holds.
int AcBattlePlayer::GetHeroId() const {
  return IsValid() ? m_battleHeroReal->HeroRecordLink()->Id() : 0;
}

int AcBattlePlayer::GetRoleType() const {
  return IsValid() ? m_battleHeroReal->HeroRecordLink()->RoleType() : 0;
}

void AcBattlePlayer::AddLevel(int levels) {
  // The levels are added first, because TotalLife then gives the new maximum that the hero in the
  // scene receives. Without such a hero only the battle values change.
  m_battleHeroReal->AddHeroLevel(levels);
  if (m_heroLink) m_heroLink->SetMaxHp(m_battleHeroReal->TotalLife());
}

void AcBattlePlayer::ResetLevel() { m_battleHeroReal->ResetLevel(); }

int AcBattlePlayer::GetHeroLevel() const { return m_battleHeroReal->HeroLevel(); }

bool AcBattlePlayer::EquipCard(int slotNo) {
  AcBattleCardDeckSystem& deck = *m_cardDeckLink->BattleCardDeckSystem();
  // The deck equips first and the battle values then take the card it reports. If the deck
  // refuses, the second call is skipped and the battle values keep their card.
  return deck.EquipCard(slotNo, m_battleHeroReal->TotalCoolTimeRatio()) &&
         m_battleHeroReal->EquipCard(deck.GetEquipCardReal(), slotNo);
}

bool AcBattlePlayer::EquipCardFirst() {
  AcBattleCardDeckSystem& deck = *m_cardDeckLink->BattleCardDeckSystem();
  // The caller names no slot here, so the number is read back from the deck after it has chosen.
  return deck.EquipCardFirst() &&
         m_battleHeroReal->EquipCard(deck.GetEquipCardReal(), deck.GetEquipCardSlotNo());
}

int AcBattlePlayer::GetCurrentEquipCardSlotNo() const {
  return IsValid() ? m_battleHeroReal->EquipCardSlotNo() : 0;
}

EAttributeType AcBattlePlayer::GetCurrentEquipAttribute() const {
  return m_battleHeroReal->GetCurrentAttributeType();
}

Color AcBattlePlayer::GetCurrentEquipAttributeColor() const {
  return AcColorDefine::GetColorAttribute(GetCurrentEquipAttribute());
}

// 0 covers three cases alike: an invalid player, no equipped card, and a card without a skill
// record.
int AcBattlePlayer::GetCurrentSkillType_01() const {
  const Ptr<AcCardReal>& card = m_battleHeroReal->EquipCardRealLink();
  if (!IsValid() || !card || !card->MdCardSkillRecordLink()) return 0;
  return card->MdCardSkillRecordLink()->skill_type1;
}

// Like the setters below, this reaches through the deck without a test, so SetupDeck must have
// come first.
float AcBattlePlayer::GetCooldownTime(int slotNo) const {
  return m_cardDeckLink->BattleCardDeckSystem()->GetCardSkillCoolDown(slotNo);
}

void AcBattlePlayer::SetCooldownTime(int slotNo, float seconds) {
  m_cardDeckLink->BattleCardDeckSystem()->SetCardSkillCoolDown(slotNo, seconds);
}

void AcBattlePlayer::SyncCooldownTime(int slotNo, float seconds) {
  m_cardDeckLink->BattleCardDeckSystem()->SyncCardSkillCoolDown(slotNo, seconds);
}

void AcBattlePlayer::SetIsSkipCardSkillCoolDown(bool skip) {
  m_cardDeckLink->SetIsSkipCardSkillCoolDown(skip);
}

void AcBattlePlayer::CancelSkill(int slotNo) {
  // The slots on screen are the own player's.
  if (IsOwner()) Notices().ownCardCancelled.Emit(slotNo);
}

int AcBattlePlayer::GetUsableCardSlotNoRandom(int areaShape, float range, bool isOverRange,
                                              const std::vector<int>& skillTypes) const {
  const std::vector<int> slots =
      m_battleHeroReal->CardDeckLink()->BattleCardDeckSystem()->GetEnableSkillCardSlotNo(
          areaShape, range, isOverRange, skillTypes);
  // Of slots 1 and 3 either may come back. No usable slot gives -1, which callers must test for
  // before they use the result as a slot number.
  return slots.empty() ? -1 : Random::Pick(slots);
}

EAttributeType AcBattlePlayer::GetCardAttribute(int slotNo) const {
  return m_cardDeckLink->GetCardAttribute(slotNo);
}

Ptr<AcCardReal> AcBattlePlayer::GetCardReal(int slotNo) const {
  return m_cardDeckLink->GetCardReal(slotNo);
}

Ptr<const AcMasterDataCardSkillRecord> AcBattlePlayer::GetSkillRecord(int slotNo) const {
  return m_cardDeckLink->GetSkillRecord(slotNo);
}

Ptr<AcSkillParamGrowth> AcBattlePlayer::GetSkillParamGrowth(int slotNo) const {
  return m_cardDeckLink->GetSkillParamGrowth(slotNo);
}

Ptr<AcSkillParamGrowth> AcBattlePlayer::GetSpecialSkillParamGrowth() const {
  return m_battleHeroReal->HeroSpecialParamGrowth();
}

int AcBattlePlayer::GetCardLevelTotal() const { return m_cardDeckLink->GetCardLevelTotal(); }

bool AcBattlePlayer::HasAttribute(EAttributeType attribute) const {
  return m_cardDeckLink->HasAttribute(attribute, true);
}

int AcBattlePlayer::GetAttributeSlotNo(EAttributeType attribute) const {
  return m_cardDeckLink->GetAttributeSlotNo(attribute, true);
}

// False also for a player with no hero linked, so it does not prove that a hero is alive.
bool AcBattlePlayer::IsDead() const { return IsHeroControllerLinked() && m_heroLink->IsHpZero(); }

bool AcBattlePlayer::IsAnyAttacking() const {
  return IsHeroControllerLinked() && m_heroLink->IsAnyAttacking();
}

bool AcBattlePlayer::HasTargetObject() const {
  return IsHeroControllerLinked() && GetTargetBattleObject();
}

AcBattleObject* AcBattlePlayer::GetTargetBattleObject() const {
  return m_heroControlLink ? m_heroControlLink->TargetObj() : nullptr;
}

// 0 stands for no target, so two players without one give equal ids.
int AcBattlePlayer::GetTargetBattleObjectId() const {
  const AcBattleObject* target = GetTargetBattleObject();
  return target ? target->Id() : 0;
}

// Without a linked hero the target is dropped, not kept for a later link.
void AcBattlePlayer::SetTargetBattleObject(const Vec3& position, AcBattleObject* target, bool) {
  if (IsHeroControllerLinked()) m_heroControlLink->SetTarget(position, target);
}

// Skills have targets of their own, held in the control's targeting and read apart from the
// current target that GetTargetBattleObject returns.
AcBattleObject* AcBattlePlayer::GetSkillTargetBattleObject() const {
  if (!m_heroControlLink) return nullptr;
  return m_heroControlLink->Targeting().SkillTargetObj;
}

AcBattleObject* AcBattlePlayer::GetSpecialSkillTargetBattleObject() const {
  if (!m_heroControlLink) return nullptr;
  return m_heroControlLink->Targeting().SpecialSkillTargetObj;
}

bool AcBattlePlayer::GetIsEnableBattleAI() const {
  return m_heroControlLink && m_heroControlLink->IsEnableAI();
}

// A choice made before a control is linked is lost, since nothing here remembers it.
void AcBattlePlayer::SetIsEnableBattleAI(bool enable) {
  if (m_heroControlLink) m_heroControlLink->SetIsBattleHeroAiEnable(enable);
}

void AcBattlePlayer::SwitchIsEnableBattleAI() {
  if (m_heroControlLink) m_heroControlLink->SwitchIsBattleHeroAiEnable();
}

// Does nothing while the player has no face texture controller, and the id is not stored for
// later.
void AcBattlePlayer::SetHeroFaceId(int faceId) {
  if (m_heroFaceTextureController) m_heroFaceTextureController->SetId(faceId, 0);
}

}  // namespace varnex
