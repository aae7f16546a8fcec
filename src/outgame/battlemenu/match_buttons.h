#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiRect;
class UiText;
struct AcMasterDataArenaEnjoyMatchRecord;
}  // namespace varnex

// The random-match entries of the battle menu, which the lobby's gate menu shows as well.
namespace varnex::Main::Battle {

// The rank random-match button with the banner of the player's rank.
class RankMatchButtonController final : public Component {
 public:
  static void Describe(Schema<RankMatchButtonController>& schema);

  void SetupProperty(structure::BattleRank rank);
  const Ref<UiButton>& Button() const { return button; }

 private:
  static std::vector<std::string> DefaultBannerNames();

  Ref<UiButton> button;
  Ref<UiImage> banner;
  // Played below rank A, at A, and from S1 on.
  std::vector<Ref<SceneObject>> animationObjects;
  // One for each rank from F to S9.
  std::vector<std::string> rankBannerNames = DefaultBannerNames();
};

// An enjoy arena's random-match button: banner, title, information and closed mark.
class EnjoyMatchButtonController final : public Component {
 public:
  static void Describe(Schema<EnjoyMatchButtonController>& schema);

  // Without an arena the texts and the picture stay as they were; the same arena loads nothing.
  void SetupProperty(const Ptr<const AcMasterDataArenaEnjoyMatchRecord>& record, bool isOpen);
  const Ref<UiButton>& Button() const { return button; }
  int ArenaId() const { return arenaId; }

 private:
  Ref<UiButton> button;
  Ref<UiImage> banner;
  // Its size bounds the picture's.
  Ref<UiRect> layoutElement;
  Ref<UiText> title;
  Ref<UiText> information;
  Ref<SceneObject> closedObject;
  int arenaId = 0;
};

}  // namespace varnex::Main::Battle
