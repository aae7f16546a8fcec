/*
 * Puts pictures that arrive later onto UI images. Asset paths and web addresses both become a
 * texture stream that Show subscribes to, and the subscription is kept in a LoadedImage component
 * on the image's own object. Since that component is reused, storing a new subscription replaces
 * the one before it.
 */
#include "outgame/home/widgets/loaded_image.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/web/observable_web_request.h"
#include "engine/base/url.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/text/web_addresses.h"

namespace varnex::Main::Windows {

void LoadedImage::Load(UiImage& image, const std::string& assetPath) {
  if (assetPath.empty()) return Clear(image);
  Show(image, LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(assetPath));
}

void LoadedImage::Load(UiImage& image, const std::string& assetPath, std::function<void()> shown) {
  if (assetPath.empty()) return Clear(image);
  Show(image, LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(assetPath), std::move(shown));
}

void LoadedImage::Download(UiImage& image, const std::string& address,
                           std::function<void()> shown) {
  // Clearing first also means that an address that does not resolve to a web address leaves the
  // image disabled.
  Clear(image);
  const std::string resolved = WebAddresses::Resolve(address);
  if (!IsWebAddress(resolved)) return;
  Show(image,
       ObservableWebRequest::GetBytes(resolved, false, ObservableWebRequest::kLargestWebPicture)
           .Select([](const Bytes& file) { return ObservableWebRequest::ReadWebPicture(file); }),
       std::move(shown));
}

void LoadedImage::Clear(UiImage& image) {
  // The empty stream takes the place of a running load, which could otherwise enable the image
  // again later.
  Show(image, {});
  image.SetEnabled(false);
}

void LoadedImage::Show(UiImage& image, const Observable<Ptr<Texture>>& source,
                       std::function<void()> shown) {
  const auto show = [target = Ref(image), shown = std::move(shown)](const Ptr<Texture>& picture) {
    // A null picture counts as none: the image stays as it is and `shown` is not told.
    if (!picture || !target) return;
    target->SetSprite(picture);
    target->SetEnabled(true);
    if (shown) shown();
  };
  image.Object().GetOrAddComponent<LoadedImage>().m_load = source.CatchIgnore().Subscribe(show);
}

}  // namespace varnex::Main::Windows
