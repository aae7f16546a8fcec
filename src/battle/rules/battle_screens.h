#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "engine/scene/ref.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleMinimap;
class AcBattlePlayer;

// What the rules of a battle tell the screens over it: the HUD, the chat and the watch overlays,
// which stand above them. The screens register their one link when the program starts.
class IBattleScreens {
 public:
  virtual ~IBattleScreens() = default;

  // The footer shows the deck of the hero that the camera follows; null hides it.
  virtual void SetDeckOwner(const Ref<AcBattleHeroControl>& hero) = 0;
  // A camera that hides the footer slides it out, and back in.
  virtual void SlideFooterOutForCamera() = 0;
  virtual void SlideFooterInForCamera() = 0;
  virtual bool IsFooterSlidOut() const = 0;
  // The players' and the lands' name plates.
  virtual void ShowNamePlates(bool isShown) = 0;

  virtual void StartWaitGameStart() = 0;
  // The seconds from the end of the battle until its win or loss shows.
  virtual float DelayWinLoseOpen() const = 0;
  virtual void ClearCutInSprite() = 0;
  virtual void PlayHeroSkillCutIn(const Ptr<AcBattlePlayer>& player) = 0;

  // The chat
  virtual void CloseChat() = 0;
  // A line that the own player says, not typed in the chat window.
  virtual void Remark(const std::string& text, int userId) = 0;
  virtual void SetChatColorPink() = 0;
  virtual void SetChatColorOrange(float randomIconRate) = 0;

  // The larger map of a watched battle, or null.
  virtual AcBattleMinimap* WatchZoomMap() = 0;
};

// Throws if no screens are linked into the program.
IBattleScreens& BattleScreens();
bool RegisterBattleScreens(IBattleScreens& screens);

}  // namespace varnex
