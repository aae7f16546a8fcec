// The competition chat's request and pushes, byte for byte, and its enumerations' strict reading.
#include <gtest/gtest.h>

#include "protocol/common/chat_message.h"
#include "protocol/message/competition_chat.h"
#include "protocol/serializer.h"
#include "support/base/hex.h"

namespace varnex {
namespace {

using namespace message;

TEST(CompetitionChatBytes, Bytes) {
  // Tags are the field number times 8 plus the wire type: 08, 10 and 1A are fields 1 and 2 as
  // varints and field 3 as a string of length 1.
  EXPECT_EQ(VnxSerializer::Write(ReqSendChat{.userId = 1, .roomId = 2, .chatMessage = "a"}),
            FromHex("08 01 10 02 1A 01 61"));
  // The unset room and message leave no bytes; 20 02 is field 4 with TYPE_TEAM.
  EXPECT_EQ(VnxSerializer::Write(
                ReqSendChat{.userId = 1, .chatSendType = common::ChatSendType::TYPE_TEAM}),
            FromHex("08 01 20 02"));
  EXPECT_TRUE(VnxSerializer::Write(PshSendChat{}).empty());
  // A zero-length field 1 still makes a chatMessage object, so present but empty differs from
  // absent.
  const auto single = VnxSerializer::Read<PshSendChat>(FromHex("0A 00"));
  EXPECT_TRUE(single->chatMessage);
  EXPECT_TRUE(single->chatMessageList.empty());
  // F8 01 is a two-byte tag, 248 = 31 * 8 + 0, so field 31 holds 7. It has to survive reading and
  // writing.
  const Bytes unknown = FromHex("08 05 12 01 41 F8 01 07");
  EXPECT_EQ(VnxSerializer::Write(*VnxSerializer::Read<ResSendChat>(unknown)), unknown);
}

TEST(CompetitionChatBytes, Enumerations) {
  for (const char* hex : {"30 04", "38 03", "40 05"}) {
    EXPECT_THROW(VnxSerializer::Read<common::ChatMessage>(FromHex(hex)), WireError) << hex;
  }
  // An explicit zero is a listed value for these three, unlike the 4, 3 and 5 refused above.
  const auto zeros = VnxSerializer::Read<common::ChatMessage>(FromHex("30 00 38 00 40 00"));
  EXPECT_EQ(zeros->team, common::CompetitionTeam::TEAM_NONE);
  EXPECT_EQ(zeros->sendType, common::ChatSendType::TYPE_NONE);
  EXPECT_EQ(zeros->messageType, common::MessageType::MESTYPE_NONE);
  EXPECT_THROW(VnxSerializer::Read<PshMemberListUpdate>(FromHex("10 03")), WireError);
  EXPECT_THROW(VnxSerializer::Write(ReqSendChat{.chatSendType = common::ChatSendType{3}}),
               WireError);
  // An enumeration written on its own is wrapped as field 1.
  EXPECT_EQ(VnxSerializer::Write(common::ChatSendType::TYPE_ALL), FromHex("08 01"));
  EXPECT_THROW(VnxSerializer::Read<common::ChatSendType>(FromHex("08 03")), WireError);
  EXPECT_EQ(VnxSerializer::Read<PshMemberListUpdate::EventType>(FromHex("08 02")),
            PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT);
}

}  // namespace
}  // namespace varnex
