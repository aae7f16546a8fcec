/*
 * Runs two card effects: the card shown over a hero that used it, and the marker of a waiting card
 * skill. Play dresses the first with picture, base and stars, replays the tweens below it and
 * suspends it when they are done, which hides it for reuse or destroys it. The marker switches
 * between looping particles and an ending burst, and its object is turned off after the burst has
 * died.
 */
#include "battle/presentation/hero/card_effects.h"

#include <algorithm>

#include "battle/players/cards/card_real.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/effect_contracts.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "masterdata/card/card_table.h"

namespace varnex {

void AcFxHeroSkill::Describe(Schema<AcFxHeroSkill>& schema) {
  schema.VARNEX_FIELD(m_imageCardBase).Required();
  schema.VARNEX_FIELD(m_imageCard).Required();
  schema.VARNEX_FIELD(m_imageStar).Required();
  schema.VARNEX_FIELD(m_rise);
  schema.VARNEX_FIELD(m_grpShown);
  schema.VARNEX_FIELD(m_sprRedCardBases);
  schema.VARNEX_FIELD(m_sprGreenCardBases);
  schema.VARNEX_FIELD(m_sprBlueCardBases);
  schema.VARNEX_FIELD(m_sprStars);
}
VARNEX_COMPONENT(AcFxHeroSkill);

void AcFxHeroSkill::OnCreate() {
  if (m_rise) m_riseHeight = m_rise->LocalPosition().y;
}

Rect AcFxHeroSkill::ScreenRect() const {
  if (!m_cardBox.IsPresent()) m_cardBox = KeptScreenRect(m_imageCardBase->OwnRect());
  return m_cardBox.Get();
}

void AcFxHeroSkill::SetShown(bool isShown) {
  if (m_grpShown) m_grpShown->SetAlpha(isShown ? 1 : 0);
}

bool AcFxHeroSkill::IsShown() const { return !m_grpShown || m_grpShown->Alpha() > 0; }

void AcFxHeroSkill::RiseBy(float metres) {
  if (!m_rise) return;
  const Vec3 at = m_rise->LocalPosition();
  // Measured from the height kept at creation, so calls do not add up: RiseBy(0.3) twice leaves it
  // 0.3 up.
  m_rise->SetLocalPosition(Vec3(at.x, m_riseHeight + metres, at.z));
}

// The canvas faces the camera under what carries it, so its own across is the view's.
void AcFxHeroSkill::SlideBy(float metres) {
  if (!m_grpShown) return;
  SceneObject& canvas = m_grpShown->Object();
  const Vec3 at = canvas.LocalPosition();
  if (at.x != metres) canvas.SetLocalPosition(Vec3(metres, at.y, at.z));
}

void AcFxHeroSkill::Play(const Ptr<AcCardReal>& card) {
  constexpr int kMostStars = 11;
  const auto record = card ? card->MdCardRecordLink() : nullptr;
  const Ptr<Texture> picture =
      record ? AcBattleFactory::Instance()->GetCardImage(record->file) : nullptr;
  // No card, no record and no picture all end here, before anything on the effect is changed.
  if (!picture) return Suspend();
  // A reused effect still has the rise, slide and alpha of its last play, so these are put back
  // first.
  RiseBy(0);
  SlideBy(0);
  SetShown(true);
  m_imageCard->SetSprite(picture);
  ShowRarity(Clamp(record->star_max, 1, kMostStars), card->GetAttributeType());
  // Ends the wait of an earlier play, whose Suspend could otherwise take this one down.
  StopAllRoutines();
  StartRoutine(RunTweens());
}

void AcFxHeroSkill::ShowRarity(int stars, EAttributeType attribute) const {
  const auto show = [](UiImage& image, const Sprites& sprites, size_t index) {
    if (!sprites.empty()) image.SetSprite(sprites[std::min(index, sprites.size() - 1)]);
  };
  // The star list is indexed by the count itself, the bases by one less, and too high an index
  // takes the last sprite. A star_max of 14 is clamped to 11 by Play, giving star sprite 11 and
  // base 10, or base 4 in a list of five.
  show(*m_imageStar, m_sprStars, stars);
  if (attribute == EAttributeType::Fire) show(*m_imageCardBase, m_sprRedCardBases, stars - 1);
  if (attribute == EAttributeType::Water) show(*m_imageCardBase, m_sprBlueCardBases, stars - 1);
  if (attribute == EAttributeType::Tree) show(*m_imageCardBase, m_sprGreenCardBases, stars - 1);
}

Routine AcFxHeroSkill::RunTweens() {
  const std::vector<Ref<Tween>> tweens = RefsBelow<Tween>(Object());
  for (Tween* tween : tweens) tween->Replay();
  // One tween that stays enabled keeps the card up; with no tweens the condition holds from the
  // start.
  co_await Until([&] { return std::ranges::none_of(tweens, &Tween::IsEnabled); });
  Suspend();
}

void AcFxHeroSkill::Suspend() { IsCached ? Object().SetActive(false) : Destroy(&Object()); }

void AcBattleFxCardStock::Describe(Schema<AcBattleFxCardStock>& schema) {
  schema.VARNEX_FIELD(m_loopParticleList);
  schema.VARNEX_FIELD(m_endParticleList);
  schema.VARNEX_FIELD(m_animator).Required();
}
VARNEX_COMPONENT(AcBattleFxCardStock);

void AcBattleFxCardStock::Show() {
  // The flag starts as true, so Show has an effect only after a Hide.
  if (std::exchange(m_isShow, true)) return;
  Object().SetActive(true);
  for (ParticleSystem* system : m_loopParticleList) system->Object().SetActive(true);
  for (ParticleSystem* system : m_endParticleList) {
    system->Stop();
    system->Clear();
  }
  // Without this, the routine of an interrupted Hide would still turn the object off while it is
  // meant to be shown.
  m_hiding.Stop();
}

void AcBattleFxCardStock::Hide() {
  if (!std::exchange(m_isShow, false)) return;
  for (ParticleSystem* system : m_loopParticleList) system->Object().SetActive(false);
  for (ParticleSystem* system : m_endParticleList) system->Play();
  m_hiding = StartRoutine(DeactivateWhenDone());
}

Routine AcBattleFxCardStock::DeactivateWhenDone() {
  const auto isAlive = [](const ParticleSystem* system) { return system->IsAlive(); };
  // Gives the end particles just started a frame to come alive; tested at once, they might already
  // count as done.
  co_await NextFrame();
  co_await Until([&] { return std::ranges::none_of(m_endParticleList, isAlive); });
  Object().SetActive(false);
}

float AcBattleFxCardStock::GetAnimationTime() const {
  return m_animator->CurrentState().normalizedTime;
}

void AcBattleFxCardStock::SetAnimationTime(float normalizedTime) const {
  // Stays in the current state and moves only its time, so a time read from one marker can bring
  // another into step.
  m_animator->Play(m_animator->CurrentState().nameHash, 0, normalizedTime);
}

}  // namespace varnex
