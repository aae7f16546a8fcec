#include "data/proto_helper.h"

#include <gtest/gtest.h>

#include "protocol/message/guild_ranking.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/geometry.h"
#include "protocol/structure/guild_ranking.h"

namespace varnex {
namespace {

TEST(ProtoHelper, DumpsNestedRecordsAndMasksSecrets) {
  const message::ReqLogin login{.userId = 5,
                                .deviceInfo = MakePtr<message::ReqLogin::DeviceInfo>("abc")};
  EXPECT_EQ(AcProtoHelper::DumpAsString(login),
            "userId: 5\ndeviceInfo {\n  deviceModel: \"abc\"\n}\n"
            "saveConnectAccountType: SAVE_CONNECT_ACCOUNT_TYPE_NONE\n");
  EXPECT_EQ(AcProtoHelper::DumpAsString(message::ReqAuth{.onetiemPass = "x", .version = {1, 2}}, 1),
            "  onetiemPass: <secret>\n  version: 1\n  version: 2\n  protoVer: 0\n");
}

// Each component crosses unchanged both ways; an absent record reads as zero, and the rotation's
// "vector 4" keeps only x, y and z.
TEST(ProtoHelper, PositionsAndRotationsCrossUnchanged) {
  const Ptr<structure::Position> position = AcProtoHelper::ToProto(Vec3(1.5f, -2, 0));
  EXPECT_EQ(position->x, 1.5f);
  EXPECT_EQ(position->y, -2);
  EXPECT_EQ(position->z, 0);
  EXPECT_EQ(AcProtoHelper::ToEngineStructure(position), Vec3(1.5f, -2, 0));
  EXPECT_EQ(Position_Extensions::ToVector3(nullptr), Vec3(0));

  const auto rotation =
      MakePtr<structure::Rotation>(structure::Rotation{.x = 0.1f, .y = 0.2f, .z = 0.3f, .w = 0.9f});
  EXPECT_EQ(Rotation_Extensions::ToVector4(rotation), Vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(Rotation_Extensions::ToVector4(nullptr), Vec3(0));
  const Quat turn = AcProtoHelper::ToEngineStructure(rotation);
  EXPECT_EQ(Vec4(turn.x, turn.y, turn.z, turn.w), Vec4(0.1f, 0.2f, 0.3f, 0.9f));
  const Ptr<structure::Rotation> back = AcProtoHelper::ToProto(turn);
  EXPECT_EQ(Vec4(back->x, back->y, back->z, back->w), Vec4(0.1f, 0.2f, 0.3f, 0.9f));
}

// An absent optional text prints no line, and each element of a list of records its own block
// under the list's name.
TEST(ProtoHelper, DumpsEachListedRecordAsABlockAndSkipsAnAbsentText) {
  using Info = structure::GuildRankingHistoryInfo;
  const message::ResGetGuildRankingHistoryList answer{
      .guildIconId = 3,
      .historyInfos = {MakePtr<Info>(Info{.seasonId = 1}), MakePtr<Info>(Info{.seasonId = 2})}};
  const std::string season = "  ranking: 0\n  iconId: 0\n  point: 0\n  rankGrade: 0\n}\n";
  EXPECT_EQ(AcProtoHelper::DumpAsString(answer),
            "guildIconId: 3\nguildRankGrade: 0\nhistoryInfos {\n  seasonId: 1\n" + season +
                "historyInfos {\n  seasonId: 2\n" + season);
}

}  // namespace
}  // namespace varnex
