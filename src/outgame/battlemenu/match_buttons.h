#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
struct AcMasterDataArenaEnjoyMatchRecord;
}  // namespace varnex

namespace varnex::Main::Battle {

// The battle menu's rank random-match button with its rank banner.
// TODO(outgame/battlemenu): the rank banner of SetupProperty.
class RankMatchButtonController final : public Component {
 public:
  static void Describe(Schema<RankMatchButtonController>& schema);

  void SetupProperty(structure::BattleRank rank) {}
  const Ref<UiButton>& Button() const { return button; }

 private:
  Ref<UiButton> button;
};

// An enjoy arena's random-match button: banner, title, information and closed mark.
// TODO(outgame/battlemenu): the banner, title and information of SetupProperty.
class EnjoyMatchButtonController final : public Component {
 public:
  static void Describe(Schema<EnjoyMatchButtonController>& schema);

  void SetupProperty(const Ptr<const AcMasterDataArenaEnjoyMatchRecord>& record, bool isOpen);
  const Ref<UiButton>& Button() const { return button; }

 private:
  Ref<UiButton> button;
  Ref<SceneObject> closedObject;
};

}  // namespace varnex::Main::Battle
