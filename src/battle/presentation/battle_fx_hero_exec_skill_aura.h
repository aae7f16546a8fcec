/*
 * Declares a set of hero colours and the component that paints a hero with them. SetParam hands
 * over three colour sets, the owner and the team before the start, and the later calls work on
 * that stored state. StartAura and EndAura both lead to SetAura, Rematch and EndBattle both lead
 * to EndSkill, and RevertColor is a call of SetHeroColor.
 */
#pragma once

#include <vector>

#include "app/config_param.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "core/game_enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class Material;

// The colours of heroes at one class of graphics quality.
struct AcBattleFxHeroExecSkillParam {
  static void Describe(Schema<AcBattleFxHeroExecSkillParam>& schema);

  Color SpecialExecHeroColor = Color::FromBytes(0x52, 0x54, 0x2A);
  // By default in, keep and out add up to 0.5 + 1.5 + 0.5 = 2.5 seconds.
  float SpecialInDuration = 0.5f;
  float SpecialKeepDuration = 1.5f;
  float SpecialOutDuration = 0.5f;
  Color SpecialAuraColorBlue = Color::FromBytes(0x4A, 0x28, 0xFF);
  Color SpecialAuraColorRed = Color::FromBytes(0xFF, 0x3E, 0x28);
  float SpecialAuraMagnitude = 0.02f;
  float SpecialAuraColorScale = 2;
  // Close to black on purpose of its role as an added tint: 0x10 of 0xFF is about 6% blue.
  Color AddGroupColorBlue = Color::FromBytes(0, 0, 0x10);
  Color AddGroupColorRed = Color::FromBytes(0x08, 0, 0);
  Color GroupBlueOutlineColor = Color::FromBytes(0x28, 0x40, 0xFF);
  Color GroupRedOutlineColor = Color::FromBytes(0xFF, 0x28, 0x28);
  float DefaultOutlineColorScale = 4;
  Color ShadowColor = Color::FromBytes(0x80, 0x80, 0x80);
  float OutlineWidth = 0.25f;
  float BigOutlineWidth = 0.5f;
};

// Paints a hero in its team's tint and outline, with an aura while its hero skill is ready and a
// flash when it is used. The operations that answer do nothing, and say so, before it has started.
class AcBattleFxHeroExecSkillAura final : public Component,
                                          public AcConfigParam::IEventReceiver,
                                          public ILobbyTeamColorChange {
 public:
  using Param = Ptr<AcBattleFxHeroExecSkillParam>;

  // Comes before the component starts.
  void SetParam(int userId, Param high, Param low, Param highNonHdr, bool isBlueTeam);
  // Stores the flag and repaints nothing by itself.
  void SetIsBigOutLine(bool isBig) { isBigOutLine = isBig; }
  void ChangeTeamColor(bool isBlueTeam);
  // A group other than Blue, None included, counts as the other team.
  void SetTeamColor(EGroupId group) override { ChangeTeamColor(group == EGroupId::Blue); }
  int OwnerUserId() const override { return m_ownerUserId; }

  bool IsReady() const { return m_isReady; }
  void StartAura(bool forceUpdate) { SetAura(true, forceUpdate); }
  void EndAura(bool forceUpdate) { SetAura(false, forceUpdate); }
  bool ExecHeroSkill();
  bool SetHeroColor(Color color);
  // Going back is an ordinary recolouring, so the answer is the one SetHeroColor gives.
  bool RevertColor() { return SetHeroColor(AddColor()); }
  bool Rematch() { return EndSkill(); }
  bool EndBattle() { return EndSkill(); }

  void OnStart() override;
  void OnQualityLevelChanged(int qualityLevel) override;

  bool IsHeroSkillColorChangeIgnored = false;

 private:
  struct AcMaterialInfo {
    Ptr<Material> material;
    bool keepsShadowColor = false;
  };

  const AcBattleFxHeroExecSkillParam& Colors() const;
  Color AddColor() const;
  void BindMaterials();
  void Repaint();
  void SetAura(bool isOn, bool forceUpdate);
  Routine Flash();
  Routine FadeTint(float seconds, bool isIn);
  bool EndSkill();

  // Must be declared before the two sets below. Members are initialised in order of declaration,
  // and those two start as pointers to this same object, so until they are replaced a change to
  // one set shows in all three.
  Param m_heroColorHigh = MakePtr<AcBattleFxHeroExecSkillParam>();
  Param m_heroColorLow = m_heroColorHigh;
  Param m_heroColorHighNonHdr = m_heroColorHigh;
  std::vector<AcMaterialInfo> m_matInfoList;
  RoutineHandle m_crtnHandleExecSkill;
  int m_ownerUserId = 0;
  bool isBigOutLine = false;
  bool m_isBlueTeam = false;
  bool m_isReady = false;
  bool m_isFlashing = false;
  bool m_isAuraOn = false;
};

}  // namespace varnex
