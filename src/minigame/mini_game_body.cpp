/*
 * Runs the console around one cassette slot, m_minigame. LoadCassette only empties the slot and
 * notes a name; OnUpdate sees the name and starts StateLoadCassette, which waits, builds the
 * prefab and hands the cassette this body so that it can read the buttons. Button events change
 * m_keys, and OnPhysicsStep lets the cassette read them before it latches them. SetColor stands
 * apart from this and only repaints the console.
 */
#include "minigame/mini_game_body.h"

#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "minigame/mini_game_manager.h"

namespace varnex {
namespace {

constexpr float kLoadSeconds = 2;

}  // namespace

void AcMiniGameBody::BodyColor::Config::Describe(Schema<Config>& schema) {
  schema.VARNEX_FIELD(m_BodyColor);
  schema.VARNEX_FIELD(m_EdgeColor);
  schema.VARNEX_FIELD(m_NameRoot);
  schema.VARNEX_FIELD(m_NameImages);
  schema.VARNEX_FIELD(m_NameColor);
  schema.VARNEX_FIELD(m_AButtonColor);
  schema.VARNEX_FIELD(m_BButtonColor);
  schema.VARNEX_FIELD(m_ControlButtonTextColor);
  schema.VARNEX_FIELD(m_ButtonBackColor);
}

void AcMiniGameBody::BodyColor::Describe(Schema<BodyColor>& schema) {
  schema.VARNEX_FIELD(m_BodyImage).Required();
  schema.VARNEX_FIELD(m_EdgeImage).Required();
  schema.VARNEX_FIELD(m_AButtonImage).Required();
  schema.VARNEX_FIELD(m_AButtonEdgeImage).Required();
  schema.VARNEX_FIELD(m_BButtonImage);
  schema.VARNEX_FIELD(m_BButtonEdgeImage);
  schema.VARNEX_FIELD(m_StartButtonEdgeImage).Required();
  schema.VARNEX_FIELD(m_SelectButtonEdgeImage).Required();
  schema.VARNEX_FIELD(m_NameRoot).Required();
  schema.VARNEX_FIELD(m_LoveVarnexNameRoot).Required();
  schema.VARNEX_FIELD(m_StartButtonText).Required();
  schema.VARNEX_FIELD(m_SelectButtonText).Required();
  schema.VARNEX_FIELD(config).Required();
}

void AcMiniGameBody::Describe(Schema<AcMiniGameBody>& schema) {
  schema.VARNEX_FIELD(m_DisplayRoot).Required();
  schema.VARNEX_FIELD(m_BodyColor).Required();
  schema.VARNEX_OPERATION(OnPressButton);
  schema.VARNEX_OPERATION(OnReleaseButton);
}
VARNEX_COMPONENT(AcMiniGameBody);

int AcMiniGameBody::LAYER_ID_HERO = 0;
int AcMiniGameBody::LAYER_ID_OBJ = 0;

void AcMiniGameBody::OnCreate() {
  LAYER_ID_HERO = Layers::Index("Hero");
  LAYER_ID_OBJ = Layers::Index("BattleObj");
}

// The buttons held when it was last hidden are let go.
void AcMiniGameBody::OnEnable() {
  // Both masks are cleared together, so letting go this way gives no off trigger.
  m_keys = {};
  if (m_minigame) m_minigame->onEnable();
}

std::string AcMiniGameBody::FirstSetCassette() {
  return AcMiniGameManager::IsInApril() ? APRIL_SET_CASSETTE : "CassetteSelect";
}

void AcMiniGameBody::LoadCassette(const std::string& name) {
  if (m_minigame && m_minigame->IsMatchName(name)) return;
  DestroyMinigame();
  m_requestedAssetName = name;
}

void AcMiniGameBody::LoadDefaultCassette() {
  if (!m_minigame) LoadCassette(FirstSetCassette());
}

void AcMiniGameBody::LoadLoveVarnexCassette() {
  if (m_minigame && !m_minigame->IsMatchName(APRIL_SET_CASSETTE)) DestroyMinigame();
  LoadCassette(APRIL_SET_CASSETTE);
}

void AcMiniGameBody::DestroyMinigame() {
  if (m_minigame) Destroy(&m_minigame->Object());
  // Cleared at once, since OnPhysicsStep calls LoadDefaultCassette straight after and that loads
  // only when this is null.
  m_minigame = nullptr;
  m_currentAssetName.clear();
}

void AcMiniGameBody::OnUpdate() {
  if (m_minigame) m_minigame->onUpdate(Time::UnscaledDelta());
  // The running check keeps it to one wait at a time. A name asked for in onUpdate above is picked
  // up in the same frame.
  if (!m_requestedAssetName.empty() && !m_loadCassette.IsRunning()) {
    m_loadCassette = StartRoutine(StateLoadCassette());
  }
}

// A name that is asked for during the wait replaces the earlier one.
Routine AcMiniGameBody::StateLoadCassette() {
  co_await Seconds(kLoadSeconds);
  // Taking the name empties the request, or OnUpdate would load the same cassette again. As the
  // wait does not restart, a name asked for 1.5 seconds into it shows after the remaining 0.5.
  m_currentAssetName = std::exchange(m_requestedAssetName, "");
  SceneObject& cassette = InstantiatePrefab("MiniGame/" + m_currentAssetName, m_DisplayRoot);
  m_minigame = cassette.RequireComponent<AcMiniGameBase>();
  m_minigame->SetBody(this);
}

void AcMiniGameBody::OnPhysicsStep() {
  // SELECT | START is 3, and both bits must be held. The slot is empty afterwards, so a pair still
  // held does not act again before the next cassette is in.
  if (m_minigame && m_keys.IsKeyPress(minigame::BTN_FLG::SELECT | minigame::BTN_FLG::START)) {
    DestroyMinigame();
    LoadDefaultCassette();
  } else if (m_minigame) {
    m_minigame->onFixedUpdate(Time::Delta());
  }
  // Comes last because the cassette's triggers compare with the previous step: latched earlier,
  // both masks would be equal and no trigger would show.
  m_keys.Latch();
}

void AcMiniGameBody::BodyColor::SetColor(int index) {
  if (index < 0 || index >= std::ssize(config) || index == currentIndex) return;
  currentIndex = index;
  const Config& look = config[index];
  m_BodyImage->SetColor(look.m_BodyColor);
  m_EdgeImage->SetColor(look.m_EdgeColor);
  // The plate of the look that goes is hidden too, so that two never lie over each other.
  for (const Config& other : config) {
    if (other.m_NameRoot) other.m_NameRoot->SetActive(false);
  }
  m_LoveVarnexNameRoot->SetActive(false);
  m_NameRoot->SetActive(!look.m_NameRoot);
  // Must follow the loop, which has hidden every look's plate, this one included.
  if (look.m_NameRoot) look.m_NameRoot->SetActive(true);
  for (const Ref<UiGraphic>& name : look.m_NameImages) name->SetColor(look.m_NameColor);
  m_AButtonImage->SetColor(look.m_AButtonColor);
  m_AButtonEdgeImage->SetColor(look.m_ButtonBackColor);
  // The B images are not Required in Describe, so a console may lack them.
  if (m_BButtonImage) m_BButtonImage->SetColor(look.m_BButtonColor);
  if (m_BButtonEdgeImage) m_BButtonEdgeImage->SetColor(look.m_ButtonBackColor);
  m_StartButtonEdgeImage->SetColor(look.m_ButtonBackColor);
  m_SelectButtonEdgeImage->SetColor(look.m_ButtonBackColor);
  m_StartButtonText->SetColor(look.m_ControlButtonTextColor);
  m_SelectButtonText->SetColor(look.m_ControlButtonTextColor);
}

}  // namespace varnex
