#pragma once

#include <string>

namespace varnex {

// A logged error fails the running test unless the test claims it. This claims every error so
// far that contains `part`, and returns how many there were:
//   EXPECT_EQ(TakeLoggedErrors("absent"), 1);
int TakeLoggedErrors(const std::string& part = "");

}  // namespace varnex
