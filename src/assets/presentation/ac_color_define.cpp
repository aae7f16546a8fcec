#include "assets/presentation/ac_color_define.h"

#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr Color kOpaqueBlack{0, 0, 0, 1};

constexpr Color Rgba(float r, float g, float b, float a = 255) {
  return {r / 255, g / 255, b / 255, a / 255};
}

const char* TimeRewardName(int type) {
  constexpr std::array kNames = {"normal", "silver", "gold", "platinum", "ext1", "ext2"};
  return kNames[type >= 1 && type <= std::ssize(kNames) ? type - 1 : 0];
}

const char* ChatName(EChatColor color, float random) {
  if (color == EChatColor::Mix_Pink_Orange) return ToInt(2 * random) == 0 ? "pink" : "orange";
  if (color == EChatColor::Pink) return "pink";
  return color == EChatColor::Orange ? "orange" : "normal";
}

}  // namespace

void AcColorDefine::Describe(Schema<AcColorDefine>& schema) {
  schema.VARNEX_FIELD(m_CardColor);
  schema.VARNEX_FIELD(m_TeamColor);
  schema.VARNEX_FIELD(m_TeamUINameColor);
  schema.VARNEX_FIELD(m_TargetUIColor);
  schema.VARNEX_FIELD(m_TimeRewardIconColor);
  schema.VARNEX_FIELD(m_TimeRewardFontColor);
  schema.VARNEX_FIELD(m_ChatMessageColor);
  schema.VARNEX_FIELD(m_ChatMessageOutlineColor);
}
VARNEX_COMPONENT(AcColorDefine);

AcColorDefine::AcColorDefine()
    : m_CardColor{{"fire", Rgba(255, 74, 47)},
                  {"water", Rgba(47, 128, 245)},
                  {"tree", Rgba(24, 160, 4)}},
      m_TeamColor{{"friend", Rgba(231, 218, 0)},
                  {"enemy", Rgba(206, 54, 226)},
                  {"free", Rgba(255, 255, 255)}},
      m_TeamUINameColor{{"team1", Rgba(27, 42, 122, 199)},
                        {"team2", Rgba(122, 30, 30, 199)},
                        {"free", Rgba(255, 255, 255, 199)}},
      m_TargetUIColor{{"normal", Rgba(24, 160, 4, 160)}, {"engage", Rgba(255, 122, 0, 160)}},
      m_TimeRewardIconColor{{"normal", Rgba(103, 65, 49)}, {"silver", Rgba(192, 192, 192)},
                            {"gold", Rgba(230, 180, 34)},  {"platinum", Rgba(229, 228, 226)},
                            {"ext1", Rgba(73, 0, 127)},    {"ext2", Rgba(167, 107, 223)}},
      m_TimeRewardFontColor(m_TimeRewardIconColor),
      m_ChatMessageColor{{"normal", Rgba(255, 255, 255)},
                         {"pink", Rgba(255, 139, 255)},
                         {"orange", Rgba(255, 149, 139)}},
      m_ChatMessageOutlineColor{
          {"normal", kOpaqueBlack}, {"pink", Rgba(157, 20, 157)}, {"orange", Rgba(157, 65, 20)}} {}

Color AcColorDefine::OrBlack(Group AcColorDefine::* group, const char* name) {
  return IsValid() ? ((*Instance()).*group).at(name) : kOpaqueBlack;
}

Color AcColorDefine::GetColorAttribute(EAttributeType attribute) {
  if (attribute == EAttributeType::Fire) return OrBlack(&AcColorDefine::m_CardColor, "fire");
  if (attribute == EAttributeType::Water) return OrBlack(&AcColorDefine::m_CardColor, "water");
  if (attribute == EAttributeType::Tree) return OrBlack(&AcColorDefine::m_CardColor, "tree");
  return kOpaqueBlack;
}

Color AcColorDefine::GetColorAttribute(structure::AttributeType attribute) {
  return GetColorAttribute(static_cast<EAttributeType>(attribute));
}

Color AcColorDefine::TeamColor(ETeamSide side, float strength) {
  Color color = kOpaqueBlack;
  if (side == ETeamSide::Friend) color = OrBlack(&AcColorDefine::m_TeamColor, "friend");
  if (side == ETeamSide::Enemy) color = OrBlack(&AcColorDefine::m_TeamColor, "enemy");
  if (side == ETeamSide::Free) color = OrBlack(&AcColorDefine::m_TeamColor, "free");
  return {color.r * strength, color.g * strength, color.b * strength, 1};
}

// Blue shares its colour with the friend side, and red with the enemy side.
Color AcColorDefine::GetTeamSideColorIcon(EGroupId group) {
  return GetTeamSideColorIcon(static_cast<ETeamSide>(group));
}

Color AcColorDefine::GetTeamSideColorIcon(ETeamSide side) { return TeamColor(side, 1); }

Color AcColorDefine::GetTeamSideColorHalfIcon(EGroupId group) {
  return GetTeamSideColorHalfIcon(static_cast<ETeamSide>(group));
}

Color AcColorDefine::GetTeamSideColorHalfIcon(ETeamSide side) { return TeamColor(side, 0.5f); }

Color AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(int aGroupId, int) {
  const auto group = static_cast<EGroupId>(aGroupId);
  if (group == EGroupId::Free) return GetTeamSideColorIcon(ETeamSide::Free);
  return GetTeamSideColorIcon(group == EGroupId::Blue ? ETeamSide::Enemy : ETeamSide::Friend);
}

Color AcColorDefine::GetTeamUINameColor(EGroupId group) {
  if (group == EGroupId::Blue) return OrBlack(&AcColorDefine::m_TeamUINameColor, "team1");
  if (group == EGroupId::Red) return OrBlack(&AcColorDefine::m_TeamUINameColor, "team2");
  if (group == EGroupId::Free) return OrBlack(&AcColorDefine::m_TeamUINameColor, "free");
  return kOpaqueBlack;
}

Color AcColorDefine::GetTeamUINameColor(int group) {
  return GetTeamUINameColor(static_cast<EGroupId>(group));
}

Color AcColorDefine::GetTargetUINormalColor() { return Instance()->m_TargetUIColor.at("normal"); }

Color AcColorDefine::GetTargetUIEngageColor() { return Instance()->m_TargetUIColor.at("engage"); }

Color AcColorDefine::GetTimeRewardIconColor(int aType) {
  return Instance()->m_TimeRewardIconColor.at(TimeRewardName(aType));
}

Color AcColorDefine::GetTimeRewardFontColor(int aType) {
  return Instance()->m_TimeRewardFontColor.at(TimeRewardName(aType));
}

Color AcColorDefine::GetChatMessageColor(EChatColor aChatColor, float random0_1) {
  return Instance()->m_ChatMessageColor.at(ChatName(aChatColor, random0_1));
}

Color AcColorDefine::GetChatMessageOutlineColor(EChatColor aChatColor, float random0_1) {
  return Instance()->m_ChatMessageOutlineColor.at(ChatName(aChatColor, random0_1));
}

}  // namespace varnex
