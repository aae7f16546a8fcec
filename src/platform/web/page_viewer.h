#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

struct HtmlBlock;

// The desktop's web view: it shows a page's text, images and links, and runs no scripts. A link to
// "game:MESSAGE" stands in for a script that sends the game a message.
class PageViewer final : public Component {
 public:
  // Where packed pages appear to be. They are the assets under "Common/Pages/".
  static constexpr std::string_view kPackedPages = "file:///android_asset/";

  static void Describe(Schema<PageViewer>& schema);

  // Raises `loaded` when it is done, after `failed` if it went wrong.
  void LoadUrl(const std::string& url);
  // Whether web links open in the browser rather than here.
  void SetClickToActivateBrowser(bool opensOutside) { m_opensLinksOutside = opensOutside; }

  Event<> loaded;
  Event<std::string> failed;
  Event<std::string> messaged;

 private:
  void Show(const std::string& html);
  void Add(const HtmlBlock& block);
  void Follow(const std::string& link);
  std::string Resolve(const std::string& address) const;

  Ref<SceneObject> m_page;
  // One template for each kind of block, in the order of HtmlBlock::Kind.
  std::array<Ref<SceneObject>, 4> m_templates;
  std::string m_url;
  bool m_opensLinksOutside = false;
  Subscription m_load;
};

}  // namespace varnex
