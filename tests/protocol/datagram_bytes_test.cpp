/*
 * Pins the wire bytes of lobby and battle records, the values their enumerations refuse, and what
 * Sanitize rejects or trims. Most cases go through one helper that checks writing and reading
 * against the same hex. Expected bytes are literals, so a changed field number or default shows up
 * even when writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include "protocol/battle_datagram.h"
#include "protocol/common/geometry.h"
#include "protocol/common/lobby_deck.h"
#include "protocol/common/skill_object.h"
#include "protocol/lobbydatagram/lby_game.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/serializer.h"
#include "support/base/hex.h"

namespace varnex {
namespace {

using VnxSerializer::Read;
using VnxSerializer::Write;

// Compares dumps for the read half, so nested records are matched by content and not by pointer.
template <class T>
void ExpectBytes(const T& record, std::string_view hex) {
  SCOPED_TRACE(hex);
  EXPECT_EQ(Write(record), FromHex(hex));
  EXPECT_EQ(VnxSerializer::Dump(*Read<T>(FromHex(hex))), VnxSerializer::Dump(record));
}

TEST(LobbyBytes, Frames) {
  lobbypacket::LobbyPacket heartbeat{MakePtr<lobbypacket::Session>(),
                                     MakePtr<lobbypacket::LbyRpc>()};
  ExpectBytes(heartbeat, "0A 00 12 00");
  heartbeat.session->userId = 7;
  heartbeat.session->roomId = 5;
  heartbeat.rpc->Set(MakePtr<lobbymessage::ReqHeartbeat>());
  // Session takes 4 bytes: user 7 in field 2 and room 5 in field 9. In the rpc, BA 08 is 1082 =
  // 135 * 8 + 2, so the empty request sits in field 135.
  ExpectBytes(heartbeat, "0A 04 10 07 48 05 12 03 BA 08 00");
  static_assert(lobbypacket::LbyRpc::kIdOf<lobbymessage::ResRemoveBlock> == 146);

  using namespace lobbymessage;
  ExpectBytes(ReqEnterAdapter{7, 3, common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_ENTRANT},
              "08 07 10 03 18 01");
  ExpectBytes(
      ReqFixAdapter{.adapterType = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM},
      "18 0A");
  ExpectBytes(ReqCreateChatRoom{}, "");
  ExpectBytes(ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PUBLIC}, "08 02");
}

TEST(LobbyBytes, Datagrams) {
  ExpectBytes(lobbybattle::UdpMltSyncHero{}, "");
  // This count tells unset from zero: unset writes nothing, zero writes 10 00.
  ExpectBytes(lobbybattle::UdpMltSyncHero{.syncSkillObjCount = 0}, "10 00");
  ExpectBytes(lobbybattle::UdpChangeHost{.cpuUserIds = {1, 2}}, "10 01 10 02");
  // Negative zero is left out like plain zero, while the empty target is kept as 0A 00.
  ExpectBytes(lobbybattle::UdpAction{.id = MakePtr<common::Target>(), .actionParam1 = -0.0f},
              "0A 00");
  ExpectBytes(lobbydatagram::Header{.userId = 1, .packetId = 2, .toId = 3, .isGuarantee = true},
              "18 01 20 02 28 03 30 01");
  // A5 B9 02 is 37 + 57 * 128 + 2 * 16384 = 40101, the protocol id. The next tag, 320810 = 40101 *
  // 8 + 2, uses that same number as the body's field.
  ExpectBytes(*MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{}),
              "08 A5 B9 02 AA CA 13 00");
  // A negative int32 is sign-extended to 64 bits and takes ten varint bytes. A zero inside a list
  // is written, since dropping it would shorten the list.
  ExpectBytes(common::BattleAttackParam{.attr = INT32_MIN, .paramList = {1.5f, 0}},
              "20 80 80 80 80 F8 FF FF FF FF 01 3D 00 00 C0 3F 3D 00 00 00 00");
  ExpectBytes(common::BattleDeckInfo{.card3 = MakePtr<common::CardInfo>()}, "6A 00");
  // Only the rotation's fourth component is nonzero, so its body is 5 bytes: tag 25 and 1.0f.
  ExpectBytes(
      common::MovableObjectInfo{.rotation = MakePtr<common::Rotation>(0.0f, 0.0f, 0.0f, 1.0f),
                                .goalGroupId = 2},
      "32 05 25 00 00 80 3F A0 01 02");
}

TEST(LobbyBytes, UnlistedEnumerationValuesFail) {
  EXPECT_THROW(Read<lobbypacket::Session>(FromHex("08 12")), WireError);
  EXPECT_THROW(Read<lobbypacket::Session>(FromHex("40 03")), WireError);
  // Zero is refused here although an unset type is accepted and writes nothing.
  EXPECT_THROW(Read<lobbymessage::ReqCreateChatRoom>(FromHex("08 00")), WireError);
  EXPECT_THROW(Read<lobbymessage::ReqFixAdapter>(FromHex("18 05")), WireError);
  EXPECT_THROW(Read<lobbydatagram::Header>(FromHex("38 07")), WireError);
  EXPECT_THROW(Read<common::LobbyPlayer>(FromHex("40 0F")), WireError);
  EXPECT_THROW(Write(lobbymessage::ReqSendChat{.messageType = common::MessageType{5}}), WireError);
}

TEST(BattleBytes, FixedNumbers) {
  // The same four members sit one field number higher than in the lobby header, so the two headers
  // cannot be swapped.
  ExpectBytes(datagram::Header{.userId = 1, .packetId = 2, .toId = 3, .isGuarantee = true},
              "20 01 28 02 30 03 38 01");
  ExpectBytes(battle::MltChat{.chat = "7", .ex_msg = "a"}, "0A 01 37 52 01 61");
  ExpectBytes(structure::SyncHeroInfo{.inputList = {MakePtr<structure::Stick>(9)},
                                      .reziriStatus = MakePtr<structure::ReziriStatus>()},
              "32 02 08 09 A2 02 00");
  ExpectBytes(structure::Player{.groupId = 2, .isBot = true, .teamIndex = 1}, "20 02 50 01 68 01");
  // 8D 02 is 269 = 33 * 8 + 5: field 33 as a four-byte float, here 1.0f.
  ExpectBytes(common::BattleScore{.killCount = 1, .movingDistanceRaw = 1},
              "50 01 8D 02 00 00 80 3F");
  EXPECT_EQ(datagram::MakeData(battle::PshChangeHost{})->protocolId, 20303);
  EXPECT_EQ(datagram::MakeData(battle::MltHeartbeat{})->protocolId, 40101);
  EXPECT_EQ(datagram::MakeData(battle::MltChat{})->protocolId, 40102);
  EXPECT_EQ(datagram::MakeData(battle::MltSyncHero{})->protocolId, 40109);
  EXPECT_EQ(datagram::MakeData(battle::MltAction{})->protocolId, 50101);
}

TEST(BattleDatagram, SanitizeRefusesWhatWouldHarmAHandler) {
  using datagram::MakeData;
  // Carries two bodies at once; the empty Data in the list below covers the opposite case, none at
  // all.
  const auto twoMessages = MakeData(battle::MltChat{});
  twoMessages->pshGameEnd = MakePtr<battle::PshGameEnd>();
  const auto hero = MakePtr<structure::SyncHeroInfo>();
  // One value that is not finite in a nested list is enough to refuse the whole datagram.
  hero->cardSlotCoolTime = {0, INFINITY};
  for (const auto& data :
       {twoMessages, MakePtr<datagram::Data>(), MakeData(battle::MltSyncHero{.heroes = {hero}}),
        MakeData(battle::MltDead{}), MakeData(battle::PshSyncGame{}),
        MakeData(battle::ResGameRule{})}) {
    EXPECT_FALSE(datagram::Sanitize(*data)) << VnxSerializer::Dump(*data);
  }

  const auto onHero = MakePtr<battle::MltDamage>(MakePtr<structure::Target>(1, 7));
  const auto onLand = MakePtr<battle::MltDamage>(MakePtr<structure::Target>(2, 7));
  const auto unevenProtectors = MakePtr<battle::MltDamage>(*onHero);
  // One protector damage value is added with no other list changed, so this entry differs from
  // onHero only there.
  unevenProtectors->protectDamageValue = {5};
  const auto list = MakeData(battle::MltDamageList{{onLand, onHero, unevenProtectors}});
  // A bad list entry does not refuse the datagram: Sanitize removes it in place and returns true,
  // leaving onHero of the three.
  EXPECT_TRUE(datagram::Sanitize(*list));
  EXPECT_EQ(list->mltDamageList->damageList, std::vector{onHero});
}

}  // namespace

// Lists of integers go out as separate fields and are read the same either way.
TEST(LobbyBytes, PackedListsReadAsSeparateOnes) {
  // 12 02 01 02 packs 1 and 2 into one field 2; writing splits them into 10 01 10 02.
  EXPECT_EQ(Write(*Read<lobbybattle::UdpChangeHost>(FromHex("08 07 12 02 01 02"))),
            FromHex("08 07 10 01 10 02"));
  EXPECT_EQ(Read<lobbybattle::UdpMltSyncSkillObject>(FromHex("0A 02 03 04"))->ownerUserIds,
            (std::vector<int32_t>{3, 4}));
  ExpectBytes(lobbybattle::UdpMltSyncSkillObject{.ownerUserIds = {3, 4}}, "08 03 08 04");
  // Zero ids are left out here, unlike the skill object count above.
  ExpectBytes(lobbybattle::UdpReqJoinChatRoom{.packetId = 0, .guaranteePacketId = 0}, "");
  ExpectBytes(lobbybattle::UdpReceived{.packetId = 0}, "");
}

}  // namespace varnex
