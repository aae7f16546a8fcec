#include <random>

#include <gtest/gtest.h>

#include "battle/flow/replay/battle_manager_replay.h"
#include "engine/base/compression.h"
#include "engine/io/http_request.h"
#include "engine/reactive/observable.h"
#include "masterdata/records/text_id.h"
#include "net/battle/network_controller.h"
#include "protocol/common/battle_type.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"
#include "standin/relay/replay_recorder.h"
#include "support/engine/frames.h"
#include "support/engine/scripted_http_server.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using Reply = ScriptedHttpServer::Reply;

constexpr uint64_t kBound = AcBattleManagerReplay::kLargestReplayFile;
constexpr size_t kRecordBytes = 1 << 20;

// A replay file of records whose datagrams hold `bytes` in all, random or zero.
std::string ReplayFile(size_t bytes, bool isRandom) {
  std::mt19937 random(7);
  structure::BattleReplayDataList records;
  for (size_t held = 0; held < bytes; held += kRecordBytes) {
    Bytes packets(std::min(kRecordBytes, bytes - held));
    if (isRandom) std::ranges::generate(packets, [&] { return static_cast<uint8_t>(random()); });
    records.list.push_back(MakePtr<structure::BattleReplayData>(structure::BattleReplayData{
        .header = MakePtr<structure::BattleReplayHeader>(), .packets = std::move(packets)}));
  }
  const Bytes list = VnxSerializer::Write(records);
  return Gzip(std::string(list.begin(), list.end()));
}

class ReplayDownload : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    AddText(TEXT_ID_NETWORK("TX_NETWORK_URL_CDN"), m_server.Url() + "/replay/");
  }

  // Whether the replay was taken, after one request for it.
  bool Load() {
    m_server.TakeRequests();
    std::optional<bool> loaded;
    const Subscription load = AcBattleManagerReplay::LoadReplayDataFromCdn(
                                  "b7", common::BattleType::BATTLE_TYPE_RANKING, 0)
                                  .Subscribe([&](bool taken) { loaded = taken; });
    EXPECT_TRUE(StepUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(m_server.TakeRequests().size(), 1U);
    return loaded.value_or(false);
  }

  Reply m_reply;
  ScriptedHttpServer m_server{[this](const std::string&) { return m_reply; }};
};

// A content server that the game server named may answer a replay without end, with a length
// past any recording, or with a small file that unpacks to more: each is refused at the bound,
// and the largest recording that the relay keeps plays.
TEST_F(ReplayDownload, AFileOrItsUnpackedRecordsPastTheBoundAreRefused) {
  const std::string past(kBound + 1, 'x');
  const std::string bomb = ReplayFile(kBound + 1, false);
  const Reply replies[] = {{.isEndless = true},
                           {.body = past, .length = uint64_t{1} << 40},
                           {.body = past},
                           {.body = bomb, .length = bomb.size()}};
  for (const Reply& reply : replies) {
    SCOPED_TRACE(reply.isEndless ? "endless" : reply.body == bomb ? "bomb" : "long");
    m_reply = reply;
    const uint64_t received = HttpBytesReceived();
    EXPECT_FALSE(Load());
    EXPECT_LT(HttpBytesReceived() - received, kBound + (1 << 20));
    EXPECT_TRUE(AcNetworkController::ReplayData().empty());
  }

  const std::string largest = ReplayFile(standin::ReplayRecorder::kMaxRecordedBytes, true);
  m_reply = {.body = largest, .length = largest.size()};
  EXPECT_TRUE(Load());
  EXPECT_EQ(AcNetworkController::ReplayData().size(),
            standin::ReplayRecorder::kMaxRecordedBytes / kRecordBytes);
  AcNetworkController::clearReplayData();
}

}  // namespace
}  // namespace varnex
