/*
 * Reads, writes, lists and locks files through a mix of C streams, POSIX calls and
 * std::filesystem. Failures travel as error codes inside the helpers and become an IoError in
 * Fail, while the Try and query functions turn many of them into an empty or false result. Writing
 * goes to a neighbouring temporary file that is renamed over the target.
 */
#include "engine/base/files.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace varnex {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Call this straight after the failing call, since a later one may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code error) {
  throw IoError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code WriteInPlace(const Path& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
  if (!file) return LastError();
  // The bytes go out as one item, so any result but 1 means a short write. Empty input is skipped
  // because fwrite returns 0 for it.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) {
    return LastError();
  }
  // Flushing here brings out errors of buffered writes, as the result of the closing fclose is
  // dropped.
  return std::fflush(file.get()) == 0 ? std::error_code() : LastError();
}

}  // namespace

bool FileExists(const Path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::string ReadFile(const Path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) Fail("read", path, error);
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("read", path, LastError());
  std::string bytes(size, '\0');
  // Cuts the text to what was read, in case the file shrank after its size was taken.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) Fail("read", path, LastError());
  return bytes;
}

std::optional<std::string> TryReadFile(const Path& file) {
  if (!FileExists(file)) return std::nullopt;
  try {
    return ReadFile(file);
  } catch (const IoError&) {
    return std::nullopt;
  }
}

void WriteFile(const Path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  // The thread id keeps two threads that write the same file apart: thread 812 writes `a.txt`
  // through `a.txt.812.tmp`. Staying in the same folder lets the rename replace the target in one
  // step.
  const Path aside = fmt::format("{}.{}.tmp", file.string(), gettid());
  if (!error) error = WriteInPlace(aside, bytes);
  if (!error) fs::rename(aside, file, error);
  if (error) {
    std::remove(aside.c_str());
    Fail("write", file, error);
  }
}

bool WriteFileIfChanged(const Path& file, std::string_view bytes) {
  // An absent or unreadable file compares unequal even to empty bytes, so it is written.
  if (TryReadFile(file) == bytes) return false;
  WriteFile(file, bytes);
  return true;
}

void RemovePath(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

std::vector<std::string> ListFiles(const Path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // Joining "" adds a final separator if there is none: `data` becomes `data/`, so 5 characters
  // are cut and `data/a/b.txt` is listed as `a/b.txt`.
  const size_t prefix = (folder / "").native().size();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().native().substr(prefix));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsSafeRelativePath(std::string_view name) {
  for (const unsigned char letter : name) {
    if (letter == '\\' || std::iscntrl(letter)) return false;
  }
  // With a slash at both ends, one search covers the first, middle and last segments. An empty
  // name gives "//", ".." gives "/../", and "a..b" passes.
  const std::string framed = fmt::format("/{}/", name);
  for (const char* segment : {"//", "/./", "/../"}) {
    if (framed.find(segment) != std::string::npos) return false;
  }
  return true;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "varnex-XXXXXX";
  // Creates the folder and replaces the X's in place, so the name is final only after this call.
  if (!mkdtemp(name.data())) Fail("create", name, LastError());
  m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

std::optional<FileLock> FileLock::TryTake(const Path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) Fail("open", file, LastError());
  // The lock belongs to this opening of the file, so a second TryTake in the same process also
  // finds it taken.
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FileLock(descriptor);
  // Saved before close, which may change errno.
  const std::error_code error = LastError();
  close(descriptor);
  if (error == std::errc::resource_unavailable_try_again) return std::nullopt;
  Fail("lock", file, error);
}

// The source gives up its descriptor; otherwise its destructor would release the lock that has
// just moved.
FileLock::FileLock(FileLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

FileLock::~FileLock() {
  if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace varnex
