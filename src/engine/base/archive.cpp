/*
 * Writes and indexes a flat container of named byte runs. Index is the one parser: it checks the
 * layout and fills the entries with views into the given bytes, without copying them. FromBytes,
 * FromFile and TryMapFile differ in where those bytes live and how failure is told. Each hands
 * Index a shared owner, which must live as long as the views. Lookups are binary searches, so they
 * depend on the name order that Write makes and Index checks.
 */
#include "engine/base/archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/hash.h"

namespace varnex {
namespace {

constexpr std::string_view kMagic = "VNXB";
constexpr size_t kNumberBytes = 4;

void AppendNumber(std::string& out, size_t number) {
  // Lowest byte first: 258 is written as 02 01 00 00.
  for (size_t i = 0; i < kNumberBytes; ++i) out += static_cast<char>(number >> (8 * i));
}

// Takes runs off the front, and remembers if one was missing.
struct Reader {
  std::string_view rest;
  bool failed = false;

  // A run that is too long is cut to what is left, so reading stays in bounds and callers may
  // check `failed` once after several takes.
  std::string_view Take(size_t count) {
    failed = failed || count > rest.size();
    const std::string_view run = rest.substr(0, count);
    rest.remove_prefix(run.size());
    return run;
  }

  size_t Number() {
    size_t number = 0;
    const std::string_view bytes = Take(kNumberBytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The cast to unsigned keeps a byte such as 0xFF from being sign-extended over the higher
      // bits.
      number |= size_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    }
    return number;
  }
};

}  // namespace

std::string Archive::Write(std::vector<Entry> entries) {
  // Entries of the same name stay in the order they were given.
  std::ranges::stable_sort(entries, {}, &Entry::name);
  std::string out(kMagic);
  AppendNumber(out, entries.size());
  for (const Entry& entry : entries) AppendNumber(out, entry.name.size());
  for (const Entry& entry : entries) AppendNumber(out, entry.bytes.size());
  for (const Entry& entry : entries) out += entry.name;
  for (const Entry& entry : entries) out += entry.bytes;
  return out;
}

std::optional<Archive> Archive::Index(std::string_view bytes, std::shared_ptr<const void> storage) {
  Reader reader{bytes};
  if (reader.Take(kMagic.size()) != kMagic) return std::nullopt;
  const size_t count = reader.Number();
  // Two numbers for each entry. Taking them before the entries are allocated makes a count larger
  // than the data fail early.
  Reader lengths{reader.Take(2 * count * kNumberBytes)};
  if (reader.failed) return std::nullopt;

  Archive archive;
  archive.m_storage = std::move(storage);
  archive.m_entries.resize(count);
  // All name lengths come before all content lengths, so these two loops must keep this order.
  for (Entry& entry : archive.m_entries) entry.name = reader.Take(lengths.Number());
  for (Entry& entry : archive.m_entries) entry.bytes = reader.Take(lengths.Number());
  // Bytes left over count as damage, just as missing ones do.
  if (reader.failed || !reader.rest.empty()) return std::nullopt;
  if (!std::ranges::is_sorted(archive.m_entries, {}, &Entry::name)) return std::nullopt;
  return archive;
}

std::optional<Archive> Archive::FromBytes(std::string bytes) {
  // The string is moved to its final place before it is indexed. A short string keeps its
  // characters inside itself, so views taken before the move would dangle.
  const auto storage = std::make_shared<const std::string>(std::move(bytes));
  return Index(*storage, storage);
}

std::optional<std::pair<std::string_view, std::shared_ptr<const void>>> Archive::Map(
    const Path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  const off_t end = lseek(descriptor, 0, SEEK_END);
  // mmap refuses a length of 0, and a failed seek gives -1; both are treated as a failed mapping.
  void* start = end > 0
                    ? mmap(nullptr, static_cast<size_t>(end), PROT_READ, MAP_PRIVATE, descriptor, 0)
                    : MAP_FAILED;
  // The mapping outlives the descriptor.
  close(descriptor);
  if (start == MAP_FAILED) return std::nullopt;
  const auto size = static_cast<size_t>(end);
  // Unmaps once the last owner is gone, which may be a copy of the archive.
  const std::shared_ptr<void> mapping(start, [size](void* mapped) { munmap(mapped, size); });
  return std::pair(std::string_view(static_cast<const char*>(start), size), mapping);
}

Archive Archive::FromFile(const Path& file) {
  const auto mapped = Map(file);
  if (!mapped) throw IoError("cannot map " + file.string());
  std::optional<Archive> archive = Index(mapped->first, mapped->second);
  if (!archive) throw IoError(file.string() + " is damaged");
  return std::move(*archive);
}

std::optional<Archive> Archive::TryMapFile(const Path& file, uint32_t checksum) {
  const auto mapped = Map(file);
  // Checking reads the whole file; with a checksum of 0 its contents stay unread until used.
  if (!mapped || (checksum != 0 && Checksum(mapped->first) != checksum)) return std::nullopt;
  return Index(mapped->first, mapped->second);
}

uint32_t Archive::Checksum(std::string_view bytes) {
  const uint32_t crc = Crc32(bytes);
  return crc == 0 ? UINT32_MAX : crc;
}

std::span<const Archive::Entry> Archive::StartingWith(std::string_view prefix) const {
  const auto start = [&](const Entry& entry) { return entry.name.substr(0, prefix.size()); };
  // Names cut to the prefix's length are still in order, so the matches form one run: "ab" finds
  // "ab" and "abc" between "aa" and "b".
  const auto range = std::ranges::equal_range(m_entries, prefix, {}, start);
  return {range.begin(), range.end()};
}

const Archive::Entry* Archive::Find(std::string_view name) const {
  const std::span<const Entry> found = StartingWith(name);
  // A name sorts before the longer ones that start with it, so an exact match can only be at the
  // front.
  return !found.empty() && found.front().name == name ? &found.front() : nullptr;
}

}  // namespace varnex
