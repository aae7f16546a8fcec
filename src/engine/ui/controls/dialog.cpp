/*
 * Keeps a pool of dialogs for each template name and shows them, with a backdrop behind the modal
 * ones. FromTemplate lends an instance, Show fills and raises it, and Hide makes it available
 * again. The pools and the event for shown dialogs are global.
 */
#include "engine/ui/controls/dialog.h"

#include <map>

#include "engine/base/global.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

struct DialogPool {
  Ref<UiDialog> original;
  std::vector<Ref<UiDialog>> instances;
};

struct DialogTemplates {
  std::map<std::string, DialogPool> byName;
  Event<SceneObject*> shown;
};

}  // namespace

// Registering a name again replaces its whole pool, so instances made from the earlier template
// are not lent again.
void UiDialog::AddTemplate(const std::string& name, UiDialog& dialog) {
  dialog.Object().SetActive(false);
  Global<DialogTemplates>().byName[name] = {.original = &dialog};
}

bool UiDialog::HasTemplate(const std::string& name) {
  const auto& pools = Global<DialogTemplates>().byName;
  return pools.contains(name) && pools.at(name).original;
}

Ref<UiDialog> UiDialog::FromTemplate(const std::string& name) {
  if (!HasTemplate(name)) throw std::invalid_argument("no dialog template named " + name);
  DialogPool& pool = Global<DialogTemplates>().byName.at(name);
  // An instance is lent from here until Hide, whether or not it is shown, so two calls in a row
  // give two different dialogs.
  auto spare =
      std::ranges::find_if(pool.instances, [](auto& each) { return each && !each->m_isLent; });
  if (spare == pool.instances.end()) {
    spare =
        pool.instances.insert(spare, Instantiate(*pool.original, pool.original->Object().Parent()));
    (*spare)->Object().SetName(name);
  }
  (*spare)->m_isLent = true;
  return *spare;
}

void UiDialog::OnCreate() {
  if (m_defaultButton) m_defaultButton->Clicked().Subscribe(this, [this] { OnDefaultButton(); });
}

// The backdrop is a sibling of the dialog, not its child, so it is destroyed separately.
void UiDialog::OnDestroy() { Destroy(m_backdrop); }

void UiDialog::Show(const DialogOptions& options) {
  if (m_title && options.title) m_title->SetText(*options.title);
  if (m_message && options.message) m_message->SetText(*options.message);
  if (options.canvas) Object().SetParent(&options.canvas->Object(), Keep::LocalPose);
  if (m_backdrop) m_backdrop->SetActive(false);
  if (options.modal) ShowBackdrop(options.modalColor);
  // This must follow ShowBackdrop, which makes the backdrop the last sibling: children A, dialog,
  // backdrop then become A, backdrop, dialog.
  Object().SetAsLastSibling();
  Object().SetActive(true);
  Shown().Emit(&Object());
}

Event<SceneObject*>& UiDialog::Shown() { return Global<DialogTemplates>().shown; }

void UiDialog::ShowBackdrop(Color color) {
  if (!m_backdrop) {
    m_backdrop = SceneObject::Create("Backdrop", Object().Parent());
    m_backdrop->AddComponent<UiImage>().SetHitTarget(true);
    UiRect::Of(*m_backdrop).SetFloating(true);
  }
  m_backdrop->GetComponent<UiImage>()->SetColor(color);
  m_backdrop->SetParent(Object().Parent(), Keep::LocalPose);
  m_backdrop->SetAsLastSibling();
  m_backdrop->SetActive(true);
}

// Clearing the flag returns the instance to its pool. The flag is private, so an override that
// does not call this keeps the dialog lent.
void UiDialog::Hide() {
  m_isLent = false;
  if (m_backdrop) m_backdrop->SetActive(false);
  Object().SetActive(false);
}

void UiDialog::Describe(Schema<UiDialog>& schema) {
  schema.Field("title_text", &UiDialog::m_title);
  schema.Field("message_text", &UiDialog::m_message);
  schema.Field("default_button", &UiDialog::m_defaultButton);
  schema.VARNEX_OPERATION(Hide);
  schema.Requires<UiRect>();
}
VARNEX_COMPONENT(UiDialog);

}  // namespace varnex
