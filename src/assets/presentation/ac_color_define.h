#pragma once

#include "core/game_enums.h"
#include "core/singleton.h"
#include "engine/base/color.h"
#include "protocol/structure/time_reward.h"

namespace varnex {

// The named colours of the battle screens. A scene's instance may set each, for example
//   AcColorDefine: {m_TeamColor: {friend: "#3d8bff", enemy: "#ff4d5a"}}
class AcColorDefine final : public Singleton<AcColorDefine> {
 public:
  static constexpr Color C_00_00_00_05{0, 0, 0, 0.5f};

  static void Describe(Schema<AcColorDefine>& schema);
  AcColorDefine();

  // These give opaque black without an instance, and for a key that has no colour.
  static Color GetColorAttribute(EAttributeType attribute);
  static Color GetColorAttribute(structure::AttributeType attribute);
  static Color GetTeamSideColorIcon(EGroupId group);
  static Color GetTeamSideColorIcon(ETeamSide side);
  static Color GetTeamSideColorFont(ETeamSide side) { return GetTeamSideColorIcon(side); }
  static Color GetTeamSideColorHalfIcon(EGroupId group);
  static Color GetTeamSideColorHalfIcon(ETeamSide side);
  static Color GetTeamSideColorHalfFont(ETeamSide side) { return GetTeamSideColorHalfIcon(side); }
  // The colour of the group that opposes `aGroupId`.
  static Color GetTeamSideColorFriendOrEnemyInverse(int aGroupId, int aGroupIdOwn = 0);
  static Color GetTeamUINameColor(EGroupId group);
  static Color GetTeamUINameColor(int group);

  // These need an instance.
  static Color GetTargetUINormalColor();
  static Color GetTargetUIEngageColor();
  static Color GetTimeRewardIconColor(int aType);
  static Color GetTimeRewardFontColor(int aType);
  // Pass both the same random value from [0, 1) for one message.
  static Color GetChatMessageColor(EChatColor aChatColor, float random0_1);
  static Color GetChatMessageOutlineColor(EChatColor aChatColor, float random0_1);

 private:
  using Group = std::map<std::string, Color>;

  static Color OrBlack(Group AcColorDefine::* group, const char* name);
  static Color TeamColor(ETeamSide side, float strength);

  Group m_CardColor;
  Group m_TeamColor;
  Group m_TeamUINameColor;
  Group m_TargetUIColor;
  Group m_TimeRewardIconColor;
  Group m_TimeRewardFontColor;
  Group m_ChatMessageColor;
  Group m_ChatMessageOutlineColor;
};

}  // namespace varnex
