/*
 * Stores typed values in files under the profile's "save" folder. Resolve splits an identifier
 * into file and tag, SaveCodec turns a value into a node and back, and ReadEntries and
 * WriteEntries move the whole map of a file, guarded by a checksum. A save reads the file, sets
 * one entry and writes everything back, which is how the other tags survive. A damaged file reads
 * as absent, so the next save starts it afresh with a single entry.
 */
#include "engine/device/save_store.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/hash.h"
#include "engine/base/paths.h"

namespace varnex {
namespace {

constexpr std::string_view kTagMark = "?tag=";
constexpr size_t kChecksumSize = 8;

struct Address {
  Path file;
  // Empty for a bare name.
  std::string tag;
};

Address Resolve(std::string_view id) {
  // Without a mark, find gives npos, which min turns into the length, so the tag comes out empty.
  // "Device?tag=Location" gives the name "Device" and the tag "?tag=Location", mark included.
  const size_t mark = std::min(id.find(kTagMark), id.size());
  const std::string_view name = id.substr(0, mark);
  // Thrown before any file is touched, and so by Exists and Delete as well.
  if (!IsSafeRelativePath(name)) throw SaveError(fmt::format("bad save identifier \"{}\"", id));
  return {Paths::Profile() / "save" / name, std::string(id.substr(mark))};
}

// Padded to eight digits, as the body is expected at byte 8: a CRC of 0x1f gives "0000001f".
std::string Checksum(std::string_view bytes) { return fmt::format("{:08x}", Crc32(bytes)); }

// A file is a checksum and a map from tag to [type, value]. Nothing if it is absent or damaged.
std::optional<DataNode> ReadEntries(const Path& file) {
  const std::string bytes = TryReadFile(file).value_or("");
  if (bytes.size() < kChecksumSize) return std::nullopt;
  const std::string_view body = std::string_view(bytes).substr(kChecksumSize);
  if (!bytes.starts_with(Checksum(body))) return std::nullopt;
  try {
    return DataNode::Parse(body);
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

void WriteEntries(const Path& file, const DataNode& entries) {
  const std::string body = entries.Encode();
  WriteFileIfChanged(file, Checksum(body) + body);
}

// The preferences share one file: the key "volume" becomes "Preferences?tag=volume".
std::string PreferenceId(std::string_view key) { return fmt::format("Preferences?tag={}", key); }

}  // namespace

template <class T>
  requires std::is_arithmetic_v<T>
std::string SaveCodec<T>::Name() {
  // Tested first because bool is an integral type too and would otherwise get the name "int8", the
  // one that uint8_t has.
  if (std::is_same_v<T, bool>) return "bool";
  return fmt::format("{}{}", std::is_integral_v<T> ? "int" : "float", sizeof(T) * 8);
}

template <class T>
  requires std::is_arithmetic_v<T>
DataNode SaveCodec<T>::Write(T value) {
  // The plus promotes small types to int, so true is written as "1" and not as "true".
  return DataNode(fmt::format("{}", +value));
}

template <class T>
  requires std::is_arithmetic_v<T>
T SaveCodec<T>::Read(const DataNode& node) {
  const std::string& text = node.AsText();
  // Has the promoted type, as from_chars takes no bool. The cast below brings the value back to T.
  decltype(+T()) value{};
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    throw SaveError("a saved number is damaged");
  }
  return static_cast<T>(value);
}

// The members are defined in this file, so another arithmetic type needs its own line here before
// other files can link with it.
template struct SaveCodec<bool>;
template struct SaveCodec<uint8_t>;
template struct SaveCodec<int>;
template struct SaveCodec<int64_t>;
template struct SaveCodec<float>;
template struct SaveCodec<double>;

void SaveStore::SaveNode(std::string_view id, std::string_view type, DataNode value) {
  const Address address = Resolve(id);
  DataNode entries = ReadEntries(address.file).value_or(DataNode::Map());
  DataNode entry;
  entry.Append(DataNode(std::string(type)));
  entry.Append(std::move(value));
  // A value saved under a bare name goes under the empty tag.
  entries.Set(address.tag, std::move(entry));
  WriteEntries(address.file, entries);
}

DataNode SaveStore::LoadNode(std::string_view id, std::string_view type) {
  const Address address = Resolve(id);
  const std::optional<DataNode> entries = ReadEntries(address.file);
  const DataNode* entry = entries ? entries->Find(address.tag) : nullptr;
  // The shape is checked before the two items are used, as a file with a good checksum may still
  // hold something else.
  if (!entry || entry->Size() != 2 || !entry->Items()[0].IsScalar()) {
    throw SaveError(fmt::format("saved value \"{}\" is absent or damaged", id));
  }
  const std::string& storedType = entry->Items()[0].AsText();
  // Types must match exactly: a value saved as int has the name "int32" and does not load as
  // int64_t, "int64".
  if (storedType != type) {
    throw SaveError(fmt::format("saved value \"{}\" is {}, not {}", id, storedType, type));
  }
  return entry->Items()[1];
}

bool SaveStore::Exists(std::string_view id) {
  const Address address = Resolve(id);
  // For a bare name the file's presence is enough, even if it is damaged. A tag needs a file that
  // can be read.
  if (address.tag.empty()) return FileExists(address.file);
  const std::optional<DataNode> entries = ReadEntries(address.file);
  return entries && entries->Find(address.tag);
}

void SaveStore::Delete(std::string_view id) {
  const Address address = Resolve(id);
  DataNode entries = ReadEntries(address.file).value_or(DataNode::Map());
  entries.Take(address.tag);
  // With the last entry the file goes too, so that Exists for the bare name turns false.
  if (address.tag.empty() || entries.Size() == 0) {
    RemovePath(address.file);
  } else {
    WriteEntries(address.file, entries);
  }
}

int Preferences::GetInt(std::string_view key, int fallback) {
  // HasKey is also false for a damaged file, so the fallback covers that case.
  return HasKey(key) ? SaveStore::Load<int>(PreferenceId(key)) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  SaveStore::Save(PreferenceId(key), value);
}

bool Preferences::HasKey(std::string_view key) { return SaveStore::Exists(PreferenceId(key)); }
void Preferences::DeleteKey(std::string_view key) { SaveStore::Delete(PreferenceId(key)); }

}  // namespace varnex
