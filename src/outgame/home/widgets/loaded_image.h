#pragma once

#include <functional>
#include <string>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace varnex {
class Texture;
class UiImage;
}  // namespace varnex

namespace varnex::Main::Windows {

// Gives an image its picture and enables it once that has arrived. Each call cancels the image's
// earlier load, so a late picture never lands on the next page. A failure leaves it as it is.
class LoadedImage final : public Component {
 public:
  static void Load(UiImage& image, const std::string& assetPath);
  // The same, telling `shown` once the picture is on the image.
  static void Load(UiImage& image, const std::string& assetPath, std::function<void()> shown);
  // Disables the image meanwhile. The address may hold "{WEBVIEW_URL}".
  static void Download(UiImage& image, const std::string& address,
                       std::function<void()> shown = {});
  // Disables the image.
  static void Clear(UiImage& image);

 private:
  static void Show(UiImage& image, const Observable<Ptr<Texture>>& source,
                   std::function<void()> shown = {});

  Subscription m_load;
};

}  // namespace varnex::Main::Windows
