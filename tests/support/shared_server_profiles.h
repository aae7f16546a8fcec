#pragma once

#include <string>
#include <system_error>

#include "engine/base/files.h"

namespace varnex {

// A profile folder, named so below `folder`, whose private stand-in keeps its accounts in the
// folder's "server": every profile made there plays on one server, as devices do.
inline Path ProfileSharingServer(const Path& folder, const std::string& name) {
  std::filesystem::create_directories(folder / "server");
  std::filesystem::create_directories(folder / name);
  std::error_code exists;
  std::filesystem::create_directory_symlink(folder / "server", folder / name / "standin", exists);
  return folder / name;
}

}  // namespace varnex
