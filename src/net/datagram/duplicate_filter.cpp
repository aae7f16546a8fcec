/*
 * Decides, sender by sender, whether a datagram is new. A plain one must exceed the newest id of
 * its protocol, while a guaranteed one is looked up in a ring of recent ids and so may come out of
 * order. SenderOf creates the state on first use.
 */
#include "net/datagram/duplicate_filter.h"

#include <algorithm>

namespace varnex {

bool ReceivedPacketIdCache::Contains(int packetId) const {
  if (std::ranges::find(m_packetIds, packetId) != m_packetIds.end()) {
    return true;
  }
  // If a full ring holds 100 to 163, id 99 counts as seen; in a ring with room left it would be
  // new.
  return m_packetIds.size() == m_capacity && packetId < std::ranges::min(m_packetIds);
}

void ReceivedPacketIdCache::AddPacketId(int packetId) {
  if (m_packetIds.size() < m_capacity) {
    m_currentIndex = m_packetIds.size();
    m_packetIds.push_back(packetId);
    return;
  }
  // With 64 slots, slot 63 is followed by slot 0.
  m_currentIndex = (m_currentIndex + 1) % m_capacity;
  m_packetIds[m_currentIndex] = packetId;
}

int ReceivedPacketIdCache::GetLatestPacketId() const {
  return m_currentIndex < m_packetIds.size() ? m_packetIds[m_currentIndex] : 0;
}

void ReceivedPacketIdCache::RemoveAbove(int packetId) {
  std::erase_if(m_packetIds, [packetId](int held) { return held > packetId; });
}

void ReceivedPacketIdCache::Clear() {
  m_packetIds.clear();
  m_currentIndex = 0;
}

bool DuplicateFilter::AcceptPlain(int senderId, int protocolId, int packetId) {
  if (packetId == 0) {
    return true;
  }
  Sender& sender = SenderOf(senderId);
  // Raised even when the datagram is then refused as overtaken.
  sender.highestPlainId = std::max(sender.highestPlainId, packetId);
  const auto [newest, isFirst] = sender.newestIdByProtocol.try_emplace(protocolId, packetId);
  // try_emplace has just stored the id of a new protocol, so without the isFirst test the first
  // datagram would be refused as equal to itself.
  if (!isFirst && newest->second >= packetId) {
    return false;
  }
  newest->second = packetId;
  return true;
}

bool DuplicateFilter::AcceptGuaranteed(int senderId, int packetId) {
  ReceivedPacketIdCache& ring = SenderOf(senderId).guaranteed;
  if (ring.Contains(packetId)) {
    return false;
  }
  ring.AddPacketId(packetId);
  return true;
}

int DuplicateFilter::GetUserPacketCount(int userId) const {
  const auto found = m_senders.find(userId);
  return found == m_senders.end() ? 0 : found->second.highestPlainId;
}

int DuplicateFilter::GetUserGuaranteePacketCount(int userId) const {
  const auto found = m_senders.find(userId);
  return found == m_senders.end() ? 0 : found->second.guaranteed.GetLatestPacketId();
}

void DuplicateFilter::SetReceivedPacketIndex(int senderId, int packetIndex,
                                             int guaranteePacketIndex) {
  Sender& sender = SenderOf(senderId);
  sender.highestPlainId = std::max(packetIndex, guaranteePacketIndex);
  for (auto& [protocolId, newest] : sender.newestIdByProtocol) {
    // Marks are only lowered. With a mark of 80 and a packetIndex of 10, id 11 passes again, while
    // a mark of 5 stays.
    newest = std::min(newest, packetIndex);
  }
  sender.guaranteed.RemoveAbove(guaranteePacketIndex);
}

DuplicateFilter::Sender& DuplicateFilter::SenderOf(int senderId) {
  const auto [sender, isNew] = m_senders.try_emplace(senderId);
  if (isNew) {
    sender->second.guaranteed = ReceivedPacketIdCache(m_ringCapacity);
  }
  return sender->second;
}

}  // namespace varnex
