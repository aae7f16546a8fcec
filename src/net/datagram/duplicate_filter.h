#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace varnex {

// A ring of the guaranteed packet ids last received from one sender.
class ReceivedPacketIdCache {
 public:
  static constexpr size_t MAX_COUNT = 64;

  explicit ReceivedPacketIdCache(size_t capacity = MAX_COUNT) : m_capacity(capacity) {}

  // Once ids have been overwritten, one that is older than all that are held counts as seen too.
  // Before that it is new: a guaranteed datagram overtaken on the way is taken in, where calling it
  // seen would lose it, since its acknowledgement stops the sender resending it.
  bool Contains(int packetId) const;
  void AddPacketId(int packetId);
  // The id added last, or 0.
  int GetLatestPacketId() const;
  void RemoveAbove(int packetId);
  void Clear();

 private:
  size_t m_capacity;
  std::vector<int> m_packetIds;
  size_t m_currentIndex = 0;
};

// Tells new datagrams from repeated and overtaken ones, sender by sender.
class DuplicateFilter {
 public:
  explicit DuplicateFilter(size_t ringCapacity = ReceivedPacketIdCache::MAX_COUNT)
      : m_ringCapacity(ringCapacity) {}

  // True when it is the newest of its sender and protocol id. Packet id 0 always passes.
  bool AcceptPlain(int senderId, int protocolId, int packetId);
  // True the first time an id is seen, in whatever order.
  bool AcceptGuaranteed(int senderId, int packetId);

  int GetUserPacketCount(int userId) const;
  int GetUserGuaranteePacketCount(int userId) const;

  // Aligns the filter to a sender whose counters now stand at these values.
  void SetReceivedPacketIndex(int senderId, int packetIndex, int guaranteePacketIndex);
  void ClearReceivedPacketIndex(int senderId) { m_senders.erase(senderId); }
  void Clear() { m_senders.clear(); }

 private:
  struct Sender {
    int highestPlainId = 0;
    std::map<int, int> newestIdByProtocol;
    ReceivedPacketIdCache guaranteed;
  };

  Sender& SenderOf(int senderId);

  size_t m_ringCapacity;
  std::map<int, Sender> m_senders;
};

}  // namespace varnex
