/*
 * Shows a page as a stack of UI objects. LoadUrl fetches the HTML from the web or the packed
 * assets, and Show replaces the old objects with one template copy for each block. A clicked link
 * goes to Follow, which raises a message, opens the browser or comes back to LoadUrl. m_url is the
 * base against which relative links and pictures are resolved.
 */
#include "platform/web/page_viewer.h"

#include "assets/web/observable_web_request.h"
#include "core/text/lc_string_helper.h"
#include "engine/base/strings.h"
#include "engine/base/url.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/web/html_blocks.h"
#include "platform/web/web_texture_cache.h"

namespace varnex {
namespace {

constexpr std::string_view kMessageScheme = "game:";

struct PackedPage final : Asset {
  std::string html;
};

// The constant exists for its initializer, which registers how "html" assets are read; Fetch
// relies on that to load a PackedPage.
const bool kPageKind = AssetLibrary::RegisterKind("html", [](const AssetFile& file) -> Ptr<Asset> {
  const auto page = MakePtr<PackedPage>();
  page->html = file.bytes;
  return page;
});

Observable<std::string> Fetch(const std::string& url) {
  if (IsWebAddress(url))
    return ObservableWebRequest::GetText(url, false, ObservableWebRequest::kLargestWebPage);
  return Observe::NextFrame().Select([url] {
    const std::string name = UnescapeUrlData(ReplaceAll(url, PageViewer::kPackedPages, ""));
    return AssetLibrary::Load<PackedPage>("Common/Pages/" + name.substr(0, name.find('.')))->html;
  });
}

}  // namespace

void PageViewer::Describe(Schema<PageViewer>& schema) {
  schema.VARNEX_FIELD(m_page).Required();
  schema.VARNEX_FIELD(m_templates).Required();
}
VARNEX_COMPONENT(PageViewer);

void PageViewer::LoadUrl(const std::string& url) {
  // Set before the fetch, because Show resolves the new page's pictures against it.
  m_url = url;
  m_load = Fetch(url).Subscribe([this](const std::string& html) { Show(html); },
                                [this](const StreamError& error) {
                                  failed.Emit(error.Message());
                                  loaded.Emit();
                                });
}

void PageViewer::Show(const std::string& html) {
  // Walks a copy of the list, since destroying a child changes the original.
  for (SceneObject* block : std::vector(m_page->Children())) DestroyNow(block);
  for (const HtmlBlock& block : ReadHtmlBlocks(html)) Add(block);
  // A page opens at its top, not where the last one was left scrolled.
  if (auto* scroll = m_page->GetComponentInParent<UiScrollView>()) {
    scroll->StopMovement();
    scroll->SetOffset(0);
  }
  loaded.Emit();
}

void PageViewer::Add(const HtmlBlock& block) {
  // The kind is the index: an Image is 2 and takes the third template. Reordering either side
  // would mix up the templates.
  SceneObject& object = Instantiate(*m_templates.at(static_cast<size_t>(block.kind)), m_page);
  object.SetActive(true);
  if (auto* label = object.GetComponentInChildren<UiText>()) label->SetText(block.text);
  if (block.kind == HtmlBlock::Kind::Link) {
    // The address is copied into the handler, because the block is gone once Show returns.
    object.RequireComponent<UiButton>().Clicked().Subscribe(
        &object, [this, link = block.address] { Follow(link); });
  }
  if (block.kind == HtmlBlock::Kind::Image) {
    UiImage& image = object.RequireComponent<UiImage>();
    WebTextureCache::Instance()
        ->LoadTextureAsObservable(Resolve(block.address))
        .Subscribe(
            &object, [&image](const Ptr<Texture>& picture) { image.SetSprite(picture); },
            [&object] { object.SetActive(false); });
  }
}

// Messages are tested first, before Resolve could join them to the page's address: "game:close"
// emits "close". A packed page may lead to packed or web pages, while a web page leads only to web
// addresses; its other links do nothing.
void PageViewer::Follow(const std::string& link) {
  if (link.starts_with(kMessageScheme)) return messaged.Emit(link.substr(kMessageScheme.size()));
  const std::string address = Resolve(link);
  if (m_opensLinksOutside && IsWebAddress(address)) {
    Device::OpenUrl(address);
  } else if (IsWebAddress(address) || !IsWebAddress(m_url)) {
    LoadUrl(address);
  }
}

std::string PageViewer::Resolve(const std::string& address) const {
  return IsWebAddress(address) ? address : LcStringHelper::CombineUri(m_url, address);
}

}  // namespace varnex
