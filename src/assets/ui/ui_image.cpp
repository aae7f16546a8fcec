#include "assets/ui/ui_image.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcUiImage::Describe(Schema<AcUiImage>& schema) { schema.VARNEX_FIELD(ImageLink); }

AcUiImage& AcUiImage::operator=(const AcUiImage& other) {
  ImageLink = other.ImageLink;
  return *this;
}

bool AcUiImage::LoadAsync(const std::string& path, Callback callback) {
  if (!ImageLink || path.empty() || IsLoading()) return false;
  m_loadState = ELoadState::Loading;
  const auto show = [this, callback = std::move(callback)](const Ptr<Texture>& sprite) {
    SetSprite(sprite);
    if (callback) Guarded("an image's callback", [&] { callback(*this); });
    m_loadState = ELoadState::Complete;
  };
  m_load = LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(path).Subscribe(
      show, [this] { m_loadState = ELoadState::Failed; });
  return true;
}

void AcUiImage::SetIsEnable(bool enable) const {
  if (ImageLink) ImageLink->SetEnabled(enable);
}

void AcUiImage::SetColor(Color color) const {
  if (ImageLink) ImageLink->SetColor(color);
}

void AcUiImage::SetSprite(Ptr<Texture> sprite) const {
  if (ImageLink) ImageLink->SetSprite(std::move(sprite));
}

void AcUiImage::SetIsSceneObjectActive(bool active) const {
  if (ImageLink) ImageLink->Object().SetActive(active);
}

void AcUiImageBgFgPair::Describe(Schema<AcUiImageBgFgPair>& schema) {
  schema.VARNEX_FIELD(m_imgBg);
  schema.VARNEX_FIELD(m_uimgFg);
}

void AcUiImageBgFgPair::LoadAsync(const std::string& path, Color bgColor, Color fgColor, bool show,
                                  AcUiImage::Callback callback) {
  if (path.empty()) return Clear();
  SetBgColor(bgColor);
  m_uimgFg.LoadAsync(path, [fgColor, show, callback = std::move(callback)](AcUiImage& image) {
    image.SetColor(fgColor);
    if (show) image.SetIsSceneObjectActive(true);
    if (callback) callback(image);
  });
}

void AcUiImageBgFgPair::Clear() {
  SetBgColor(kBlack);
  SetFgSprite(nullptr);
  m_uimgFg.SetIsSceneObjectActive(false);
}

void AcUiImageBgFgPair::Clear(Color bgColor, Color fgColor) {
  Clear();
  SetBgColor(bgColor);
  SetFgColor(fgColor);
}

void AcUiImageBgFgPair::SetBgColor(Color color) const {
  if (m_imgBg) m_imgBg->SetColor(color);
}

Ptr<Texture> AcUiImageBgFgPair::SpriteBg() const { return m_imgBg ? m_imgBg->Sprite() : nullptr; }

Ptr<Texture> AcUiImageBgFgPair::SpriteFg() const {
  return m_uimgFg.IsValid() ? m_uimgFg.ImageLink->Sprite() : nullptr;
}

void AcUiImageSwitch::Describe(Schema<AcUiImageSwitch>& schema) {
  schema.VARNEX_FIELD(m_imgTarget);
  schema.VARNEX_FIELD(m_defaultIndex);
  schema.VARNEX_FIELD(m_spriteList);
  schema.VARNEX_OPERATION(SetSprite);
  schema.VARNEX_OPERATION(Switch);
}
VARNEX_COMPONENT(AcUiImageSwitch);

void AcUiImageSwitch::OnStart() {
  if (!m_imgTarget) m_imgTarget = GetComponentInChildren<UiImage>();
  SetSprite(m_defaultIndex);
}

void AcUiImageSwitch::SetSprite(int index) {
  if (!m_imgTarget || m_spriteList.empty()) return;
  const int count = static_cast<int>(m_spriteList.size());
  m_index = (index % count + count) % count;
  m_imgTarget->SetSprite(m_spriteList[m_index]);
}

}  // namespace varnex
