/*
 * Turns what the create form holds into stored text and bytes, and back again. The settings travel
 * as JSON text with the password cut out: SaveSettings puts that in protected storage and
 * LoadSettings joins the two again. The prizes travel as a byte string of length-delimited
 * entries. Saving turns a failure into a logged warning, and so does loading the prizes, while
 * LoadSettings lets the error of a damaged text through to its caller.
 */
#include "outgame/tournaments/create/compe_create_settings.h"

#include <algorithm>

#include "app/save/save.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/device/protected_store.h"
#include "protocol/codec/byte_reader.h"
#include "protocol/common/competition.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionReward;

// The entry of protected storage that holds the password of the create form.
constexpr std::string_view kPasswordEntry = "compe-create-password";
// Comes to 10, so AppendVarint writes it as the single byte 0x0A.
constexpr uint32_t kRewardKey = (1 << 3) | 2;  // field 1, length-delimited

// Null stands for an absent text, so that absent and empty stay apart through saving and loading.
Json TextOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

std::optional<std::string> TextOf(const Json& member) {
  if (member.IsNull()) return std::nullopt;
  return member.AsText();
}

// Seven bits to a byte, lowest first, with the top bit set on each byte but the last. 300 becomes
// AC 02: the low seven bits 2C with 80 added, then 300 >> 7 = 2. Zero still gives one byte.
void AppendVarint(Bytes& bytes, uint64_t value) {
  while (value >= 0x80) {
    bytes.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes.push_back(static_cast<uint8_t>(value));
}

}  // namespace

// The form writes its settings only when this returns false, so a new member must be compared here
// too, or a change to it alone is not saved. An absent text is unequal to an empty one.
bool CompeCreateSettings::Equals(const CompeCreateSettings& other) const {
  return Name == other.Name && Comment == other.Comment && IsJoinOwner == other.IsJoinOwner &&
         Pass == other.Pass && CompeTime == other.CompeTime && EntryTime == other.EntryTime &&
         TeamDivision == other.TeamDivision && RankMin == other.RankMin &&
         RankMax == other.RankMax && Capacity == other.Capacity;
}

// The member names are the stored format: FromJson looks up these same strings.
std::string CompeCreateSettings::ToJson() const {
  return Json::Object()
      .Set("Name", TextOrNull(Name))
      .Set("Comment", TextOrNull(Comment))
      .Set("IsJoinOwner", IsJoinOwner)
      .Set("Pass", TextOrNull(Pass))
      .Set("CompeTime", CompeTime)
      .Set("EntryTime", EntryTime)
      .Set("TeamDivision", TeamDivision)
      .Set("RankMin", RankMin)
      .Set("RankMax", RankMax)
      .Set("Capacity", Capacity)
      .Dump();
}

CompeCreateSettings CompeCreateSettings::FromJson(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("the saved tournament settings are no object");
  // The fallbacks, 0 and false, match the defaults of the struct.
  return {.Name = TextOf(json["Name"]),
          .Comment = TextOf(json["Comment"]),
          .IsJoinOwner = json["IsJoinOwner"].BoolOr(false),
          .Pass = TextOf(json["Pass"]),
          .CompeTime = json["CompeTime"].IntOr(0),
          .EntryTime = json["EntryTime"].IntOr(0),
          .TeamDivision = json["TeamDivision"].IntOr(0),
          .RankMin = json["RankMin"].IntOr(0),
          .RankMax = json["RankMax"].IntOr(0),
          .Capacity = json["Capacity"].IntOr(0)};
}

void CompeCreateStore::SaveSettings(const CompeCreateSettings& settings) {
  try {
    // Works on a copy, so that the caller's settings keep their password.
    CompeCreateSettings stored = settings;
    stored.Pass = "";
    AcSave::SaveHomeCompeCreateSettings(stored.ToJson());
    // An absent password counts as an empty one: both remove the entry, so that a password dropped
    // from the form does not come back at the next load.
    const std::string password = settings.Pass.value_or("");
    if (password.empty()) {
      Device::ProtectedStore::Remove(kPasswordEntry);
    } else {
      Device::ProtectedStore::Write(kPasswordEntry, password);
    }
  } catch (const std::exception& e) {
    LogWarning("the tournament settings were not saved: {}", e.what());
  }
}

std::optional<CompeCreateSettings> CompeCreateStore::LoadSettings() {
  const std::string text = AcSave::LoadHomeCompeCreateSettings();
  if (text.empty()) return std::nullopt;
  CompeCreateSettings settings = CompeCreateSettings::FromJson(text);
  // An entry in protected storage wins over whatever Pass the text holds.
  if (std::optional<std::string> password = Device::ProtectedStore::Read(kPasswordEntry)) {
    settings.Pass = std::move(password);
  } else if (!settings.Pass.value_or("").empty()) {
    // An older text held the password itself: it moves to protected storage at once.
    SaveSettings(settings);
  }
  return settings;
}

Bytes CompeCreateStore::EncodeRewardList(const RewardList& rewards) {
  Bytes bytes;
  for (const Ptr<CompetitionReward>& reward : rewards) {
    // A null reward is written as a default one, so the number of entries stays the same. A body
    // of 3 bytes takes 5 in all: key, length, body.
    const Bytes body = VnxSerializer::Write(reward ? *reward : CompetitionReward{});
    AppendVarint(bytes, kRewardKey);
    AppendVarint(bytes, body.size());
    bytes.insert(bytes.end(), body.begin(), body.end());
  }
  return bytes;
}

CompeCreateStore::RewardList CompeCreateStore::DecodeRewardList(std::span<const uint8_t> bytes) {
  RewardList rewards;
  wire::ByteReader reader(bytes);
  while (!reader.AtEnd()) {
    const uint32_t key = reader.Key();
    if (key == kRewardKey) {
      rewards.push_back(VnxSerializer::Read<CompetitionReward>(reader.Delimited()));
    } else {
      // Other fields are stepped over, so bytes that hold more than rewards can still be read.
      reader.Skip(key, 0);
    }
  }
  return rewards;
}

// Only id and rewardIndex are compared. Two empty lists are the same, and a null entry in the
// current list makes the answer false.
bool CompeCreateStore::IsSameRewardList(const RewardList& current, const RewardList& held) {
  if (current.size() != held.size()) return false;
  return std::ranges::all_of(current, [&held](const Ptr<CompetitionReward>& reward) {
    return std::ranges::any_of(held, [&reward](const Ptr<CompetitionReward>& other) {
      return reward && other && reward->id == other->id &&
             reward->rewardIndex == other->rewardIndex;
    });
  });
}

void CompeCreateStore::SaveRewardList(const RewardList& rewards) {
  try {
    AcSave::SaveHomeCompeCreatePrizeList(ArrayByteWrapper::Create(EncodeRewardList(rewards)));
  } catch (const std::exception& e) {
    LogWarning("the tournament prizes were not saved: {}", e.what());
  }
}

// The caller gets an empty list both when nothing was saved and when reading failed; only the log
// tells them apart.
CompeCreateStore::RewardList CompeCreateStore::LoadRewardList() {
  try {
    const std::optional<ArrayByteWrapper> saved = AcSave::LoadHomeCompeCreatePrizeList();
    return saved ? DecodeRewardList(saved->array) : RewardList{};
  } catch (const std::exception& e) {
    LogWarning("the saved tournament prizes cannot be read: {}", e.what());
    return {};
  }
}

}  // namespace varnex::Main::Competition
