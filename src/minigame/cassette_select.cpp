/*
 * Runs the cassette menu through one reactive index. The select controller moves the index on a
 * press and loads the cassette it points to. The list controller builds one label for each
 * cassette at start, then follows the index: it shifts the strip and passes the focus from the old
 * label to the new one. The labels show the focus by playing their tweens forward or in reverse.
 */
#include "minigame/cassette_select.h"

#include "engine/anim/tween/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "minigame/mini_game_body.h"

namespace varnex::minigame::cassetteSelect {

void CassetteElement::Describe(Schema<CassetteElement>& schema) {
  schema.VARNEX_FIELD(minigameTemplate).Required();
  schema.VARNEX_FIELD(image).Required();
  schema.VARNEX_FIELD(title);
  schema.VARNEX_FIELD(color);
}

void CassetteSelectController::Describe(Schema<CassetteSelectController>& schema) {
  schema.VARNEX_FIELD(cassettes).Required();
}
VARNEX_COMPONENT(CassetteSelectController);

// Both in one step: the focus moves first, and the newly focused cassette is loaded.
void CassetteSelectController::onFixedUpdate(float) {
  if (IsTrigOnSelect() || IsTrigOnB()) {
    // With three cassettes the index goes 0, 1, 2 and back to 0. The list must not be empty, as
    // the remainder needs a divisor other than zero.
    currentIndexReactiveProperty.SetValue((CurrentIndex() + 1) % std::ssize(cassettes));
  }
  if (IsTrigOnStart() || IsTrigOnA()) {
    m_body->LoadCassette(CurrentCassetteElement().MiniGameTemplate()->Object().Name());
  }
}

void CassetteListItemController::Describe(Schema<CassetteListItemController>& schema) {
  schema.VARNEX_FIELD(image).Required();
  schema.VARNEX_FIELD(title);
  schema.VARNEX_FIELD(frame);
  schema.VARNEX_FIELD(layoutElement).Required();
}
VARNEX_COMPONENT(CassetteListItemController);

// Gathered at creation because Setup already plays them through Focus or Unfocus.
void CassetteListItemController::OnCreate() {
  const std::vector<Tween*> own = Object().GetComponents<Tween>();
  tweeners = {own.begin(), own.end()};
}

CassetteListItemController& CassetteListItemController::Setup(const CassetteElement& cassette,
                                                              bool isFocus) {
  image->SetSprite(cassette.Image());
  // The caption and the frame are optional in the layout, unlike the image.
  if (title) title->SetText(cassette.title);
  if (frame) frame->SetColor(cassette.color);
  isFocus ? Focus() : Unfocus();
  return *this;
}

void CassetteListItemController::Focus() {
  for (const Ref<Tween>& tween : tweeners) tween->PlayForward();
}

void CassetteListItemController::Unfocus() {
  for (const Ref<Tween>& tween : tweeners) tween->PlayReverse();
}

void CassetteListController::Describe(Schema<CassetteListController>& schema) {
  schema.VARNEX_FIELD(owner).Required();
  schema.VARNEX_FIELD(layoutGroup).Required();
  schema.VARNEX_FIELD(itemTemplate).Required();
}
VARNEX_COMPONENT(CassetteListController);

void CassetteListController::OnStart() {
  cachedTransform = &UiRect::Of(Object());
  // The size and the transform are needed by SetPosition, which CreateList calls, so both are set
  // before the list is built.
  cachedItemSize = itemTemplate->LayoutElement().PreferredSize();
  CreateList(owner->CurrentIndex());
  // Pairwise has no pair to give until a second value arrives, so CreateList itself sets the first
  // position and focus.
  owner->CurrentIndexReactiveProperty().Pairwise().Subscribe(this, [this](const Change<int>& step) {
    SetPosition(step.current);
    FocusItem(step.previous, step.current);
  });
}

void CassetteListController::CreateList(int initialIndex) {
  const std::vector<CassetteElement>& cassettes = owner->Cassettes();
  for (int index = 0; index < std::ssize(cassettes); ++index) {
    CassetteListItemController& item = Instantiate(*itemTemplate, &Object());
    // Labels are stored in the order of the cassettes, so one index serves both lists; FocusItem
    // relies on this.
    items.emplace_back(&item.Setup(cassettes[index], index == initialIndex));
  }
  SetPosition(initialIndex);
}

void CassetteListController::SetPosition(int index) {
  cachedTransform->SetAnchoredPosition(GetListPosition(index));
}

Vec2 CassetteListController::GetListPosition(int index) const {
  const float width = cachedItemSize.x;
  // Moves the strip left by the distance to the label's centre. With a width of 100 and a gap of
  // 10, label 2 starts at 220 and has its centre at 270, so x is -200 - 50 - 20 = -270.
  return {-(index * width) - width * 0.5f - index * layoutGroup->Gap(), 0};
}

void CassetteListController::FocusItem(int oldIndex, int newIndex) {
  items.at(oldIndex)->Unfocus();
  items.at(newIndex)->Focus();
}

}  // namespace varnex::minigame::cassetteSelect
