/*
 * Fills the banner with a player's name, score and hero picture, shows it, and hides it again as
 * soon as its clip no longer plays.
 */
#include "outgame/tournaments/room/compe_top_top_player.h"

#include "engine/anim/clip_player.h"
#include "engine/base/format.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/widgets/worn_hero_picture.h"

namespace varnex::Main::Competition {

void CompeTopTopPlayer::Describe(Schema<CompeTopTopPlayer>& schema) {
  schema.VARNEX_FIELD(m_txtPlayerName);
  schema.VARNEX_FIELD(m_imgHero);
  schema.VARNEX_FIELD(m_txtScore);
  schema.VARNEX_FIELD(m_animation);
}

void CompeTopTopPlayer::Play(const std::string& aPlayerName, const Ptr<structure::Profile>& aPlayer,
                             int aScore) {
  if (m_txtPlayerName) m_txtPlayerName->SetText(aPlayerName);
  if (m_txtScore) {
    m_txtScore->SetText(
        Format(AcMasterDataText::GetText(TEXT_ID_MAIN("COMPE_TOP_TOPPLAYER_POINT")), aScore));
  }
  if (m_imgHero) Windows::WornHeroPicture::Load(*m_imgHero, aPlayer);
  // A banner still up from an earlier call also goes off and on here, so this call starts from a
  // fresh activation.
  Object().SetActive(false);
  Object().SetActive(true);
  // The watch of an earlier call is dropped before the new one starts, or it could hide this
  // call's banner.
  m_disposer.Dispose();
  // With no clip the condition holds from the start, so the banner hides at the first check.
  m_disposer =
      Observe::When([animation = m_animation] { return !animation || !animation->IsPlaying(); })
          .Take(1)
          .Subscribe([self = Ref(this)](Unit) {
            if (self) self->Object().SetActive(false);
          });
}

VARNEX_COMPONENT(CompeTopTopPlayer);

}  // namespace varnex::Main::Competition
