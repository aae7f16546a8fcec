#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

class PageViewer;

// Shows a web page, or one packed with the game, in its object's rectangle. While a page loads,
// input is blocked; one that takes too long is given up with a dialog.
class AcWebViewBase : public Component {
 public:
  static void Describe(Schema<AcWebViewBase>& schema);

  void Open(const std::string& url, bool clickToActivateBrowser);
  void Close();
  // Keeps these distances from the edges of the parent.
  void SetMargine(float left, float right, float top, float bottom);

  // Messages that the page sends, and failures to load it.
  Event<std::string>& OnJavaScript() { return onJavaScript; }
  Event<std::string>& OnError() { return onError; }

 protected:
  virtual void OnWebCallback(const std::string& message) { onJavaScript.Emit(message); }
  virtual void OnWebErrorCallback(const std::string& message);
  virtual void OnWebLoadCallback();
  void OnStart() override;

 private:
  void CreateViewer();
  Routine AwaitPage();

  std::string m_url;
  bool m_isOpenOnStart = true;
  Ref<PageViewer> m_webViewObject;
  bool m_isVisible = false;
  bool m_isLoading = false;
  bool m_isError = false;
  Subscription m_wait;
  Event<std::string> onJavaScript;
  Event<std::string> onError;
};

}  // namespace varnex
