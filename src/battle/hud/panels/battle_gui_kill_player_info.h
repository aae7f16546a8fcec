#pragma once

#include <functional>

#include "battle/hud/hud_helpers.h"
#include "core/lc_behaviour.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattlePlayer;
class AcCardReal;

// Gives an image the callback that puts its picture there.
using PictureInto = std::function<HudHelpers::SpriteCallback(const Ref<UiImage>&)>;
class UiImage;
class UiText;

// One of the killer's cards in the death window.
class HudKillerCard final : public Component {
 public:
  static void Describe(Schema<HudKillerCard>& schema);

  // An absent card leaves the slot blank. `into` gives each picture's image the callback that puts
  // the picture there.
  void Show(const Ptr<AcCardReal>& card, const PictureInto& into) const;

 private:
  Ref<UiImage> m_frame;
  Ref<UiImage> m_picture;
  Ref<UiImage> m_rarity;
  Ref<UiImage> m_attribute;
  Ref<UiText> m_ratio;
};

// The killer's part of the death window: face, name and deck.
class AcBattleGuiKillPlayerInfo final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiKillPlayerInfo>& schema);

  // The part is left out if no player has that id. `arrived` runs once every picture that it asked
  // for has come, at once if it asked for none.
  void Setup(int killerUserId, std::function<void()> arrived) const;

 private:
  void ShowMark(const AcBattlePlayer& killer, const PictureInto& into) const;

  Ref<UiImage> m_imgBg;
  Ref<UiImage> m_imgBg2;
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgHero;
  std::vector<Ref<HudKillerCard>> m_cardList;
  Ref<UiImage> m_imgMark;
};

}  // namespace varnex
