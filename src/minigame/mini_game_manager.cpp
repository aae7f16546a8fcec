#include "minigame/mini_game_manager.h"

#include "assets/asset_loader_hooks.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_body.h"
#include "net/server/server_date_time.h"

namespace varnex {
namespace {

using Main::Common::FadeType;

constexpr int kStoryColor = 2;

}  // namespace

void AcMiniGameManager::Describe(Schema<AcMiniGameManager>& schema) {
  schema.VARNEX_FIELD(m_overlay).Required();
  schema.VARNEX_FIELD(m_fade).Required();
  schema.VARNEX_FIELD(m_MiniGameBodyNew).Required();
  schema.VARNEX_FIELD(m_selectCassette);
}
VARNEX_COMPONENT(AcMiniGameManager);

void AcMiniGameManager::OnCreate() {
  Singleton::OnCreate();
  Global<AssetLoaderHooks>().setMiniGameVisible = [self = Ref(this)](bool visible) {
    if (self) self->SetVisible(visible ? FadeType::FOWARD_IN : FadeType::FOWARD_OUT, 0);
  };
}

bool AcMiniGameManager::IsInApril() {
  const auto season =
      AcMasterDataAll::IsLoaded() ? AcMasterDataAll::GetById("APRIL_FOOL_DAY") : nullptr;
  if (!season) return false;
  const DateTime now = Network::WebSocket::ServerDateTime::Now();
  try {
    const DateTime start(now.Year(), ToInt(season->param1), ToInt(season->param2),
                         ToInt(season->param3));
    return start <= now && now <= start.AddHours(season->param4);
  } catch (const std::out_of_range&) {
    return false;
  }
}

void AcMiniGameManager::SetVisible(FadeType fadeType, int colorIndex) {
  if (IsFadeIn(fadeType)) {
    InsertCassette(colorIndex);
    m_overlay->SetActive(true);
  }
  if (!m_overlay->IsActive()) return;
  StopAllRoutines();
  StartRoutine(DoTween(fadeType));
}

void AcMiniGameManager::SetVisible(bool visible) {
  StopAllRoutines();
  m_overlay->SetActive(visible);
  if (visible) m_fade->SkipToEnd();
}

void AcMiniGameManager::InsertCassette(int colorIndex) {
  const bool tellsStory = m_selectCassette == SelectCassette::LoveVarnex ||
                          (m_selectCassette == SelectCassette::Default && IsInApril());
  if (tellsStory) {
    m_MiniGameBodyNew->LoadCassette(AcMiniGameBody::APRIL_SET_CASSETTE);
  } else {
    m_MiniGameBodyNew->LoadDefaultCassette();
  }
  m_MiniGameBodyNew->SetBodyColor(tellsStory ? kStoryColor : colorIndex);
}

Routine AcMiniGameManager::DoTween(FadeType fadeType) {
  m_fade->Play(DirectionOf(IsFadeIn(fadeType)));
  co_await Until([this] { return !m_fade->IsEnabled(); });
  if (!IsFadeIn(fadeType)) m_overlay->SetActive(false);
}

}  // namespace varnex
