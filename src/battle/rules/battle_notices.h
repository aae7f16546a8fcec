#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ptr.h"
#include "engine/scene/ref.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleController;
class AcBattleHeroControl;
class AcBattlePlayer;
class AcHeroActionTrunk;
class AcHeroActionTrunkControl;
class SceneObject;
class Texture;

// A question that the world puts to the screens: the screen that answers sets the value, which
// stays `fallback` where none does.
template <class T>
struct Question {
  Event<T&> asked;

  T Ask(T fallback) const {
    asked.Emit(fallback);
    return fallback;
  }
};

// What the battle's world tells the folders over it: the bots, the HUD and the result pages,
// which subscribe to these when the program starts. The HUD reaches the pages above it by them
// too. A new notice goes in a header beside what raises it instead (battle/rules/notice.h), as the
// skill ranges', the chat's, the watch overlays' and the combat's do.
struct BattleNotices {
  // A hero's controller is made (null if its hero failed), with its bot's tree, whether the bot
  // plays it and the bot's level: the bots give it their component.
  Event<AcBattleHeroControl*, const std::string&, bool, int> heroControlMade;

  // The battle's controller is made: the HUD finds its parts in the scene.
  Event<AcBattleController&> controllerMade;
  // The stick shows (unless the battle is watched) or hides; steers flat or not; whether a finger
  // drags it; the dash comes back; the hero's own bot aims, or the stick does.
  Event<bool> stickShown;
  Event<bool> stickFlatOnly;
  Question<bool> isStickDragged;
  Event<> dashInputEnabled;
  Event<bool> stickTargetAiSwitched;
  // The minimaps show a hero of the player on this device, or another, with its record; a hero is
  // set up in its group, for the maps and the stick that it steers.
  Event<const Ptr<structure::Player>&, const Ref<AcBattleHeroControl>&> ownHeroRegistered;
  Event<const Ptr<structure::Player>&, const Ref<AcBattleHeroControl>&> heroRegistered;
  Event<const Ref<AcBattleHeroControl>&, int> varnexSetUp;

  // The footer shows the deck of the hero that the camera follows; null hides it.
  Event<const Ref<AcBattleHeroControl>&> deckOwnerChanged;
  // A camera that hides the footer slides it out, and back in.
  Event<> cameraHidFooter;
  Event<> cameraShowedFooter;
  Question<bool> isFooterSlidOut;
  // The players' and the lands' name plates.
  Event<bool> namePlatesShown;

  Event<> waitingForGameStart;
  // The seconds from the end of the battle until its win or loss shows.
  Question<float> delayWinLoseOpen;
  Event<> cutInSpritesCleared;
  Event<const Ptr<AcBattlePlayer>&> heroSkillCutIn;

  // A player joins: every one's name plate (with the own group and its card levels' total), and
  // the ally panel's faces (with the own group). The skill range display goes on the hero's body.
  Event<const Ptr<AcBattlePlayer>&, int, int> playerJoined;
  Event<const Ptr<AcBattlePlayer>&> playerLeft;
  Event<const Ptr<AcBattlePlayer>&, int> allyJoined;
  Event<const Ptr<AcBattlePlayer>&, SceneObject&> heroBodyMade;
  // A trunk has a name plate of its own while it stands: with its owner's group and player.
  Event<const Ptr<AcHeroActionTrunkControl>&, AcHeroActionTrunk&, int, int> trunkStood;
  Event<const AcHeroActionTrunk&> trunkFell;

  Event<int> ownLevelUp;
  Event<> adviceStopped;
  // A hero's cut-in picture, loaded ahead (death or skill, its short name, its costume); the
  // callback comes as its holder promises.
  Event<bool, const std::string&, int, std::function<void(const Ptr<Texture>&)>> cutInSpriteWanted;
  Question<bool> skipsDeathVoxel;

  // The own deck's card slots and hero-skill button, worked as a finger would.
  Event<const Ptr<AcBattlePlayer>&> ownDeckBound;
  Event<int> ownCardEquipped;
  Event<int> ownCardCancelled;
  // Every player's; the button heeds only the own one's.
  Event<const Ptr<AcBattlePlayer>&> heroSkillPressed;

  Event<> resultOpened;

  // The screens' subscriptions, kept for the whole run.
  std::vector<Subscription> kept;
};

// The program's one set of notices.
BattleNotices& Notices();

// Subscribes a screen's handler to a notice for the whole run. True, so that a screen's file can
// subscribe as the program starts.
template <class... Args, class Handler>
bool HearNotice(Event<Args...> BattleNotices::* notice, Handler handler) {
  BattleNotices& notices = Notices();
  notices.kept.push_back((notices.*notice).Subscribe(std::move(handler)));
  return true;
}

// Answers a question with what `answer` returns.
template <class T, class Answer>
bool HearNotice(Question<T> BattleNotices::* question, Answer answer) {
  BattleNotices& notices = Notices();
  notices.kept.push_back(
      (notices.*question).asked.Subscribe([answer = std::move(answer)](T& value) {
        value = answer();
      }));
  return true;
}

}  // namespace varnex
