#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex {
class HeroGachaSequence;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Vavuze::HeroGacha {

// The drawn hero's texts and marks over the hero that the capsule leaves on stage. Going back
// first closes the stage under the flash.
class GachaResultView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GachaResultView>& schema);

  bool UseMainArgs() override { return true; }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;
  void OnStart() override;

  bool IsFadeWhenBack = false;

 private:
  Routine FadeOutRoutine(Observer<bool> answer);

  Ref<UiImage> img00HeroRole;
  Ref<UiText> txt00HeroName;
  Ref<UiText> txt00HeroInfo;
  Ref<UiText> txtHeroVariation;
  Ref<UiText> txtIllustrator;
  Ref<UiText> txtCharactorVoice;
  Ref<SceneObject> imgNewHero;
  Ref<SceneObject> imgNewVariation;
  Ref<UiButton> btnReturn;
  Ref<HeroGachaSequence> GachaSequence;
};

}  // namespace varnex::Main::Vavuze::HeroGacha
