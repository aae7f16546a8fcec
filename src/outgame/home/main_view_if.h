#pragma once

namespace varnex::Main::Common {

// A part of the main scene that the start-up chain prepares, beside the view stack.
class MainViewIF {
 public:
  virtual ~MainViewIF() = default;

  virtual void BeforeInit() {}
  virtual void Init() {}
  // Whether it used the back key.
  virtual bool OnBackButton() { return false; }
  virtual void SetVisible(bool visible) {}
};

}  // namespace varnex::Main::Common
