/*
 * Stateless helpers that switch and tint widgets, turn game records into names, texts and star
 * counts, and work out angles, scales and distances. The switching overloads all end in the one
 * that takes a scene object, which leaves an object alone if its state would not change.
 */
#include "battle/hud/hud_helpers.h"

#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/rules/battle_controller.h"
#include "core/text/sbt.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

constexpr int kCostumeDigits = 2;
constexpr int kMostRarityStars = 11;

}  // namespace

void HudHelpers::Show(SceneObject* object, bool isShown) {
  if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

void HudHelpers::Show(const Component* widget, bool isShown) {
  if (widget) Show(&widget->Object(), isShown);
}

void HudHelpers::ShowAll(const std::vector<Ref<SceneObject>>& objects, bool isShown) {
  for (SceneObject* object : objects) Show(object, isShown);
}

void HudHelpers::Tint(UiGraphic* graphic, Color color) {
  if (graphic) graphic->SetColor(color.WithAlpha(graphic->Alpha()));
}

HudHelpers::SpriteCallback HudHelpers::Into(const Ref<UiImage>& image) {
  return [image](const Ptr<Texture>& sprite) {
    if (image) image->SetSprite(sprite);
  };
}

std::string HudHelpers::HeroPictureName(const structure::Player& info) {
  const auto hero = AcMasterDataHero::GetById(info.heroInfo->heroId);
  if (!hero) return {};
  return hero->NameShortcut() + "_" + Sbt::ToString(info.heroInfo->costumeNo, kCostumeDigits);
}

std::string HudHelpers::AttributeRatioText(const AcMasterDataCardRecord& card) {
  return Format("x {0:#0.0}", card.at_attr_min);
}

int HudHelpers::RarityStars(const AcMasterDataCardRecord& card) {
  // A star_max of 0 gives 1 and one of 12 gives 11.
  return Clamp(card.star_max, 1, kMostRarityStars);
}

bool HudHelpers::IsRivalLead(int cardLevelLead) {
  // Strictly more: a lead equal to the tunable earns no mark.
  return cardLevelLead > ToInt(TunableOf({"BATTLE_RIVAL_CARD_LV", 1}));
}

bool HudHelpers::DiedOfSuspendPenalty(const AcBattlePlayer& player) {
  // Only the last death counts; a player without a death record gives false.
  const AcBattleDeathRecord* death = player.GetLastDeathRecord();
  return death && death->DeathReason() == battle::DEATH_REASON::SUSPEND_PENALTY;
}

float HudHelpers::HeadingOf(Vec2 direction) {
  // With x passed before y the angle is measured from straight up, and the minus makes it grow
  // counter-clockwise: (0, 1) gives 0, (1, 0) gives -90.
  return -std::atan2(direction.x, direction.y) * kRadToDeg;
}

void HudHelpers::CounterArRoll(SceneObject& widget, const Camera& camera) {
  if (!AcBattleController::IsARReplay()) return;
  // Sets z outright instead of adding to it, so repeated calls do not build up: a camera rolled by
  // 10 degrees gives -10.
  widget.SetLocalEulerAngles(WithZ(widget.LocalEulerAngles(), -camera.Object().EulerAngles().z));
}

float HudHelpers::ScaleAtDistance(float distance, float threshold, float minScale) {
  // With threshold 10 and minScale 0.4, a distance of 20 gives 0.5, and one of 50 gives 0.4 rather
  // than 0.2.
  return distance <= threshold ? 1 : Clamp(threshold / distance, minScale, 1);
}

float HudHelpers::GroundDistance(const Vec3& a, const Vec3& b) { return Length(WithY(a - b, 0)); }

}  // namespace varnex
