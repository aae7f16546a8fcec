#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes. Safe on any thread.
namespace varnex {

using Path = std::filesystem::path;

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool FileExists(const Path& file);

// Throws IoError.
std::string ReadFile(const Path& file);
std::optional<std::string> TryReadFile(const Path& file);

// Makes the folder, writes aside and renames, so that a kill leaves either the old content or the
// new. Throws IoError.
void WriteFile(const Path& file, std::string_view bytes);
// Leaves a file that already holds these bytes untouched. True if it wrote.
bool WriteFileIfChanged(const Path& file, std::string_view bytes);

// Removes a file or a whole folder. One that is absent is no error; anything else throws IoError.
void RemovePath(const Path& path);

// Every file below a folder as a sorted, relative path. Empty if there is no such folder.
std::vector<std::string> ListFiles(const Path& folder);

// True if a name from outside, joined to a folder, stays inside it: it is not empty and has no
// leading "/", no empty, "." or ".." segment, no backslash and no control character.
bool IsSafeRelativePath(std::string_view name);

// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& Location() const { return m_path; }
  Path operator/(const Path& name) const { return m_path / name; }

 private:
  Path m_path;
};

// An exclusive hold on a file that lasts as long as this object, and at most as long as the
// process, so that a crash leaves nothing to clear away.
class FileLock {
 public:
  // Empty when another holder has the file already. Makes the file; throws IoError if it cannot.
  static std::optional<FileLock> TryTake(const Path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : m_descriptor(descriptor) {}

  int m_descriptor;
};

}  // namespace varnex
