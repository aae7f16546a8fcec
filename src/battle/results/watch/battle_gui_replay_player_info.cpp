/*
 * Shows one player's name, hero, deck and live figures, and lets the card's toggle pick that
 * player for the camera. SetPlayer binds the player and fills in what is drawn once: the name, the
 * hero icon and the card pictures. OnUpdate then keeps the gauges, stats, attribute and cooldowns
 * current. A choice travels the other way, from the toggle to AcBattleGuiBattleWatch as a group
 * and an index. The length of CardImages sets the number of slots, so CardRarities and
 * CardCooldown must be at least as long.
 */
#include "battle/results/watch/battle_gui_replay_player_info.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/rules/battle_utility.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr int kMostStars = 11;

// Compares the whole numbers, not the exact values, so a mark never contradicts the figure on the
// label. A base of 250 raised to 300 shows "300" with the up mark; if both come to the same whole
// number, neither mark shows.
void ShowStat(float base, const AcBattleHero& hero, EBuffDebuffPotencyType potency, UiText& label,
              SceneObject& upMark, SceneObject& downMark) {
  const int shown =
      ToInt(AcBattleUtility::CalcBuffDebuffParam(base, hero.GetBuffDebuffList(), potency));
  label.SetText(std::to_string(shown));
  upMark.SetActive(shown > ToInt(base));
  downMark.SetActive(shown < ToInt(base));
}

}  // namespace

void AcBattleGuiReplayPlayerInfo::Describe(Schema<AcBattleGuiReplayPlayerInfo>& schema) {
  schema.VARNEX_FIELD(PlayerNameText).Required();
  schema.VARNEX_FIELD(HeroIconImage).Required();
  schema.VARNEX_FIELD(AttributeImage).Required();
  schema.VARNEX_FIELD(PowerImage).Required();
  schema.VARNEX_FIELD(HpImage).Required();
  schema.VARNEX_FIELD(LevelText).Required();
  schema.VARNEX_FIELD(AttackText).Required();
  schema.VARNEX_FIELD(DefenceText).Required();
  schema.VARNEX_FIELD(MaxHpText).Required();
  schema.VARNEX_FIELD(AttackUpObject).Required();
  schema.VARNEX_FIELD(AttackDownObject).Required();
  schema.VARNEX_FIELD(DefenceUpObject).Required();
  schema.VARNEX_FIELD(DefenceDownObject).Required();
  // These two are not marked as required, so the code tests them before each use.
  schema.VARNEX_FIELD(tglSelected);
  schema.VARNEX_FIELD(imgSelected);
  schema.VARNEX_FIELD(CardImages).Required();
  schema.VARNEX_FIELD(CardRarities).Required();
  schema.VARNEX_FIELD(CardCooldown).Required();
  schema.VARNEX_FIELD(PlayerParams).Required();
  schema.VARNEX_FIELD(NoDataParams).Required();
}
VARNEX_COMPONENT(AcBattleGuiReplayPlayerInfo);

void AcBattleGuiReplayPlayerInfo::OnCreate() {
  // Puts the widgets in a definite state from the start: without a player NoDataParams shows, and
  // a player bound earlier is drawn again.
  SetPlayer(m_player);
  if (!tglSelected) return;
  tglSelected->ValueChanged().Subscribe(this, [this](bool isOn) {
    // A toggle that goes off is ignored, so when the choice moves from one card to another only
    // the newly chosen one reports. A card without a player has nothing to report.
    if (!isOn || !m_player) return;
    AcBattleGuiBattleWatch::SetSelectedPlayer(GroupId(), GroupIndex());
    AcBattleGuiBattleWatch::SetCameraSwitching();
  });
}

// Null unbinds the card: the toggle is disabled and NoDataParams takes the place of PlayerParams.
// The other widgets are not refilled then.
void AcBattleGuiReplayPlayerInfo::SetPlayer(const Ptr<AcBattlePlayer>& player) {
  m_player = player;
  const bool isBound = player != nullptr;
  ResultWidgets::SetActive(PlayerParams, isBound);
  ResultWidgets::SetActive(NoDataParams, !isBound);
  if (tglSelected) tglSelected->SetEnabled(isBound);
  if (imgSelected) imgSelected->SetEnabled(isBound);
  if (!isBound) return;
  PlayerNameText->SetText(player->GetName());
  ResultWidgets::ShowHeroIcon(HeroIconImage, player.get());
  ShowDeck();
}

void AcBattleGuiReplayPlayerInfo::SetSelected(bool isSelected) {
  if (isSelected && tglSelected) tglSelected->SetIsOn(true);
}

int AcBattleGuiReplayPlayerInfo::GroupId() const { return m_player ? m_player->GroupId() : 0; }

int AcBattleGuiReplayPlayerInfo::GroupIndex() const {
  return m_player ? m_player->PlayerInfoLink()->groupIndex : -1;
}

// Needs a bound player, which SetPlayer has made sure of before it calls this.
void AcBattleGuiReplayPlayerInfo::ShowDeck() const {
  for (int slot = 0; slot < std::ssize(CardImages); ++slot) {
    const Ptr<AcCardReal> card = m_player->GetCardReal(slot);
    if (!card || !card->IsValid()) continue;
    const AcMasterDataCardRecord& record = *card->MdCardRecordLink();
    AcBattleGuiResourceHolder::GetCard(record.file, ResultWidgets::Into(CardImages[slot]));
    // Keeps the request within 1 to 11 stars: a record with 0 asks for the picture of 1, and one
    // with 12 for that of 11.
    AcBattleGuiResourceHolder::GetCardRarity(Clamp(record.star_max, 1, kMostStars),
                                             ResultWidgets::Into(CardRarities.at(slot)));
  }
}

void AcBattleGuiReplayPlayerInfo::OnUpdate() {
  // A player can be bound while there is no hero to read from. The card then keeps the figures it
  // last showed.
  if (!m_player || !m_player->HeroLink()) return;
  const AcBattleHero& hero = *m_player->HeroLink();
  const AcBattleHeroReal& stats = *m_player->BattleHeroReal();
  PowerImage->SetFillAmount(m_player->BattlePlayerSkillGauge()->GetFillRatio());
  HpImage->SetFillAmount(hero.GetRatioHp());
  LevelText->SetText(std::to_string(m_player->GetHeroLevel()));
  MaxHpText->SetText(std::to_string(hero.MaxHp()));
  ShowAttribute(m_player->GetCurrentEquipAttribute());
  ShowStat(stats.TotalAttack(), hero, EBuffDebuffPotencyType::Attack, *AttackText, *AttackUpObject,
           *AttackDownObject);
  ShowStat(stats.TotalDefense(), hero, EBuffDebuffPotencyType::Defence, *DefenceText,
           *DefenceUpObject, *DefenceDownObject);
  for (int slot = 0; slot < std::ssize(CardImages); ++slot) ShowCooldown(slot);
}

void AcBattleGuiReplayPlayerInfo::ShowAttribute(EAttributeType attribute) {
  // Stores the new value and compares the old one in one step, so the colour and sprite are asked
  // for only on a change, not every frame. m_shownAttribute starts empty, which equals no
  // attribute, so the first call does draw.
  if (std::exchange(m_shownAttribute, attribute) == attribute) return;
  AttributeImage->SetColor(AcColorDefine::GetColorAttribute(attribute));
  AcBattleGuiResourceHolder::GetCardAtrributeSprite(attribute, ResultWidgets::Into(AttributeImage));
}

void AcBattleGuiReplayPlayerInfo::ShowCooldown(int slot) const {
  const Ptr<AcCardReal> card = m_player->GetCardReal(slot);
  const Ptr<AcBattleCardSystem> state = card ? card->BattleCardSystem() : nullptr;
  // True only with a `state`, which is why the cooldown time can be read below without another
  // test.
  const bool isCooling = state && state->IsCoolDown();
  AlphaTween& pulse = CardImages[slot]->Object().RequireComponent<AlphaTween>();
  pulse.SetEnabled(isCooling);
  UiText& label = *CardCooldown.at(slot);
  label.SetEnabled(isCooling);
  // A stopped pulse leaves the image at whatever alpha it had reached, so the card is set back to
  // fully opaque.
  if (!isCooling) return pulse.SetValue(1);
  // Working in whole tenths takes both parts of the label from one number: 12.5 seconds give 125,
  // shown as "12.5".
  const int tenths = ToInt(state->GetCoolDownTime() * 10);
  label.SetText(fmt::format("{}.{}", tenths / 10, tenths % 10));
}

}  // namespace varnex
