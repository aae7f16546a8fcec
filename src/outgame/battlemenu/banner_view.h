#pragma once

#include "outgame/home/main_content_view.h"

namespace varnex {
class UiButton;
class UiImage;
struct AcMasterDataFixBannerRecord;
}  // namespace varnex

namespace varnex::Main::Battle {

// The banner that comes and goes with the battle menu: one fixed banner for the player's rank,
// which opens its link when tapped.
class BannerView final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<BannerView>& schema);

  // Chooses the banner and shows it; the menu calls this whenever it is prepared.
  void Setup();

  void OnStart() override;

 private:
  void OnTap();

  Ref<SceneObject> m_Root;
  Ref<UiImage> m_Image;
  Ref<UiButton> m_Button;
  Ref<UiImage> m_ImageWeb;
  Ref<UiButton> m_ButtonWeb;
  Ref<UiRect> m_LayoutBannerWeb;
  Ptr<const AcMasterDataFixBannerRecord> m_Banner;
};

}  // namespace varnex::Main::Battle
