#pragma once

#include <utility>
#include <vector>

namespace varnex {

// Guaranteed datagrams that some user has yet to acknowledge. Body is the channel's message.
template <typename Body>
class ResendCache {
 public:
  struct PacketCache {
    Body packet;
    int userId = 0;
    int packetIndex = 0;
    std::vector<int> unreached_users;
    float timer = 0;
    int resendCount = 0;
  };

  static constexpr float RESEND_TIME_INTERVAL = 1.0f;

  // Resend cycles after which a datagram is given up; 0 means never.
  void SetLimit(int cycles) { m_limit = cycles; }
  void SetInterval(float seconds) { m_interval = seconds; }

  void Add(Body packet, int userId, int packetId, std::vector<int> recipients) {
    if (!recipients.empty()) {
      m_entries.push_back({std::move(packet), userId, packetId, std::move(recipients)});
    }
  }

  void Acknowledge(int packetId, int byUserId) {
    for (PacketCache& entry : m_entries) {
      if (entry.packetIndex == packetId) {
        std::erase(entry.unreached_users, byUserId);
      }
    }
    DropFinished();
  }

  void RemoveRecipient(int userId) {
    for (PacketCache& entry : m_entries) {
      std::erase(entry.unreached_users, userId);
    }
    DropFinished();
  }

  // Drops what was sent on behalf of that user.
  void RemoveFrom(int userId) {
    std::erase_if(m_entries, [userId](const PacketCache& entry) { return entry.userId == userId; });
  }

  // Calls resend(entry, toId) for each unreached user of each entry that is due, oldest first.
  template <typename Resend>
  void Update(float deltaTime, Resend resend) {
    for (PacketCache& entry : m_entries) {
      entry.timer += deltaTime;
      if (entry.timer < m_interval) {
        continue;
      }
      for (const int toId : entry.unreached_users) {
        resend(std::as_const(entry), toId);
      }
      entry.timer = 0;
      ++entry.resendCount;
    }
    DropFinished();
  }

  void Clear() { m_entries.clear(); }
  size_t Size() const { return m_entries.size(); }

 private:
  void DropFinished() {
    std::erase_if(m_entries, [this](const PacketCache& entry) {
      return entry.unreached_users.empty() || (m_limit > 0 && entry.resendCount >= m_limit);
    });
  }

  std::vector<PacketCache> m_entries;
  int m_limit = 0;
  float m_interval = RESEND_TIME_INTERVAL;
};

}  // namespace varnex
