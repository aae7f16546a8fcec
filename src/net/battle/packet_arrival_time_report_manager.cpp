/*
 * Sends numbered probes to the other players, answers theirs, and sums up the answers per player
 * in one report. StartObserve begins a fresh set of statistics, Update keeps the clock and sends
 * further probes, and AddRecord files the answers. When Update finds the battle over or the
 * network offline, it sends the report once. Both the asking and the answering side use
 * m_statistics and the clock in m_milliseconds.
 */
#include "net/battle/packet_arrival_time_report_manager.h"

#include <numeric>

#include "engine/base/global.h"
#include "engine/device/device.h"
#include "net/battle/battle_network_context.h"
#include "net/battle/network_manager.h"
#include "protocol/message/report.h"

namespace varnex {
namespace {

constexpr float kProbeInterval = 5.0f;
constexpr float kMillisecondsPerSecond = 1000;

// Average, minimum and maximum of a list that is not empty.
std::tuple<float, float, float> Spread(const std::vector<float>& times) {
  const float sum = std::accumulate(times.begin(), times.end(), 0.0f);
  return {sum / static_cast<float>(times.size()), std::ranges::min(times), std::ranges::max(times)};
}

}  // namespace

PacketArrivalTimeReportManager::PacketArrivalTimeReportManager()
    : m_network(Global<AcNetworkManager>()) {}

void PacketArrivalTimeReportManager::StartObserve(int userId, const std::string& battleId) {
  // Clears all earlier samples and counts; it has to come before SendProbe, which takes the battle
  // id and the next count from here.
  m_statistics = {.battleId = battleId};
  m_userId = userId;
  m_isObserving = true;
  SendProbe();
}

void PacketArrivalTimeReportManager::ResponsePacket(int sender,
                                                    const battle::MltCheckArrivalTime& probe) {
  // A probe of another battle starts the statistics anew, so answerCount counts the answers of one
  // battle only.
  if (probe.battleId != m_statistics.battleId) m_statistics = {.battleId = probe.battleId};
  // Probes are handled in the frame that drains them, so receipt and answer share one time.
  const battle::NtfReceiveArrivalTime answer{.checkSendTime = probe.sendTime,
                                             .checkRelayTime = probe.relayTime,
                                             .checkReceiveTime = m_milliseconds,
                                             .sendTime = m_milliseconds,
                                             .count = probe.count,
                                             .receiveCount = ++m_statistics.answerCount};
  m_network.Send(answer, 0, sender);
}

void PacketArrivalTimeReportManager::AddRecord(int sender,
                                               const battle::NtfReceiveArrivalTime& answer) {
  // SendProbe numbers from 1, so after three probes only 1, 2 and 3 are accepted.
  if (answer.count < 1 || answer.count > m_statistics.sendCount) return;
  Samples& samples = m_statistics.byUser[sender];
  // A repeated answer stops here, before it can count twice in the averages.
  if (!samples.answered.insert(answer.count).second) return;
  samples.receiveCount = answer.receiveCount;
  // Both times are from this device's clock, so the devices need not agree: sent at 10000 and
  // answered at 10080 gives 80, the way there and back.
  samples.arrivalTimes.push_back(m_milliseconds - answer.checkSendTime);
  samples.processTimes.push_back(answer.sendTime - answer.checkReceiveTime);
  // Two entries for each answer: the relay time of the probe, sent back by the other player, and
  // that of the answer itself.
  samples.relayTimes.push_back(answer.checkRelayTime);
  samples.relayTimes.push_back(answer.relayTime);
}

void PacketArrivalTimeReportManager::Update(float unscaledDeltaTime) {
  // Runs even when nothing is observed, because ResponsePacket stamps its answers with it.
  m_milliseconds += unscaledDeltaTime * kMillisecondsPerSecond;
  if (!m_isObserving) return;
  if (!m_network.IsOnline() || m_network.HasGameEnded()) {
    // Cleared first, so later frames return early and the report is not sent again.
    m_isObserving = false;
    SendReport();
    return;
  }
  m_sinceProbe += unscaledDeltaTime;
  if (m_sinceProbe >= kProbeInterval) SendProbe();
}

void PacketArrivalTimeReportManager::SendProbe() {
  // Starts from zero and drops any excess: a probe sent after 5.02 s is followed by one at least 5
  // s later, not at the 10 s mark.
  m_sinceProbe = 0;
  const battle::MltCheckArrivalTime probe{.battleId = m_statistics.battleId,
                                          .count = ++m_statistics.sendCount,
                                          .sendTime = m_milliseconds};
  m_network.Send(probe, m_userId);
}

void PacketArrivalTimeReportManager::SendReport() const {
  const auto& send = Global<BattleNetworkContext>().sendArrivalTimeReport;
  if (m_statistics.byUser.empty() || !send) return;
  const auto request = MakePtr<message::ReqSendPacketArrivalTimeReport>();
  request->battleId = m_statistics.battleId;
  request->sendCount = m_statistics.sendCount;
  // A user is listed only after an accepted answer, so the lists given to Spread have entries.
  for (const auto& [userId, samples] : m_statistics.byUser) {
    structure::PacketArrivalTimeReport report;
    report.userId = userId;
    report.os_info = Device::GetFacts().operatingSystem;
    report.app_version = Global<BattleNetworkContext>().appVersion;
    // The other player's own count of answers sent, while responseCount is what arrived here: 9
    // against 8 means one answer had not been recorded.
    report.receiveCount = samples.receiveCount;
    report.responseCount = static_cast<int>(samples.arrivalTimes.size());
    std::tie(report.arrivalTimeAverage, report.arrivalTimeMin, report.arrivalTimeMax) =
        Spread(samples.arrivalTimes);
    std::tie(report.processTimeAverage, report.processTimeMin, report.processTimeMax) =
        Spread(samples.processTimes);
    std::tie(report.relayTimeAverage, report.relayTimeMin, report.relayTimeMax) =
        Spread(samples.relayTimes);
    request->reportList.push_back(MakePtr<structure::PacketArrivalTimeReport>(report));
  }
  send(request);
}

}  // namespace varnex
