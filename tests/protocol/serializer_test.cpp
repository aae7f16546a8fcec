/*
 * Pins which bytes the serializer accepts, what it writes for them and what it refuses in either
 * direction. The tables pair a record type with hex input and go through the low-level wire
 * functions, while the other tests use the typed Read and Write. Reading is looser than writing:
 * several encodings of a value are taken in, and one form comes out. The last tests cover lone
 * enumerations, copies, dumps and the command table.
 */
#include "protocol/serializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/codec/record_type.h"
#include "protocol/message/competition.h"
#include "protocol/message/matching.h"
#include "protocol/message/profile.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/mission.h"
#include "support/base/hex.h"

namespace varnex {
namespace {

using packet::GamePacket;
using packet::Result;
using packet::Rpc;
using packet::Session;
using testing::HasSubstr;
using VnxSerializer::Read;
using VnxSerializer::Write;

// Bytes that a peer may send, and what they are once read and written again.
struct Reading {
  const char* what;
  const wire::RecordType& type;
  const char* received;
  // Null when the read must fail.
  const char* written = nullptr;
};

// Expects a fresh record. It is left filled so that the caller can measure the same record
// afterwards.
Bytes ReadAndWrite(const Reading& reading, void* record) {
  wire::Decode(reading.type, record, FromHex(reading.received));
  return wire::Encode(reading.type, record);
}

// Integers, bools and enumerations may come as fixed-width values and go out as varints: 15 D2 04
// 00 00 is 0x04D2 = 1234, written as 10 D2 09. Defaults sent explicitly vanish on writing.
TEST(Serializer, ReadsEveryAcceptedForm) {
  const auto& session = Session::kWireType;
  const auto& frame = GamePacket::kWireType;
  // Repeats differ by kind: a later integer or text replaces the earlier one, sub-records and rows
  // are merged field by field, and bytes are appended, so 01 and then 02 become 01 02. Unknown
  // fields go after the known ones in the order they came, here 51 before 50. A broken UTF-8 byte
  // becomes the three bytes EF BF BD, which turns a text of length 3 into one of length 5.
  const Reading readings[] = {
      {"fixed32 integer", session, "15 D2 04 00 00", "10 D2 09"},
      {"negative fixed64", session, "11 FF FF FF FF FF FF FF FF",
       "10 FF FF FF FF FF FF FF FF FF 01"},
      {"fixed32 bool and enum", session, "45 01 00 00 00 0D 07 00 00 00", "08 07 40 01"},
      {"explicit defaults", session, "08 00 1A 00 48 01", ""},
      {"last value wins", session, "10 01 1A 01 41 10 02 1A 01 42", "10 02 1A 01 42"},
      {"unknown fields", session, "98 03 05 E2 05 01 41 90 03 06", "E2 05 01 41 98 03 05 90 03 06"},
      {"unknown group", session, "93 03 08 01 13 14 94 03 10 01", "10 01 93 03 08 01 13 14 94 03"},
      {"bad UTF-8", session, "1A 03 41 FF 42", "1A 05 41 EF BF BD 42"},
      {"good UTF-8", session, "1A 06 E3 81 82 EF BF BD", "1A 06 E3 81 82 EF BF BD"},
      {"record twice", frame, "0A 03 10 D2 09 0A 02 20 07", "0A 05 10 D2 09 20 07"},
      {"record as a group", frame, "0B 10 01 0C 12 00", "0A 02 10 01 12 00"},
      {"row twice", Rpc::kWireType, "BA 06 02 18 01 BA 06 03 0A 01 58", "BA 06 05 0A 01 58 18 01"},
      {"no such row", Rpc::kWireType, "E2 2B 00 BA 06 00 AA 06 00", "AA 06 00 BA 06 00 E2 2B 00"},
      {"packed and not", message::ResGetIcon::kWireType, "0A 02 03 05 08 07 0A 00",
       "08 03 08 05 08 07"},
      {"packed floats", message::ReqCreateCompetition::kWireType, "12 08 00 00 80 3F 00 00 00 3F",
       "15 00 00 80 3F 15 00 00 00 3F"},
      {"packed enums", message::ResJoinRankMatching::kWireType, "0A 03 00 AD 02", "08 00 08 AD 02"},
      {"bytes twice", message::ReqUpdateProfile::kWireType, "62 01 01 62 01 02", "62 02 01 02"},
      {"-0 and NaN", structure::PingScoreInfo::kWireType, "5D 00 00 00 80 65 00 00 C0 7F",
       "65 00 00 C0 7F"},
  };
  for (const Reading& reading : readings) {
    const auto record = reading.type.create();
    EXPECT_EQ(ReadAndWrite(reading, record.get()), FromHex(reading.written)) << reading.what;
    // Checks the size count on what was really read, including unknown fields and repaired text.
    EXPECT_EQ(wire::EncodedSize(reading.type, record.get()), FromHex(reading.written).size())
        << reading.what;
  }
}

// Lengths of one, two and three bytes, of a text and of the record that holds it, a negative
// value of ten bytes, and a row of a command table.
TEST(Serializer, CountsWhatItWritesWithoutWriting) {
  // The lengths lie on both sides of the steps in varint size, at 128 and 16384. The outer record
  // crosses a step earlier: with a ticket of 127 bytes the session has 11 + 129 = 140, so its own
  // length already takes two bytes.
  for (const size_t length : {0, 1, 127, 128, 16383, 16384, 70000}) {
    auto session = MakePtr<Session>(Session{.userId = -1, .ticket = std::string(length, 'k')});
    const GamePacket frame{.session = session};
    Rpc rpc;
    rpc.Set(MakePtr<message::ReqLogin>(message::ReqLogin{
        .userId = 7,
        .deviceInfo = MakePtr<message::ReqLogin::DeviceInfo>(
            message::ReqLogin::DeviceInfo{.deviceModel = std::string(length, 'm')})}));
    EXPECT_EQ(VnxSerializer::SizeOf(*session), Write(*session).size()) << length;
    EXPECT_EQ(VnxSerializer::SizeOf(frame), Write(frame).size()) << length;
    EXPECT_EQ(VnxSerializer::SizeOf(rpc), Write(rpc).size()) << length;
  }
}

TEST(Serializer, RefusesMalformedInput) {
  const auto& session = Session::kWireType;
  const auto& frame = GamePacket::kWireType;
  // Several of these sit right at a limit. The field number 2^29 is one too many, and the fixed64
  // value 2^32 does not fit a 32-bit integer. A length of 2^64 - 1 would wrap around if added to a
  // position. In "length past its record" the two bytes asked for exist in the frame, but outside
  // the session, so the bound must be that of the inner record.
  const Reading readings[] = {
      {"field 0", session, "00 00"},
      {"field number too large", session, "80 80 80 80 10 00"},
      {"wire type 7", session, "97 03 00"},
      {"stray end of group", session, "94 03"},
      {"end of another group", frame, "0B 14"},
      {"open group", frame, "0B 10 01"},
      {"open unknown group", session, "93 03 08 01"},
      {"cut varint", session, "10 80"},
      {"endless varint", session, "10 80 80 80 80 80 80 80 80 80 80 01"},
      {"cut fixed32", session, "15 01 02"},
      {"length past the end", session, "1A FF FF FF FF FF FF FF FF FF 01 41"},
      {"length past its record", frame, "0A 02 1A 02 12 00"},
      {"integer as text", session, "12 00"},
      {"text as integer", session, "18 01"},
      {"row as integer", Rpc::kWireType, "A8 06 01"},
      {"float as integer", structure::PingScoreInfo::kWireType, "58 01"},
      {"fixed64 too large", session, "11 00 00 00 00 01 00 00 00"},
      {"bool 2", session, "40 02"},
      {"result 25", session, "08 19"},
      {"enumeration without 0", structure::Mission::kWireType, "60 00"},
      {"packed non-member", message::ResJoinRankMatching::kWireType, "0A 01 1F"},
      {"cut packed float", message::ReqCreateCompetition::kWireType, "12 03 00 00 80 3F"},
  };
  for (const Reading& reading : readings) {
    // The temporary record lives until the end of the full expression, so the pointer stays valid
    // throughout the decode.
    EXPECT_THROW(wire::Decode(reading.type, reading.type.create().get(), FromHex(reading.received)),
                 WireError)
        << reading.what;
  }
}

TEST(Serializer, BoundsNesting) {
  // 0x7B is the tag 15 * 8 + 3, the start of a group, so the input opens a million groups inside
  // one another.
  const Bytes endlessGroups(1'000'000, 0x7B);
  // The message is checked too, because groups left open are a WireError in any case and would
  // hide a missing depth limit.
  EXPECT_THAT([&] { Read<Session>(endlessGroups); },
              testing::ThrowsMessage<WireError>(HasSubstr("too deeply")));
}

TEST(Serializer, RefusesToWriteWhatNoPeerCouldRead) {
  EXPECT_THAT([] { Write(Session{.result = static_cast<Result>(25)}); },
              testing::ThrowsMessage<WireError>(HasSubstr("25 is no member of packet.Result")));
  // This enumeration has no member 0, so a zeroed state is refused rather than taken for a
  // default.
  EXPECT_THROW(Write(structure::Mission{.state = {}}), WireError);
  EXPECT_THROW(Write(message::ResJoinRankMatching{{common::BattleRegulation::RegulationType{31}}}),
               WireError);
  // A null element has no form on the wire, and skipping it would change the length of the list.
  EXPECT_THROW(Write(message::ResGetTicket{.ticketList = {nullptr}}), WireError);
  // Bad UTF-8 is the exception: it is replaced, not refused.
  EXPECT_EQ(Write(Session{.ticket = "\xFF"}), FromHex("1A 03 EF BF BD"));
}

TEST(Serializer, EnumerationOnItsOwn) {
  // A lone enumeration is written as field 1 of a record, and its 0 is written too.
  EXPECT_EQ(Write(Result::SUCCESS), FromHex("08 00"));
  EXPECT_EQ(Read<Result>(FromHex("08 07")), Result::ERROR_EXPIRED_TICKET);
  EXPECT_THROW(Write(structure::Mission::Type{}), WireError);
  EXPECT_THROW(Read<Result>(FromHex("08 60")), WireError);
  EXPECT_EQ(EnumName(Result{1}), "ERROR_UNKOWN");
  EXPECT_EQ(ParseEnum<structure::Mission::Type>("RANDOM"), structure::Mission::Type::RANDOM);
}

TEST(Serializer, OnlyADeepCopyHasItsOwnSubRecords) {
  const auto original = Read<message::ResLogin>(FromHex("0A 05 08 07 C0 0C 01"));
  const message::ResLogin shallow = *original;
  const auto deep = VnxSerializer::DeepCopy(*original);
  original->user->userId = 8;
  // The plain copy shares the user record, so the change made through the original is seen here.
  EXPECT_EQ(shallow.user->userId, 8);
  // The deep copy still has user 7.
  EXPECT_EQ(Write(*deep), FromHex("0A 05 08 07 C0 0C 01"));
}

TEST(Serializer, DumpMasksSecretsAndStaysOnOneLine) {
  // The line break is escaped, which keeps the dump on one line, and the password's value does not
  // appear.
  EXPECT_EQ(VnxSerializer::Dump(message::ReqAuth{"a\nb", "pass", {1, 0}}),
            R"({sno: "a\nb", onetiemPass: <secret>, version: [1, 0]})");
}

TEST(CommandTable, ReachesRowsByType) {
  static_assert(std::same_as<Rpc::ResponseOf<message::ReqAuth>, message::ResAuth>);
  // A push has no answer, so it must not count as a request.
  static_assert(!wire::RequestOf<message::PshAnnounce, Rpc>);
  Rpc rpc;
  const auto auth = MakePtr<message::ReqAuth>();
  rpc.Set(auth);
  rpc.Set(MakePtr<message::ReqLogin>());
  // Get hands back the very pointer that was set, not a copy of the message.
  EXPECT_EQ(rpc.Get<message::ReqAuth>(), auth);
  EXPECT_FALSE(rpc.Get<message::ResAuth>());
  EXPECT_EQ(Rpc::NameOf(rpc.CommandId()), "reqLogin");
  EXPECT_EQ(Write(rpc), FromHex("AA 06 00 BA 06 00"));
  // Setting a null pointer clears the row, so it is no longer written.
  rpc.Set(Ptr<message::ReqLogin>());
  EXPECT_EQ(Write(rpc), FromHex("BA 06 00"));
}

}  // namespace
}  // namespace varnex
