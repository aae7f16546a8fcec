#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/game_enums.h"
#include "core/singleton.h"

namespace varnex {

class AcStageLand;
class UiImage;
class UiRect;

// Counts the lands of each team, with the own team on the left, and flashes a team that lacks one.
class AcBattleGuiBaseDestruction final : public Singleton<AcBattleGuiBaseDestruction> {
 public:
  static void Describe(Schema<AcBattleGuiBaseDestruction>& schema);

  static bool Rematch();
  // Takes up a new set of lands.
  static void RefreshView();
  static void SetIsFlashEnable(bool isEnabled);

  void OnStart() override;
  void OnUpdate() override;

 private:
  // One team's counter.
  struct Side {
    static void Describe(Schema<Side>& schema);

    void ShowDigit() const;
    void Flash(bool isOn) const;

    Ref<UiRect> m_tfScoreRoot;
    std::vector<Ref<UiImage>> m_imgScoreList;
    Ref<SceneObject> m_goTeamSign;
    AcTweenTarget m_twtgt;
    AcUiTweenGroup m_twgrp;
    int m_lastCount = 0;
  };

  Routine AwaitLands();
  void Count(Side& side, EGroupId group) const;

  Side m_blue;
  Side m_red;
  Ref<SceneObject> m_goContaintsRoot;
  std::vector<Ref<AcStageLand>> m_stageLandListLink;
  bool m_isRunning = false;
  bool m_areSidesSwapped = false;
  bool m_isBlockFlash = false;
};

}  // namespace varnex
