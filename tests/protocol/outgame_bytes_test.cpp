// Frames and records of the game server, byte for byte.

#include <gtest/gtest.h>

#include "protocol/message/account.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/card.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/competition.h"
#include "protocol/message/debug.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_ranking.h"
#include "protocol/message/highlight.h"
#include "protocol/message/matching.h"
#include "protocol/message/profile.h"
#include "protocol/message/purchase.h"
#include "protocol/message/ranking.h"
#include "protocol/message/report.h"
#include "protocol/message/reward.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/single_board.h"
#include "protocol/message/time_reward.h"
#include "protocol/packet/game_packet.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"
#include "protocol/structure/event_log.h"
#include "protocol/structure/report.h"
#include "protocol/structure/single_board.h"
#include "support/base/hex.h"

namespace varnex {
namespace {

using namespace message;
using packet::GamePacket;
using packet::Result;
using packet::Session;

// Checks both directions: the record must give exactly these bytes, and the bytes must read back
// to a record with the same dump.
template <class T>
void ExpectBytes(const T& record, std::string_view hex) {
  SCOPED_TRACE(hex);
  EXPECT_EQ(VnxSerializer::Write(record), FromHex(hex));
  EXPECT_EQ(VnxSerializer::Dump(*VnxSerializer::Read<T>(FromHex(hex))),
            VnxSerializer::Dump(record));
}

// Sub-records are held by Ptr, so this lets a test write them in place as designated initialisers.
template <class T>
Ptr<T> Shared(T record) {
  return MakePtr<T>(std::move(record));
}

// Gives an Rpc with this one row set. Without an argument the message is empty, and the row comes
// down to its tag and a length of 0.
template <class Message>
packet::Rpc Carrying(Message message = {}) {
  packet::Rpc rpc;
  rpc.Set(Shared(std::move(message)));
  return rpc;
}

// In the first frame, 0A 05 opens the session with five bytes: 10 D2 09 is userId 1234 (0x52 + 9 *
// 128) and 20 01 the request number. Then 12 03 opens the rpc, where 8A 08 is the tag 1034 = 129 *
// 8 + 2, so row 129 with length 0.
TEST(OutgameBytes, Frames) {
  ExpectBytes(
      GamePacket{Shared(Session{.userId = 1234, .reqestId = 1}), Shared(Carrying<ReqGetTicket>())},
      "0A 05 10 D2 09 20 01 12 03 8A 08 00");
  ExpectBytes(GamePacket{Shared(Session{.userId = 1234}), Shared(Carrying(ReqHeartbeat{5}))},
              "0A 03 10 D2 09 12 05 EA 06 02 08 05");
  // A sub-record that is present but empty is still written, as a length of 0, and so differs from
  // an absent one.
  ExpectBytes(GamePacket{.session = MakePtr<Session>()}, "0A 00");
  ExpectBytes(GamePacket{.rpc = MakePtr<packet::Rpc>()}, "12 00");
}

TEST(OutgameBytes, Session) {
  ExpectBytes(
      Session{.result = Result::ERROR_EXPIRED_TICKET, .reqestId = 1, .unixTimeStamp = 1500000000},
      "08 07 20 01 28 80 DE A0 CB 05");
  // The result codes are sparse: these five bytes are 600000019.
  ExpectBytes(Session{.result = Result::ERROR_COMPE_COMMENT_INSERT}, "08 93 8C 8D 9E 02");
  ExpectBytes(Session{.result = Result::ERROR_CONNECTTING}, "08 5B");
  // A negative integer is sign-extended to 64 bits before it is written, hence ten bytes for -1.
  ExpectBytes(Session{.userId = -1}, "10 FF FF FF FF FF FF FF FF FF 01");
  // false is written for useQLM because its default is true; a bool is left out when it equals its
  // own default, not when it is false.
  ExpectBytes(Session{.ios = true, .useQLM = false, .osType = common::OsType::OS_TYPE_IOS},
              "40 01 48 00 50 01");
}

// Pins the number of a row through its tag, which is number * 8 + 2 as a varint. AA 06 is 810, so
// row 101; AA FF 2B is 720810, so row 90101; 8A E8 92 26 is 80000010, so row 10000001. A shifted
// row in a command table shows up here as a changed tag.
TEST(OutgameBytes, CommandRows) {
  ExpectBytes(Carrying<ReqLogin>(), "AA 06 00");
  ExpectBytes(Carrying<ResSetPushOptionInfoList>(), "C2 09 00");
  ExpectBytes(Carrying<ReqGetCardList>(), "EA 12 00");
  ExpectBytes(Carrying<ReqGetTimeReward>(), "AA 38 00");
  ExpectBytes(Carrying<ReqLeaveCompetitionRoom>(), "8A 58 00");
  ExpectBytes(Carrying<ResCreateChatRoom>(), "92 6B 00");
  ExpectBytes(Carrying<ReqCheckAppChargeStatus>(), "CA 70 00");
  ExpectBytes(Carrying<ResDeliverStorePurchase>(), "E2 70 00");
  ExpectBytes(Carrying<DbgReqRankChange>(), "AA FF 2B 00");
  ExpectBytes(Carrying<DbgResGetRankResetInfo>(), "D2 81 2C 00");
  ExpectBytes(Carrying<PshAnnounce>(), "8A E8 92 26 00");
  ExpectBytes(Carrying<PshLobbyRoom>(), "92 E8 92 26 00");
  ExpectBytes(Carrying<PshDbgCompeServerRestart>(), "8A E5 93 26 00");
}

// The numbers past the last row of a block, and the hundreds that no family uses, are kept as
// unrecognised fields whatever they carry, and written back after every row.
TEST(OutgameBytes, NumbersThatNameNoCommandStayUnrecognised) {
  // The first two entries have the same number, 187, once as an integer and once as a length with
  // a byte that would be a cut varint inside a record. Neither may fail, since the content of an
  // unknown field is not parsed.
  for (const std::string_view field :
       {"D8 0B 05", "DA 0B 01 80", "E2 0B 00", "EA 0B 02 08 01", "F2 0B 00", "EA 1F 00", "DA 38 00",
        "DA 51 00", "E2 2B 00", "DA 81 2C 00"}) {
    SCOPED_TRACE(field);
    const Ptr<packet::Rpc> rpc = VnxSerializer::Read<packet::Rpc>(FromHex(field));
    EXPECT_EQ(rpc->CommandId(), 0);
    // The field is kept raw, with its tag, so it can be written back unchanged.
    EXPECT_EQ(rpc->unknownFields, FromHex(field));
    rpc->Set(MakePtr<PshLobbyRoom>());
    // The set row has number 10000002, far above the kept field's, and still comes first.
    EXPECT_EQ(VnxSerializer::Write(*rpc), FromHex("92 E8 92 26 00 " + std::string(field)));
  }
}

// Rows are written by their numbers, whatever order they were set in, from the first request to
// the last push, and a kept unrecognised field after them all.
TEST(OutgameBytes, RowsGoInTheOrderOfTheirNumbersAndUnknownFieldsLast) {
  // E2 2B is number 700, which lies between the rows set below (101, 103, 90101 and 10002001) but
  // must not be sorted in among them.
  const Ptr<packet::Rpc> rpc = VnxSerializer::Read<packet::Rpc>(FromHex("E2 2B 00"));
  rpc->Set(MakePtr<PshDbgCompeServerRestart>());
  rpc->Set(MakePtr<DbgReqRankChange>());
  rpc->Set(MakePtr<ReqAuth>());
  rpc->Set(MakePtr<ReqLogin>());
  EXPECT_EQ(VnxSerializer::Write(*rpc),
            FromHex("AA 06 00 BA 06 00 AA FF 2B 00 8A E5 93 26 00 E2 2B 00"));
  const Ptr<packet::Rpc> push = VnxSerializer::Read<packet::Rpc>(FromHex("8A E8 92 26 00"));
  ASSERT_TRUE(push->Get<PshAnnounce>());
  // On its own the push is empty: the tag and length seen above belong to the Rpc, not to the
  // message.
  EXPECT_EQ(VnxSerializer::Write(*push->Get<PshAnnounce>()), Bytes{});
}

// A timing entry leaves out the relay figures that are 0; an event log's type of NONE is not
// written and one that names no type is refused; the empty answers to the reports keep whatever
// they carry.
TEST(OutgameBytes, Reports) {
  // 5D is field 11 as a fixed32, and 00 00 00 40 is 2.0 in little-endian order.
  ExpectBytes(structure::PacketArrivalTimeReport{.userId = 1, .arrivalTimeAverage = 2},
              "08 01 5D 00 00 00 40");
  ExpectBytes(structure::PacketArrivalTimeReport{.relayTimeMax = 1}, "8D 02 00 00 80 3F");
  ExpectBytes(structure::EventLog{.type = structure::EventLog::Type::NONE, .userId = 3}, "18 03");
  ExpectBytes(structure::EventLog{.type = structure::EventLog::Type::BATTLE}, "10 02");
  // The refusal covers the whole read, so no record with an out-of-range type comes out of it.
  EXPECT_THROW(VnxSerializer::Read<structure::EventLog>(FromHex("10 03")), std::exception);
  // Empty input is a valid record with nothing set, so the result is not null.
  EXPECT_TRUE(VnxSerializer::Read<ResSendErrorReport>(Bytes{}));
  EXPECT_EQ(VnxSerializer::Read<ResRecordResourceStatus>(FromHex("08 01"))->unknownFields,
            FromHex("08 01"));
  EXPECT_EQ(VnxSerializer::Write(
                *VnxSerializer::Read<ResSendPacketArrivalTimeReport>(FromHex("12 01 41"))),
            FromHex("12 01 41"));
}

TEST(OutgameBytes, Account) {
  using structure::Mission;
  using structure::TimeReward;
  // List elements are written one by one with their own tag, and a 0 among them is kept, as
  // dropping it would shift the rest: 18 01 18 00 18 02.
  ExpectBytes(ReqAuth{.sno = "X", .version = {1, 0, 2}, .protoVer = 2},
              "0A 01 58 18 01 18 00 18 02 B8 3E 02");
  // The threshold's default is 52428800, so that value writes nothing, while 0 in the next line
  // has to be written.
  ExpectBytes(ResAuth{.assetBundleSizeThreshold = 52428800}, "");
  ExpectBytes(ResAuth{.assetBundleSizeThreshold = 0, .isSalvageAccount = true}, "38 00 58 01");
  ExpectBytes(ResLogin{.isMaintenance = true}, "C8 3E 01");
  ExpectBytes(ReqCreateUserForSalvage{.sno = "X"}, "5A 01 58");
  // Empty bytes that were set are written as a length of 0, unlike bytes that were never set.
  ExpectBytes(ReqUpdateProfile{.userPrint = Bytes{}}, "62 00");
  // -0.0 compares equal to the default 0 and is left out, so only the longitude remains.
  ExpectBytes(ReqOpenRewardBox{.latitude = -0.0, .longitude = 2}, "19 00 00 00 00 00 00 00 40");
  ExpectBytes(ResOpenTimeReward{.levels = {12, 13}}, "A8 01 0C A8 01 0D");
  ExpectBytes(structure::RewardLoginStraight{.count = 3}, "50 03");
  ExpectBytes(structure::RewardBox{.collected = true}, "60 01");
  ExpectBytes(TimeReward{.state = TimeReward::State::OPENED, .cardExpRate = 1.5F},
              "18 03 65 00 00 C0 3F");
  // The sequence number needs 64 bits: 2^32 + 5 becomes 85 80 80 80 10.
  ExpectBytes(Mission{.missionType = Mission::Type::RANDOM, .missionSeq = (1LL << 32) + 5},
              "10 04 50 85 80 80 80 10");
  // The checksum is unsigned. With its top bit set it takes five bytes, where a sign-extended
  // value would take ten.
  ExpectBytes(structure::AssetBundleMetadata{.CRC = 0x80000000, .DownloadWhenNeedOnly = true},
              "10 80 80 80 80 08 30 01");
  ExpectBytes(DbgReqGetEventLogs{.environment = structure::Server::Environment::REAL}, "A0 01 1E");
}

TEST(OutgameBytes, Battles) {
  using common::BattleRegulation;
  // CARD_LEVEL_MIN is 0, yet it is written because it is an element of a list.
  ExpectBytes(ResJoinRankMatching{{BattleRegulation::RegulationType::CARD_LEVEL_MIN}}, "08 00");
  ExpectBytes(ReqJoinRankMatching{.pingScore = MakePtr<structure::PingScoreInfo>()}, "52 00");
  ExpectBytes(common::BattleRegulationList{{MakePtr<BattleRegulation>()}}, "0A 00");
  ExpectBytes(BattleRegulation{.options = {0, 5}}, "A8 01 00 A8 01 05");
  // Bools in a list follow the same rule: the leading false is written as 50 00, which keeps the
  // later players in their places.
  ExpectBytes(ResFinishBattle{.rankResult = ResFinishBattle::RankResult::Up,
                              .isAiPlayers = {false, true, true}},
              "28 02 50 00 50 01 50 01");
}

// An empty challenge is still an element of its board; a state beyond COMPLETE spoils the answer.
TEST(OutgameBytes, SingleBoards) {
  using structure::SingleBoard;
  using structure::SingleChallenge;
  ExpectBytes(ReqGetSingleBoardList{}, "");
  ExpectBytes(SingleBoard{.heroId = 5, .challengeList = {MakePtr<SingleChallenge>()}},
              "08 05 12 00");
  ExpectBytes(SingleChallenge{.challengeNo = 16, .state = SingleChallenge::State::COMPLETE},
              "08 10 18 02");
  // The bad state, 3, sits two records down, in a challenge inside a board, and still fails the
  // read of the outermost answer.
  EXPECT_THROW(VnxSerializer::Read<ResGetSingleBoardList>(FromHex("0A 04 12 02 18 03")), WireError);
  // Writing checks the member too, so such a value cannot leave this side either.
  EXPECT_THROW(VnxSerializer::Write(SingleChallenge{.state = SingleChallenge::State{3}}),
               WireError);
}

// Most of these pin field numbers. 300 shows a two-byte varint, AC 02 = 44 + 2 * 128.
TEST(OutgameBytes, Tournaments) {
  ExpectBytes(ReqJoinCompetition{.roomId = 1234}, "08 D2 09");
  ExpectBytes(ReqGetCompetitionInfo{42, true}, "08 2A 10 01");
  ExpectBytes(ReqSearchCompetition{"abc"}, "0A 03 61 62 63");
  ExpectBytes(ReqInsertCompeComment{300, "hi"}, "08 AC 02 12 02 68 69");
  // Lists of floats are written unpacked, the tag 15 before both values.
  ExpectBytes(ReqCreateCompetition{.ruleValue = {1, 0.5F}}, "15 00 00 80 3F 15 00 00 00 3F");
  ExpectBytes(ResCreateCompetition{.team = common::CompetitionTeam::TEAM_ALL}, "28 03");
  ExpectBytes(ResDissolveCompetition{.moneyFree = 150}, "10 96 01");
  ExpectBytes(ResGetCompetitionInfo{.playerScore = MakePtr<common::CompePlayerScoreInfo>()},
              "4A 00");
}

TEST(OutgameBytes, Community) {
  // The two requests number the same ids the other way round: userId is field 1 here and guildId
  // is field 1 in the next. Mixing them up would still parse, as both are integers.
  ExpectBytes(ReqForceLeaveGuild{.userId = 5, .guildId = 9}, "08 05 10 09");
  ExpectBytes(ReqGuildJoinRequestApprove{.guildId = 9, .userId = 5}, "08 09 10 05");
  ExpectBytes(ResGetHighlight{.isMaintenance = true}, "C8 3E 01");
  ExpectBytes(ResGetRankResetInfo{true, 1200}, "58 01 A8 01 B0 09");
  ExpectBytes(ReqGetBattleRankingList{5, 130, 100,
                                      common::RankingParamType::RANKING_PARAM_TYPE_SEASON_LAST3},
              "08 05 10 82 01 18 64 20 03");
  ExpectBytes(ReqGetGuildRankingList{.limit = 100, .guildId = 42}, "10 64 18 2A");
  // Both -1 values are written out in ten bytes, as -1 is not the default.
  ExpectBytes(ReqGetGuildPersonalRankingList{-1, 7, -1},
              "08 FF FF FF FF FF FF FF FF FF 01 10 07 18 FF FF FF FF FF FF FF FF FF 01");
  ExpectBytes(
      structure::GuildPersonalRankingInfo{.battleRank = structure::BattleRank::BATTLE_RANK_S1},
      "30 06");
  ExpectBytes(structure::GuildRankingInfo{.isCloseGuild = true}, "38 01");
  ExpectBytes(ResGetGuildPersonalRankingList{.isHideMember = true}, "40 01");
  ExpectBytes(ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PUBLIC}, "08 02");
}

}  // namespace
}  // namespace varnex
