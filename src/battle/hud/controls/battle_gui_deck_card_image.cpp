/*
 * Shows a slot's picture and rarity and plays the tweens for appearing, selecting, gestures and
 * their execution. Gesture tweens run forwards as the finger sets a move up and backwards when it
 * is given up. An execution stops them and sets m_isExecRunning, which holds further gesture
 * tweens back until the end callback has returned the picture to its place.
 */
#include "battle/hud/controls/battle_gui_deck_card_image.h"

#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/hud/hud_helpers.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace varnex {

using namespace AcGameUtility;

void AcBattleGuiDeckCardImage::Describe(Schema<AcBattleGuiDeckCardImage>& schema) {
  schema.VARNEX_FIELD(m_uiImage).Required();
  schema.VARNEX_FIELD(m_imgRarity);
  schema.VARNEX_FIELD(m_twListApear);
  schema.VARNEX_FIELD(m_twListSelect);
  schema.VARNEX_FIELD(m_twListSkillSetup);
  schema.VARNEX_FIELD(m_twListSkillExec);
  schema.VARNEX_FIELD(m_twListEquipSetup);
  schema.VARNEX_FIELD(m_twListEquipExec);
}
VARNEX_COMPONENT(AcBattleGuiDeckCardImage);

void AcBattleGuiDeckCardImage::_onAwake() {
  SetIsEnable(false);
  SetIsEnableTweenList(m_twListApear, false);
  SetIsEnableTweenList(m_twListSelect, false);
  StopGestureTweens();
  // The picture starts at zero scale, and no other code here sets the scale, so growing it is left
  // to the tweens.
  Object().SetLocalScale(kZero);
  RegistTweenListEndCallback(m_twListSkillExec, this, [this] { CbPlayTweenSkillExec(); });
  // Skill and equip end in the same way, so both lists share one callback.
  RegistTweenListEndCallback(m_twListEquipExec, this, [this] { CbPlayTweenSkillExec(); });
}

void AcBattleGuiDeckCardImage::LoadImage(const std::string& name, bool isHero) {
  // Set before the request, because a callback that came at once would otherwise have its Complete
  // overwritten.
  m_loadState = ELoadState::Loading;
  const auto load =
      isHero ? AcBattleGuiResourceHolder::GetHeroDeckIcon : AcBattleGuiResourceHolder::GetCard;
  load(name, [self = Ref(this)](const Ptr<Texture>& sprite) {
    // The slot's picture may be gone by the time the image arrives.
    if (!self) return;
    self->m_uiImage->SetSprite(sprite);
    self->m_loadState = ELoadState::Complete;
  });
}

void AcBattleGuiDeckCardImage::LoadRarity(int stars) const {
  AcBattleGuiResourceHolder::GetCardRarity(stars, HudHelpers::Into(m_imgRarity));
}

void AcBattleGuiDeckCardImage::SetIsEnable(bool isEnabled) {
  HudHelpers::Show(m_uiImage, isEnabled);
  HudHelpers::Show(m_imgRarity, isEnabled);
  // Each call with true starts the appear tweens from the beginning, even if the picture already
  // shows, so callers should not repeat it in every frame.
  if (isEnabled) PlayTweenListBegining(m_twListApear, true);
}

Color AcBattleGuiDeckCardImage::GetColor() const { return m_uiImage->GetColor(); }
void AcBattleGuiDeckCardImage::SetColor(Color color) const { m_uiImage->SetColor(color); }

void AcBattleGuiDeckCardImage::PlaySelect() const { PlayTweenListBegining(m_twListSelect, true); }
void AcBattleGuiDeckCardImage::PlaySkillSetup(bool isForward) const {
  PlayGesture(m_twListSkillSetup, isForward);
}
void AcBattleGuiDeckCardImage::PlayEquipSetup(bool isForward) const {
  PlayGesture(m_twListEquipSetup, isForward);
}

void AcBattleGuiDeckCardImage::PlaySkillExec() {
  // Stops the set-up tweens first, so that they do not pull at the picture while it flies. The
  // execution lists are switched off as well, then the wanted one is started anew.
  StopGestureTweens();
  PlayTweenListBegining(m_twListSkillExec, true);
  m_isExecRunning = true;
}

void AcBattleGuiDeckCardImage::PlayEquipExec() {
  StopGestureTweens();
  PlayTweenListBegining(m_twListEquipExec, true);
  m_isExecRunning = true;
}

// A picture that is flying off is left alone: the end of that flight brings it back.
void AcBattleGuiDeckCardImage::PlayGesture(const TweenList& tweens, bool isForward) const {
  if (!m_isExecRunning) PlayTweenListBegining(tweens, isForward);
}

void AcBattleGuiDeckCardImage::CbPlayTweenSkillExec() {
  StopGestureTweens();
  // The flight leaves the picture away from its slot, so it is put back at the anchor before it
  // appears again.
  UiRect::Of(Object()).SetAnchoredPosition(Vec2(0));
  PlayTweenListBegining(m_twListApear, true);
  // From here on gesture tweens are accepted again, and a slot that held its cool-down back may
  // show it.
  m_isExecRunning = false;
}

// Covers the four gesture and execution lists; the appear and select tweens go on running.
void AcBattleGuiDeckCardImage::StopGestureTweens() const {
  for (const TweenList* tweens :
       {&m_twListSkillSetup, &m_twListSkillExec, &m_twListEquipSetup, &m_twListEquipExec})
    SetIsEnableTweenList(*tweens, false);
}

}  // namespace varnex
