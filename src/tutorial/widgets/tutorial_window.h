#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace varnex {

class UiButton;
class UiText;

// A message of the tutorial.
// TODO(tutorial): the header, pictures, progress bar, closing tween and the other templates.
class AcTutorialWindow final : public Component {
 public:
  static void Describe(Schema<AcTutorialWindow>& schema);

  void SetBodyText(std::string text);
  void RegisterCloseToButton();
  void Close();
  Observable<> OnCloseAsObservable() const { return onCloseSubject.AsObservable(); }

 private:
  Ref<UiButton> OkButton;
  Ref<UiText> BodyText;
  ResultSubject<> onCloseSubject;
};

}  // namespace varnex
