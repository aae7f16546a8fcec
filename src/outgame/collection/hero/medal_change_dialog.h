/*
 * Declares the dialog that asks whether to change the medal in one slot, with the context it opens
 * from and the result it closes with. The caller fills MedalChangeContext, BeforeOpen turns it
 * into widgets, and MedalChangeResult carries the choice back.
 */
#pragma once

#include <vector>

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
class UiToggle;
struct AcMasterDataHeroRecord;
}  // namespace varnex

namespace varnex::Main::Vavuze {

struct MedalChangeContext {
  int heroId = 0;
  int heroCostumeNo = 0;
  // Compared with each entry's medalIndex; it is not a position in heroMedalInfos.
  int heroMedalIndex = 0;
  // The slots of this hero and costume.
  std::vector<Ptr<structure::HeroMedalInfo>> heroMedalInfos;
  std::vector<Ptr<structure::UserMedalInfo>> userMedalInfos;
  // If null, the hero's own medal row stays blank.
  Ptr<const AcMasterDataHeroRecord> heroRecord;
  bool autoChangeToggleForceOff = false;
};

// The defaults mean that nothing was decided; CanAutoChange matters only together with IsDecide.
struct MedalChangeResult {
  bool IsDecide = false;
  bool CanAutoChange = false;
};

// The medal in one slot, the player's stock of medals, and whether to change again and again.
class MedalChangeDialog final
    : public Windows::BaseWindowCallback<MedalChangeContext, MedalChangeResult> {
 public:
  using Context = MedalChangeContext;
  using Result = MedalChangeResult;

  static void Describe(Schema<MedalChangeDialog>& schema);

  bool CanAutoChange() const;

 protected:
  void OnWindowStart() override;
  void BeforeOpen(const Context& context) override;

 private:
  void ShowEquipment(const Context& context);
  void SetToggleVisibility(int totalMedalCount, bool forceOff);

  Ref<UiText> m_TitleName;
  Ref<UiText> m_TitleLevel;
  Ref<UiImage> m_ImageBG;
  Ref<UiImage> m_ImageIcon;
  Ref<SceneObject> m_ImageLevelBase;
  Ref<UiText> m_ImageLevel;
  Ref<SceneObject> m_ImageEmptyText;
  // Row 0 holds the basic ability and row 1 the colour bonus, paired by index with m_AbilityValue.
  std::vector<Ref<UiText>> m_Ability;
  std::vector<Ref<UiText>> m_AbilityValue;
  Ref<UiText> m_AbilityValueTotal;
  std::vector<Ref<UiText>> m_MedalName;
  std::vector<Ref<UiText>> m_MedalValue;
  Ref<UiButton> m_ButtonDecide;
  Ref<SceneObject> m_MedalEnough;
  Ref<SceneObject> m_MedalNotEnough;
  std::string m_EmptyMedalBG = "Medal/MedalBase00";
  Ref<SceneObject> autoChangeRoot;
  Ref<UiText> autoChangeMessage;
  Ref<UiToggle> autoChangeToggle;
};

}  // namespace varnex::Main::Vavuze
