/*
 * Works out whether a control responds to the pointer and how it is tinted, and turns a click on a
 * button into its event. The pointer handlers store the result of CanOperate as the pressed state,
 * which Tint then reads.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace varnex {
namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.8f, 1};
constexpr Color kLockedTint{0.8f, 0.8f, 0.85f, 0.45f};

}  // namespace

// One enabled group that is not interactable, on the object itself or an ancestor, is enough to
// lock the control; a disabled group has no say.
bool UiControl::CanOperate() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const Ref<UiGroup> group = object->GetComponent<UiGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return m_interactable && IsActiveAndEnabled();
}

Ref<UiGraphic> UiControl::TargetGraphic() const {
  return m_targetGraphic ? m_targetGraphic.Get() : Object().GetComponent<UiGraphic>();
}

void UiControl::SetTargetGraphic(Ref<UiGraphic> graphic) { m_targetGraphic = std::move(graphic); }

// The fade goes by the control's own flag, so a lock by a group does not fade it. That flag is
// tested before the press.
Color UiControl::Tint() const {
  if (!m_interactable) return m_fadesWhenLocked ? kLockedTint : kWhite;
  return m_isPressed && m_dimsWhenPressed ? kPressedTint : kWhite;
}

void UiButton::OnPointerClick(PointerEvent& event) {
  if (CanOperate()) m_clicked.Emit();
}

void UiControl::Describe(Schema<UiControl>& schema) {
  schema.Field("interactable", &UiControl::m_interactable);
  schema.Field("target_graphic", &UiControl::m_targetGraphic);
  schema.Field("dims_when_pressed", &UiControl::m_dimsWhenPressed);
  schema.Field("fades_when_locked", &UiControl::m_fadesWhenLocked);
  schema.VARNEX_OPERATION(SetInteractable);
  schema.Requires<UiRect>();
}

void UiButton::Describe(Schema<UiButton>& schema) {
  schema.Extends<UiControl>();
  schema.Field("on_click", &UiButton::m_clicked);
}
VARNEX_COMPONENT(UiButton);

}  // namespace varnex
