#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "minigame/mini_game_body.h"

namespace varnex::minigame::cassetteSelect {

// The console's menu: a strip of labels, each named after its cassette. Select or B moves the
// focus on, Start or A loads the focused one.
class CassetteSelectController final : public AcMiniGameBase {
 public:
  static void Describe(Schema<CassetteSelectController>& schema) {
    schema.VARNEX_FIELD(cassettes).Required();
    schema.VARNEX_FIELD(strip).Required();
  }

 private:
  void OnStart() override { Focus(0); }

  void onFixedUpdate(float) override {
    if (IsTrigOnSelect() || IsTrigOnB()) {
      Focus((currentIndex + 1) % cassettes.size());
    }
    if (IsTrigOnStart() || IsTrigOnA()) {
      m_body->LoadCassette(cassettes[currentIndex]->Name());
    }
  }

  void Focus(size_t index) {
    currentIndex = index;
    for (SceneObject* label : cassettes) {
      for (Tween* tween : label->GetComponents<Tween>())
        tween->Play(DirectionOf(label == cassettes[index]));
    }
    strip->RebuildLayout();
    strip->SetAnchoredX(-cassettes[index]->LocalPosition().x);
  }

  std::vector<Ref<SceneObject>> cassettes;
  Ref<UiRect> strip;
  size_t currentIndex = 0;
};
VARNEX_COMPONENT(CassetteSelectController);

}  // namespace varnex::minigame::cassetteSelect
