/*
 * Decides whether a battle entry may go on to its next view, by the number of empty time reward
 * slots, and fills images with pictures from the web. The windows and the pictures both answer
 * later, so their callbacks hold a Ref and test it before use.
 */
#include "outgame/battlemenu/battle_menu_utility.h"

#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/no_data_slot.h"
#include "platform/web/web_texture_cache.h"

namespace varnex::Main::Battle::BattleMenuUtility {
namespace {

using CacheData::ObservableUserData;
using Windows::WindowsManager;

}  // namespace

void ConfirmTimeRewardSlot(Main::Common::MainContentView& next) {
  if (ObservableUserData::EmptyTimeRewardSlot() > 0) return next.Show();
  // The view opens only if the player chose to battle and the view still exists when the window
  // answers.
  WindowsManager::Instance()->Show<Windows::NoDataSlot>([view = Ref(next)](const bool& battle) {
    if (battle && view) view->Show();
  });
}

// The 2on2 flag changes nothing in the check; it is handed to the warning window.
void WarnningTimeRewardSlot(Main::Common::MainContentView& next, bool is2on2) {
  if (ObservableUserData::EmptyTimeRewardSlot() < 1) {
    WindowsManager::Instance()->Show<Windows::NoDataSlot2>(is2on2);
    return;
  }
  next.Show();
}

void LoadWebTexture(const std::string& address, UiImage& image, const UiRect& layout) {
  if (address.empty()) return image.Object().SetActive(false);
  // Measured now and copied into the callback, which therefore doesn't depend on the layout still
  // existing when the picture arrives.
  const Vec2 preferred = layout.Size();
  WebTextureCache::Instance()->LoadTextureAsObservable(address).Subscribe(
      &image,
      [target = Ref(image), preferred](const Ptr<Texture>& texture) {
        if (!target) return;
        // A null texture hides the image, unlike a stream error, which changes nothing.
        target->Object().SetActive(texture != nullptr);
        if (!texture) return;
        target->SetSprite(texture);
        target->SetEnabled(true);
        target->OwnRect().SetSize(MainUtility::GetPreserveAspect(
            preferred.x, preferred.y, texture->Size().x, texture->Size().y));
      },
      [](const StreamError&) {});
}

}  // namespace varnex::Main::Battle::BattleMenuUtility
