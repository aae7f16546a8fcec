#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/io/loopback.h"

namespace varnex {

// The windows keep their accounts in one folder beside the profiles, which is the user's own; a
// test gives them a folder of its own, so that tests run side by side, and the user's accounts,
// are left alone.
class WindowsDataTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("XDG_DATA_HOME");
    m_before = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    Settings::Override("host", "");
  }
  void TearDown() override {
    m_before ? setenv("XDG_DATA_HOME", m_before->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    RemovePath(m_folder);
  }

 private:
  Path m_folder = std::filesystem::temp_directory_path() / PrivateLoopbackAddress();
  std::optional<std::string> m_before;
};

}  // namespace varnex
