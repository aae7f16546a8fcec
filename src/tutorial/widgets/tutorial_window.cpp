#include "tutorial/widgets/tutorial_window.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace varnex {

void AcTutorialWindow::SetBodyText(std::string text) {
  if (BodyText) BodyText->SetText(std::move(text));
}

void AcTutorialWindow::RegisterCloseToButton() {
  if (OkButton) OkButton->Clicked().Subscribe(this, [this] { Close(); });
}

void AcTutorialWindow::Close() {
  Destroy(&Object());
  onCloseSubject.Finish();
}

void AcTutorialWindow::Describe(Schema<AcTutorialWindow>& schema) {
  schema.VARNEX_FIELD(OkButton);
  schema.VARNEX_FIELD(BodyText);
}
VARNEX_COMPONENT(AcTutorialWindow);

}  // namespace varnex
