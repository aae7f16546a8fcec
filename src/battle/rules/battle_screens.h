#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "engine/scene/ref.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleMinimap;
class AcBattlePlayer;
class AcHeroActionTrunk;
class AcHeroActionTrunkControl;
class AcSkillParamGrowth;
class SceneObject;
class Texture;
struct AttackParam;

// What the battle tells the screens over it: the HUD, the chat and the watch overlays, which stand
// above its world and reach each other through it too. The screens register their one link when
// the program starts.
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

  // A player joins: the own one's chat, every one's name plate, and the ally panel's faces. The
  // skill range display goes on the hero's body.
  virtual void SetupOwnChat(int groupId) = 0;
  virtual void RegisterNamePlate(const Ptr<AcBattlePlayer>& player, int ownGroupId,
                                 int ownCardLevelTotal) = 0;
  virtual void UnregisterNamePlate(const Ptr<AcBattlePlayer>& player) = 0;
  virtual void RegisterAllyHero(const Ptr<AcBattlePlayer>& player, int ownGroupId) = 0;
  virtual void AttachSkillRange(const Ptr<AcBattlePlayer>& player, SceneObject& body) = 0;
  // A trunk has a name plate of its own while it stands.
  virtual void RegisterTrunkPlate(const Ptr<AcHeroActionTrunkControl>& control,
                                  AcHeroActionTrunk& trunk, int ownerGroupId,
                                  int ownerPlayerId) = 0;
  virtual void UnregisterTrunkPlate(const AcHeroActionTrunk& trunk) = 0;

  // What happens to a hero. The number's size tells how `calcPower` compares with `basePower`.
  virtual void ShowDamage(SceneObject* node, int damage, float calcPower, float basePower,
                          bool isWeak, bool isOwner, bool isHero, bool isHeal, bool overrideOffset,
                          const Vec3& offset) = 0;
  // How far from the camera those who only watch still see the numbers.
  virtual float DamageViewDistanceWatching() const = 0;
  virtual void ShowDamageDirection(int attackerId) = 0;
  virtual void NotifyAllyHeal(const Ptr<AcBattlePlayer>& player) = 0;
  virtual void OpenKillerInfo(const AttackParam& attack, bool isWeak) = 0;
  virtual void PlayDeathCutIn(const Ptr<AcBattlePlayer>& player) = 0;
  virtual void ShowLevelUp(int level) = 0;
  virtual void StopAdvice() = 0;
  // A hero's cut-in picture, loaded ahead; `loaded` comes as its holder promises.
  virtual void LoadCutInSprite(bool isDeath, const std::string& shortName, int costumeNo,
                               std::function<void(const Ptr<Texture>&)> loaded) = 0;
  virtual bool IsSkipDeathVoxel() const = 0;

  // The own player's skill range display. `id` is the caller's key for a range; ranges open only
  // while the battle runs, and a negative id closes all.
  virtual void OpenOwnSkillRange(int id, const Ptr<AcSkillParamGrowth>& skill) = 0;
  virtual void OpenOwnSkillRange(int id, int areaType, float range, float param2, float param3) = 0;
  // The position is on the ground, with y ahead of the hero.
  virtual void OpenOwnSkillRangeCircle(int id, float range, const Vec3& position) = 0;
  virtual void CloseOwnSkillRange(int id, bool allowGameEnded) = 0;

  // The own deck's card slots and hero-skill button, worked as a finger would.
  virtual void BindOwnDeck(const Ptr<AcBattlePlayer>& player) = 0;
  virtual void EquipOwnCard(int slotNo) = 0;
  virtual void CancelOwnCard(int slotNo) = 0;
  // Ignores every player but the own one.
  virtual void PressHeroSkillButton(const Ptr<AcBattlePlayer>& player) = 0;

  // The watch overlays, which the HUD shows and hides with itself.
  virtual void ShowWatch(bool isShown) = 0;
  virtual void HideWatch() = 0;
  virtual int WatchedGroupId() const = 0;
  virtual void SelectWatchedPlayer(int groupId, int groupIndex) = 0;
  // "live", "player", "overhead" or "unknown"; null while nothing is watched.
  virtual const char* WatchCameraModeName() const = 0;
  // A replay's speed control, which a tap on the field opens and closes.
  virtual void ToggleReplaySpeedControl() = 0;
  // An AR replay that shows the device's camera behind the field.
  virtual bool ShowsArCameraBackground() const = 0;
  virtual void ShowChatTriggers() = 0;
  virtual void OpenResult() = 0;
};

// Throws if no screens are linked into the program.
IBattleScreens& BattleScreens();
bool RegisterBattleScreens(IBattleScreens& screens);

}  // namespace varnex
