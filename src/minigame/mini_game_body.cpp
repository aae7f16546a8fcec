#include "minigame/mini_game_body.h"

#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "minigame/mini_game_manager.h"

namespace varnex {
namespace {

constexpr float kLoadSeconds = 2;

}  // namespace

void AcMiniGameBody::BodyColor::Describe(Schema<BodyColor>& schema) {
  schema.VARNEX_FIELD(m_BodyColor);
  schema.VARNEX_FIELD(m_AButtonColor);
  schema.VARNEX_FIELD(m_BButtonColor);
  schema.VARNEX_FIELD(m_NameRoot).Required();
}

void AcMiniGameBody::Describe(Schema<AcMiniGameBody>& schema) {
  schema.VARNEX_FIELD(m_DisplayRoot).Required();
  schema.VARNEX_FIELD(m_BodyImage).Required();
  schema.VARNEX_FIELD(m_AButtonImage).Required();
  schema.VARNEX_FIELD(m_BButtonImage).Required();
  schema.VARNEX_FIELD(config).Required();
  schema.VARNEX_OPERATION(OnPressButton);
  schema.VARNEX_OPERATION(OnReleaseButton);
}
VARNEX_COMPONENT(AcMiniGameBody);

std::string AcMiniGameBody::FirstSetCassette() {
  return AcMiniGameManager::IsInApril() ? APRIL_SET_CASSETTE : "CassetteSelect";
}

void AcMiniGameBody::LoadCassette(const std::string& name) {
  if (name == m_currentAssetName) return;
  DestroyMinigame();
  m_requestedAssetName = name;
}

void AcMiniGameBody::LoadDefaultCassette() {
  if (!m_minigame) LoadCassette(FirstSetCassette());
}

void AcMiniGameBody::DestroyMinigame() {
  if (m_minigame) Destroy(&m_minigame->Object());
  m_minigame = nullptr;
  m_currentAssetName.clear();
}

void AcMiniGameBody::OnUpdate() {
  if (!m_requestedAssetName.empty() && !m_loadCassette.IsRunning()) {
    m_loadCassette = StartRoutine(StateLoadCassette());
  }
}

// A name that is asked for during the wait replaces the earlier one.
Routine AcMiniGameBody::StateLoadCassette() {
  co_await Seconds(kLoadSeconds);
  m_currentAssetName = std::exchange(m_requestedAssetName, "");
  SceneObject& cassette = InstantiatePrefab("MiniGame/" + m_currentAssetName, m_DisplayRoot);
  m_minigame = cassette.RequireComponent<AcMiniGameBase>();
  m_minigame->SetBody(this);
}

void AcMiniGameBody::OnPhysicsStep() {
  m_keys.Latch();
  if (!m_minigame) return;
  if (m_keys.IsKeyPress(minigame::BTN_FLG::SELECT | minigame::BTN_FLG::START)) {
    DestroyMinigame();
    LoadDefaultCassette();
  } else {
    m_minigame->onFixedUpdate(Time::Delta());
  }
}

void AcMiniGameBody::SetBodyColor(int index) {
  if (index < 0 || index >= std::ssize(config)) return;
  const BodyColor& look = config[index];
  m_BodyImage->SetColor(look.m_BodyColor);
  m_AButtonImage->SetColor(look.m_AButtonColor);
  m_BButtonImage->SetColor(look.m_BButtonColor);
  for (const BodyColor& other : config)
    other.m_NameRoot->SetActive(other.m_NameRoot == look.m_NameRoot);
}

}  // namespace varnex
