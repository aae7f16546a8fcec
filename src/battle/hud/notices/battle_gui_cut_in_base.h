#pragma once

#include "assets/ui/ui_tween_group.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "core/lc_behaviour.h"
#include "engine/base/color.h"

namespace varnex {

class AcBattlePlayer;
class AcStageLand;
class UiImage;
class UiText;

// A banner with a hero's portrait. It shows its requests one after another, each for a least time.
class AcBattleGuiCutInBase : public LcBehaviour {
 public:
  struct CRequest {
    Ptr<AcBattlePlayer> BattlePlayerLink;
    HeroCutInType CutInType = HeroCutInType::Normal;
    // The land of a capture.
    Ref<AcStageLand> UserData;
  };

  static void Describe(Schema<AcBattleGuiCutInBase>& schema);

  void Play(CRequest request);
  // Also drops the requests that wait.
  void Stop();
  void SetMinVisibleTime(float seconds) { m_minVisibleTime = seconds; }
  void OnUpdate() override;

 protected:
  void _onAwake() override { HideBanner(); }
  // Fills in what the kind of banner adds to portrait and name.
  virtual void _onPlay(const CRequest& request) = 0;

  AcUiTweenGroup m_twGroup;

 private:
  void HideBanner() const;
  void ShowPortrait(const CRequest& request);

  Ref<SceneObject> m_goRoot;
  std::vector<Ref<UiImage>> m_imgList;
  Ref<UiText> m_txtUserName;
  std::deque<CRequest> m_queue;
  // Absent once the request on show has had its least time.
  std::optional<float> m_elapsedTime;
  float m_minVisibleTime = 1;
  std::string m_LastImagePath;
};

// A colour that differs by team.
struct HudTeamColors {
  static void Describe(Schema<HudTeamColors>& schema);

  Color Of(const AcBattlePlayer& player) const;

  Color blue = kWhite;
  Color red = kWhite;
};

// A manager's two banners: the own side's and the other's, or for those who watch blue's and red's.
struct HudCutInPair {
  static void Describe(Schema<HudCutInPair>& schema);

  void Play(AcBattleGuiCutInBase::CRequest request) const;

  std::array<Ref<AcBattleGuiCutInBase>, 2> m_cutinList;
  float m_minVisibleTime = 1;
};

}  // namespace varnex
