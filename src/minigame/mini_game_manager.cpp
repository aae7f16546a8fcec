/*
 * Shows and hides the console's overlay, with a fade or at once. OnCreate copies the template
 * tweens onto the overlay and gives the asset loader a hook into SetVisible. A fade in wakes the
 * console, puts in a cassette and shows the overlay before DoTween plays the tweens; a fade out
 * hides the overlay only when they are over. A new fade first stops the one before it.
 */
#include "minigame/mini_game_manager.h"

#include "assets/asset_loader_hooks.h"
#include "assets/ui/ui_tweens.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_body.h"

namespace varnex {
namespace {

using Main::Common::FadeType;

// An index into the body's looks; SetColor ignores it if fewer than three are set up.
constexpr int kStoryColor = 2;

}  // namespace

void AcMiniGameManager::Describe(Schema<AcMiniGameManager>& schema) {
  schema.VARNEX_FIELD(m_overlay).Required();
  schema.VARNEX_FIELD(forFowardIn);
  schema.VARNEX_FIELD(forFowardOut);
  schema.VARNEX_FIELD(forBackwardIn);
  schema.VARNEX_FIELD(forBackwardOut);
  schema.VARNEX_FIELD(m_MiniGameBodyNew).Required();
  schema.VARNEX_FIELD(m_selectCassette);
}
VARNEX_COMPONENT(AcMiniGameManager);

void AcMiniGameManager::OnCreate() {
  Singleton::OnCreate();
  InitTweener();
  Global<AssetLoaderHooks>().setMiniGameVisible = [self = Ref(this)](bool visible) {
    // The hook holds a Ref and tests it, in case the manager is gone when it is called.
    if (self) self->SetVisible(visible ? FadeType::FOWARD_IN : FadeType::FOWARD_OUT, 0);
  };
}

bool AcMiniGameManager::IsInApril() {
  const auto season =
      AcMasterDataAll::IsLoaded() ? AcMasterDataAll::GetById("APRIL_FOOL_DAY") : nullptr;
  if (!season) return false;
  const DateTime now = Network::WebSocket::ServerDateTime::Now();
  try {
    const DateTime start(now.Year(), ToInt(TunableParam(*season, 1)),
                         ToInt(TunableParam(*season, 2)), ToInt(TunableParam(*season, 3)));
    // Both ends count: a start of 1 April 0:00 with 24 hours still holds at exactly 2 April 0:00.
    return start <= now && now <= start.AddHours(TunableParam(*season, 4));
  } catch (const std::out_of_range&) {
    return false;
  }
}

void AcMiniGameManager::InitTweener() {
  // Tweens uses the fade type's value as the index, so this order must match the enum's.
  const std::array templates{forFowardIn, forFowardOut, forBackwardIn, forBackwardOut};
  for (size_t type = 0; type < templates.size(); ++type)
    CopyTweener2(tweener[type], templates[type]);
}

// The template lends only its settings: the copies on the overlay are what moves.
void AcMiniGameManager::CopyTweener2(std::vector<Ref<Tween>>& target,
                                     const Ref<SceneObject>& original) {
  if (original) target = CopyTweensTo(*original, *m_overlay);
}

const std::vector<Ref<Tween>>& AcMiniGameManager::Tweens(FadeType fadeType) const {
  return tweener.at(static_cast<size_t>(fadeType));
}

void AcMiniGameManager::SetVisible(FadeType fadeType, int colorIndex) {
  if (IsFadeIn(fadeType)) {
    // Going off and on again drops the buttons that were held when it was last hidden.
    m_MiniGameBodyNew->Object().SetActive(false);
    m_MiniGameBodyNew->Object().SetActive(true);
    InsertCassette(colorIndex);
    m_overlay->SetActive(true);
  }
  if (!m_overlay->IsActive()) return;
  // Must come before StartRoutine, as StopAllRoutines would end the new fade too.
  StopFades();
  StartRoutine(DoTween(fadeType));
}

void AcMiniGameManager::SetVisible(bool visible) {
  StopFades();
  m_overlay->SetActive(visible);
  if (!visible) return;
  // A fade that was cut short or went out may have left the tweens elsewhere; this puts them where
  // a finished fade in ends.
  for (const Ref<Tween>& tween : Tweens(FadeType::FOWARD_IN)) tween->SkipToEnd();
}

void AcMiniGameManager::StopFades() {
  StopAllRoutines();
  for (const std::vector<Ref<Tween>>& tweens : tweener) {
    for (const Ref<Tween>& tween : tweens) tween->Stop();
  }
}

void AcMiniGameManager::InsertCassette(int colorIndex) {
  const bool tellsStory = m_selectCassette == SelectCassette::LoveVarnex ||
                          (m_selectCassette == SelectCassette::Default && IsInApril());
  if (tellsStory) {
    m_MiniGameBodyNew->LoadLoveVarnexCassette();
  } else {
    m_MiniGameBodyNew->LoadDefaultCassette();
  }
  m_MiniGameBodyNew->SetBodyColor(tellsStory ? kStoryColor : colorIndex);
}

Routine AcMiniGameManager::DoTween(FadeType fadeType) {
  const std::vector<Ref<Tween>>& tweens = Tweens(fadeType);
  for (const Ref<Tween>& tween : tweens) tween->PlayForward();
  // Waiting on them in turn lasts as long as the longest: with 0.2 and 0.5 seconds, 0.2 and then
  // 0.3 more. An empty list falls through, so a fade out without a template hides the overlay at
  // once.
  for (const Ref<Tween>& tween : tweens)
    co_await Until([&] { return !tween || !tween->IsEnabled(); });
  if (!IsFadeIn(fadeType)) m_overlay->SetActive(false);
}

}  // namespace varnex
