#pragma once

#include "core/lc_behaviour.h"

namespace varnex {

// One row of the settings menu. The window tells every row, shown or not, when it opens and
// closes.
class AcConfigMenuContentBase : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuContentBase>& schema);

  virtual void Open() {}
  virtual void Close() {}
  // Only asked by a visibility marker that looks at its children.
  virtual bool IsVisible() { return false; }
};

// A developer's row, which release builds of the menu do not offer: it removes itself at start.
class AcConfigMenuDebugContent : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuDebugContent>& schema);

 protected:
  void _onStart() override;
};

}  // namespace varnex
