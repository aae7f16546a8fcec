#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class Texture;
class UiImage;

enum class ELoadState { None, Loading, Complete, Failed };

// An image whose picture comes from the asset loader. Without an image, nothing happens.
class AcUiImage {
 public:
  using Callback = std::function<void(AcUiImage&)>;

  static void Describe(Schema<AcUiImage>& schema);

  AcUiImage() = default;
  // A copy shows the same image, but takes no part in a running load.
  AcUiImage(const AcUiImage& other) : ImageLink(other.ImageLink) {}
  AcUiImage& operator=(const AcUiImage& other);

  // False, doing nothing, for an empty path or while another load runs.
  bool LoadAsync(const std::string& path, Callback callback = {});
  bool IsValid() const { return ImageLink; }
  bool IsLoading() const { return m_loadState == ELoadState::Loading; }
  bool IsLoadComplete() const { return m_loadState == ELoadState::Complete; }

  void SetIsEnable(bool enable) const;
  void SetColor(Color color) const;
  void SetSprite(Ptr<Texture> sprite) const;
  void SetIsSceneObjectActive(bool active) const;

  Ref<UiImage> ImageLink;

 private:
  ELoadState m_loadState = ELoadState::None;
  Subscription m_load;
};

// A loaded picture over a coloured background.
class AcUiImageBgFgPair {
 public:
  static void Describe(Schema<AcUiImageBgFgPair>& schema);

  virtual ~AcUiImageBgFgPair() = default;

  // An empty path clears the pair, and never calls back.
  virtual void LoadAsync(const std::string& path, Color bgColor, Color fgColor, bool show = true,
                         AcUiImage::Callback callback = {});
  void Clear();
  void Clear(Color bgColor, Color fgColor);
  void SetBgColor(Color color) const;
  void SetFgColor(Color color) const { m_uimgFg.SetColor(color); }
  void SetFgSprite(Ptr<Texture> sprite) const { m_uimgFg.SetSprite(std::move(sprite)); }
  Ptr<Texture> SpriteBg() const;
  Ptr<Texture> SpriteFg() const;
  bool IsLoadComplete() const { return m_uimgFg.IsLoadComplete(); }

 protected:
  Ref<UiImage> m_imgBg;
  AcUiImage m_uimgFg;
};

// Shows one of a list of pictures, by an index that wraps.
class AcUiImageSwitch final : public Component {
 public:
  static void Describe(Schema<AcUiImageSwitch>& schema);

  void SetSprite(int index);
  void Switch() { SetSprite(m_index + 1); }

  void OnStart() override;

 private:
  Ref<UiImage> m_imgTarget;
  int m_defaultIndex = 0;
  std::vector<Ptr<Texture>> m_spriteList;
  int m_index = 0;
};

}  // namespace varnex
