#pragma once

namespace varnex {

// The line that tells how far matching has come.
// TODO(outgame/battlemenu): the line.
class AcMatchingProgress {
 public:
  static void SetVisible(bool visible) {}
  // One more mark on the line.
  static void AddProgress() {}
};

}  // namespace varnex
