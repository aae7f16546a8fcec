#pragma once

#include "engine/base/color.h"
#include "engine/reactive/reactive_property.h"
#include "minigame/mini_game_base.h"

namespace varnex {
class Texture;
class Tween;
class UiImage;
class UiLayout;
class UiLayoutItem;
class UiRect;
class UiText;
}  // namespace varnex

// The console's menu: a strip of labels, one for each cassette. Select or B moves the focus on to
// the right, wrapping round; Start or A loads the focused cassette.
namespace varnex::minigame::cassetteSelect {

struct CassetteElement {
  static void Describe(Schema<CassetteElement>& schema);

  // The cassette's object name is the one that the console loads.
  const Ref<AcMiniGameBase>& MiniGameTemplate() const { return minigameTemplate; }
  const Ptr<Texture>& Image() const { return image; }

  Ref<AcMiniGameBase> minigameTemplate;
  Ptr<Texture> image;
  // The caption and the colour of the label around the picture.
  std::string title;
  Color color;
};

class CassetteSelectController final : public AcMiniGameBase {
 public:
  static void Describe(Schema<CassetteSelectController>& schema);

  const std::vector<CassetteElement>& Cassettes() const { return cassettes; }
  const ReactiveProperty<int>& CurrentIndexReactiveProperty() const {
    return currentIndexReactiveProperty;
  }
  int CurrentIndex() const { return currentIndexReactiveProperty.Value(); }
  const CassetteElement& CurrentCassetteElement() const { return cassettes.at(CurrentIndex()); }

  // Polled at each physics step, when the triggers change, so that a press counts once.
  void onFixedUpdate(float dt) override;

 private:
  std::vector<CassetteElement> cassettes;
  ReactiveProperty<int> currentIndexReactiveProperty{0};
};

class CassetteListItemController final : public Component {
 public:
  static void Describe(Schema<CassetteListItemController>& schema);

  CassetteListItemController& Setup(const CassetteElement& cassette, bool isFocus);
  // Every tween of the label, forward or in reverse.
  void Focus();
  void Unfocus();
  UiLayoutItem& LayoutElement() const { return *layoutElement; }

 private:
  void OnCreate() override;

  Ref<UiImage> image;
  Ref<UiText> title;
  Ref<UiImage> frame;
  Ref<UiLayoutItem> layoutElement;
  std::vector<Ref<Tween>> tweeners;
};

// The strip of labels, which moves so that the focused one stands at its anchor.
class CassetteListController final : public Component {
 public:
  static void Describe(Schema<CassetteListController>& schema);

  void CreateList(int initialIndex);
  void SetPosition(int index);
  // The strip's place for a label, with the labels laid out from its left edge.
  Vec2 GetListPosition(int index) const;
  void FocusItem(int oldIndex, int newIndex);

 private:
  void OnStart() override;

  Ref<CassetteSelectController> owner;
  Ref<UiLayout> layoutGroup;
  Ref<CassetteListItemController> itemTemplate;
  Ref<UiRect> cachedTransform;
  Vec2 cachedItemSize;
  std::vector<Ref<CassetteListItemController>> items;
};

}  // namespace varnex::minigame::cassetteSelect
