/*
 * Shows the own hero's attack, defence and life, with arrows for what buffs and debuffs do to
 * them. In each frame of a running battle the panel works out the plain and the changed value of a
 * stat and hands both to that stat's line. The line touches its text and arrows only when the
 * value differs from the last one.
 */
#include "assets/presentation/ac_color_define.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "core/game_enums.h"
#include "core/lc_behaviour.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// One of the hero's values, with an arrow while a buff or debuff moves it.
class HeroStatusLine final : public Component {
 public:
  static void Describe(Schema<HeroStatusLine>& schema);

  void Show(int base, int value) {
    // Keeps the arrow from being started again each frame: with 120 already on show, another 120
    // ends here.
    if (std::exchange(m_lastValue, value) == value) return;
    m_text->SetText(std::to_string(value));
    HudHelpers::Show(m_upArrow, value > base);
    HudHelpers::Show(m_downArrow, value < base);
    // With a base of 100, a value of 120 shows and plays the up arrow and 80 the down arrow. At
    // 100 both are hidden and neither plays.
    if (value != base) (value > base ? m_upArrow : m_downArrow)->PlayForward();
  }

 private:
  Ref<UiText> m_text;
  Ref<Tween> m_upArrow;
  Ref<Tween> m_downArrow;
  int m_lastValue = 0;
};

// The own hero's attack, defence and life.
class AcBattleGuiHeroStatus final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiHeroStatus>& schema);

 private:
  void OnUpdate() override {
    const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
    if (!own || !own->HeroLink() || !AcBattleUtility::IsBattleRunning()) return;
    const Color team = AcColorDefine::GetTeamSideColorIcon(static_cast<EGroupId>(own->GroupId()));
    // Done each frame, so the tint follows the player's current group.
    for (UiImage* image : m_imgBgColorChangeList) HudHelpers::Tint(image, team);

    const AcBattleHeroReal& stats = *own->BattleHeroReal();
    const auto showBuffed = [&](HeroStatusLine& line, float base, EBuffDebuffPotencyType potency) {
      // Both numbers are made whole before the line compares them, so the arrow agrees with the
      // text. A change that ToInt swallows gives no arrow.
      line.Show(ToInt(base), ToInt(AcBattleUtility::CalcBuffDebuffParam(
                                 base, own->HeroLink()->GetBuffDebuffList(), potency)));
    };
    showBuffed(*m_attack, stats.TotalAttack(), EBuffDebuffPotencyType::Attack);
    showBuffed(*m_defence, stats.TotalDefense(), EBuffDebuffPotencyType::Defence);
    // Life is given as its own base, so this line never shows an arrow. It is the total, not what
    // the hero has left.
    m_life->Show(stats.TotalLife(), stats.TotalLife());
  }

  Ref<HeroStatusLine> m_attack;
  Ref<HeroStatusLine> m_defence;
  Ref<HeroStatusLine> m_life;
  std::vector<Ref<UiImage>> m_imgBgColorChangeList;
};

}  // namespace

void HeroStatusLine::Describe(Schema<HeroStatusLine>& schema) {
  schema.VARNEX_FIELD(m_text).Required();
  schema.VARNEX_FIELD(m_upArrow).Required();
  schema.VARNEX_FIELD(m_downArrow).Required();
}
VARNEX_COMPONENT(HeroStatusLine);

void AcBattleGuiHeroStatus::Describe(Schema<AcBattleGuiHeroStatus>& schema) {
  schema.VARNEX_FIELD(m_attack).Required();
  schema.VARNEX_FIELD(m_defence).Required();
  schema.VARNEX_FIELD(m_life).Required();
  schema.VARNEX_FIELD(m_imgBgColorChangeList);
}
VARNEX_COMPONENT(AcBattleGuiHeroStatus);

}  // namespace varnex
