/*
 * Runs the banners that announce a hero with portrait and name. HudCutInPair picks the banner for
 * the player's side, Play queues the request there, and OnUpdate shows the next one when the last
 * has had its least time. The derived banner adds its own content through _onPlay.
 */
#include "battle/hud/notices/battle_gui_cut_in_base.h"

#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_types.h"
#include "battle/stage/land/stage_land.h"
#include "common/game_utility_ui.h"
#include "core/game_enums.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex {

void AcBattleGuiCutInBase::Describe(Schema<AcBattleGuiCutInBase>& schema) {
  schema.VARNEX_FIELD(m_goRoot).Required();
  schema.VARNEX_FIELD(m_twGroup);
  schema.VARNEX_FIELD(m_imgList);
  schema.VARNEX_FIELD(m_txtUserName).Required();
}

// Only queues; the banner appears in an update. Requests without a player are dropped here, so the
// code behind the queue may use the player unchecked.
void AcBattleGuiCutInBase::Play(CRequest request) {
  if (request.BattlePlayerLink && !m_imgList.empty()) m_queue.push_back(std::move(request));
}

void AcBattleGuiCutInBase::Stop() {
  m_queue.clear();
  HideBanner();
}

void AcBattleGuiCutInBase::HideBanner() const {
  m_goRoot->SetActive(false);
  m_twGroup.Stop();
}

void AcBattleGuiCutInBase::OnUpdate() {
  if (m_elapsedTime) {
    *m_elapsedTime += AcGameTimer::Game().unscaledDeltaTime();
    // The end of the least time only lets the next request in; it does not hide the banner. With 1
    // second and steps of 0.4, the third update clears the time at 1.2 and the fourth may show the
    // next request.
    if (*m_elapsedTime >= m_minVisibleTime) m_elapsedTime.reset();
    return;
  }
  if (m_queue.empty()) return;
  const CRequest request = m_queue.front();
  m_queue.pop_front();
  m_elapsedTime = 0;

  ShowPortrait(request);
  m_txtUserName->SetText(request.BattlePlayerLink->GetName());
  _onPlay(request);
  m_twGroup.Play(true);
  m_goRoot->SetActive(true);
}

void AcBattleGuiCutInBase::ShowPortrait(const CRequest& request) {
  const AcBattlePlayer& player = *request.BattlePlayerLink;
  const std::string path =
      AcBattleGuiResourceHolder::GetCutInSpritePath(request.CutInType, player.GetHeroShortcutName(),
                                                    player.PlayerInfoLink()->heroInfo->costumeNo);
  // The new path is stored and compared with the old one in one step. The same portrait again
  // needs no loading.
  if (std::exchange(m_LastImagePath, path) == path) return;
  // Off until the new picture is there, or the last hero's face would stand beside the new name.
  for (UiImage* image : m_imgList) image->SetEnabled(false);
  AcBattleGuiResourceHolder::GetCutInSprite(
      path, [self = Ref(this), path](const Ptr<Texture>& sprite) {
        // The picture may arrive late. If the banner has moved on from hero A to hero B, A's
        // picture no longer matches the stored path and is dropped.
        if (!self || !sprite || self->m_LastImagePath != path) return;
        AcGameUtility::SetSpriteToImageList(self->m_imgList, sprite);
        for (UiImage* image : self->m_imgList) image->SetEnabled(true);
      });
}

void HudTeamColors::Describe(Schema<HudTeamColors>& schema) {
  schema.VARNEX_FIELD(blue);
  schema.VARNEX_FIELD(red);
}

Color HudTeamColors::Of(const AcBattlePlayer& player) const {
  return GroupArg(player.GroupId()).Is(EGroupId::Blue) ? blue : red;
}

void HudCutInPair::Describe(Schema<HudCutInPair>& schema) {
  schema.VARNEX_FIELD(m_cutinList);
  schema.VARNEX_FIELD(m_minVisibleTime);
}

void HudCutInPair::Play(AcBattleGuiCutInBase::CRequest request) const {
  const Ptr<AcBattlePlayer> player = request.BattlePlayerLink;
  if (!player) return;
  // The side is read from the player, so a request without one has to end before this.
  const bool isFirstSide =
      IsWatchedBattle() ? GroupArg(player->GroupId()).Is(EGroupId::Blue) : player->IsFriend();
  AcBattleGuiCutInBase& banner = *m_cutinList[isFirstSide ? 0 : 1];
  banner.SetMinVisibleTime(m_minVisibleTime);
  banner.Play(std::move(request));
}

}  // namespace varnex
