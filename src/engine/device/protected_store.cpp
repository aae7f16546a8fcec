/*
 * Keeps each named secret in a file of its own, encrypted and with a tag that shows changes. Write
 * prepares the folder, finds or makes the file key, seals the secret and stores the tag followed
 * by the sealed bytes. Read goes the other way and checks the tag before it opens the rest. The
 * entries all depend on the one key file: without it none of them can be read.
 */
#include "engine/device/protected_store.h"

#include <algorithm>
#include <cctype>

#include "engine/base/aes.h"
#include "engine/base/hash.h"
#include "engine/base/paths.h"

namespace varnex::Device::ProtectedStore {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kTagBytes = 32;
// The dot keeps this file apart from the entries, as RequireName lets no entry have one in its
// name.
constexpr std::string_view kKeyFile = ".key";
constexpr auto kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

Path Folder() { return Paths::Profile() / "protected"; }

// The name becomes a file name in the folder, so separators and dots are refused: "../x" throws.
void RequireName(std::string_view name) {
  const bool isPlain = !name.empty() && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (!isPlain) throw IoError("a protected entry needs a plain name");
}

// The folder is closed to others before anything is written into it.
void MakeFolder() {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, error);
  // One check serves both calls: if the folder could not be made, setting its permissions fails as
  // well.
  if (error) throw IoError("cannot prepare the protected folder: " + error.message());
}

void WriteOwnerOnly(const Path& file, std::string_view bytes) {
  WriteFile(file, bytes);
  std::error_code error;
  std::filesystem::permissions(file, kOwnerOnly, std::filesystem::perm_options::replace, error);
}

std::optional<std::string> ExistingKey() {
  std::optional<std::string> key = TryReadFile(Folder() / kKeyFile);
  // A key of the wrong length counts as none. Read then finds nothing, and the next Write makes a
  // new key.
  if (key && key->size() != kKeyBytes) return std::nullopt;
  return key;
}

std::string KeyForWriting() {
  if (std::optional<std::string> key = ExistingKey()) return *key;
  std::string key;
  // Joins as many random pieces as 32 bytes take; the resize below cuts off any excess.
  while (key.size() < kKeyBytes) {
    const aes::Iv random = aes::RandomIv();
    key.append(random.begin(), random.end());
  }
  key.resize(kKeyBytes);
  WriteOwnerOnly(Folder() / kKeyFile, key);
  return key;
}

// The sealing key and the key of the tag are drawn from the one file key.
std::string SealKey(std::string_view key) { return HmacSha256(key, "seal"); }
std::string TagKey(std::string_view key) { return HmacSha256(key, "tag"); }

std::string Tag(std::string_view key, std::string_view name, std::string_view sealed) {
  // The tag covers the name, so a file moved to another entry's name does not pass. The zero byte,
  // which no plain name contains, marks where the name ends: "ab" with "c" differs from "a" with
  // "bc".
  return HmacSha256(TagKey(key), std::string(name) + '\0' + std::string(sealed));
}

}  // namespace

void Write(std::string_view name, std::string_view secret) {
  RequireName(name);
  MakeFolder();
  const std::string key = KeyForWriting();
  const auto* plain = reinterpret_cast<const uint8_t*>(secret.data());
  const std::optional<std::vector<uint8_t>> sealed =
      aes::Seal(SealKey(key), aes::RandomIv(), {plain, secret.size()});
  if (!sealed) throw IoError("cannot seal a protected entry");
  const std::string body(sealed->begin(), sealed->end());
  WriteOwnerOnly(Folder() / std::string(name), Tag(key, name, body) + body);
}

std::optional<std::string> Read(std::string_view name) {
  try {
    // Inside the try, so a bad name finds nothing here, while Write and Remove throw for it.
    RequireName(name);
    const std::optional<std::string> key = ExistingKey();
    const std::optional<std::string> stored = TryReadFile(Folder() / std::string(name));
    // At least a whole tag must be there before the text is split after byte 32.
    if (!key || !stored || stored->size() < kTagBytes) return std::nullopt;
    const std::string_view body = std::string_view(*stored).substr(kTagBytes);
    if (stored->substr(0, kTagBytes) != Tag(*key, name, body)) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    const std::optional<std::vector<uint8_t>> plain =
        aes::Open(SealKey(*key), {bytes, body.size()});
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Remove(std::string_view name) {
  RequireName(name);
  RemovePath(Folder() / std::string(name));
}

}  // namespace varnex::Device::ProtectedStore
