#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex::Main::Competition {

// The inputs of the create form that the player last left, kept across runs.
struct CompeCreateSettings {
  // Absent until the form fills them; an absent text differs from an empty one.
  std::optional<std::string> Name;
  std::optional<std::string> Comment;
  bool IsJoinOwner = false;
  // Empty or four digits. Kept in protected storage, never in the saved text.
  std::optional<std::string> Pass;
  int CompeTime = 0;
  int EntryTime = 0;
  int TeamDivision = 0;
  int RankMin = 0;
  int RankMax = 0;
  int Capacity = 0;

  bool Equals(const CompeCreateSettings& other) const;
  // The ten members in their order, with Pass as it is held.
  std::string ToJson() const;
  // Throws JsonError for text that is not such an object.
  static CompeCreateSettings FromJson(std::string_view text);
};

namespace CompeCreateStore {

using RewardList = std::vector<Ptr<common::CompetitionReward>>;

// Writes the text with Pass empty and the password into protected storage; an empty password
// removes that entry. Failures are absorbed.
void SaveSettings(const CompeCreateSettings& settings);
// Nothing when none were saved. The password comes from protected storage, or, for settings saved
// before it held them, from the text, which is then saved again without it. Throws JsonError for a
// damaged text.
std::optional<CompeCreateSettings> LoadSettings();

// Each reward is field 1, length-delimited, holding the reward's own fields.
Bytes EncodeRewardList(const RewardList& rewards);
// Throws WireError.
RewardList DecodeRewardList(std::span<const uint8_t> bytes);
// The same rewards in any order: as many entries, each found in the other list.
bool IsSameRewardList(const RewardList& current, const RewardList& held);
// Failures are absorbed.
void SaveRewardList(const RewardList& rewards);
// Empty when nothing was saved or the bytes cannot be read.
RewardList LoadRewardList();

}  // namespace CompeCreateStore

}  // namespace varnex::Main::Competition
