/*
 * Ties one name plate to one battle player and lets its contents switch between info, chat and
 * stamp, with a balloon that points back by one of four arrows. A plate counts as usable only once
 * SetupBattlePlayer has returned true; on false the plate manager destroys it and never lists it.
 * From then on the manager drives it from outside, in bulk or by user id, and hands Speak the time
 * the balloon lasts. The manager also collects each BalloonAdjuster to move balloons, so their
 * placement is not decided by the plate alone.
 */
#pragma once

#include <array>
#include <vector>

#include "battle/hud/plates/battle_gui_name_sorter.h"
#include "battle/rules/battle_types.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_status.h"

namespace varnex {

// Forward declarations are enough while these types appear here only inside Ptr and Ref; code that
// calls their methods has to include the full headers, as the manager does for the player and the
// adjuster.
class AcBattlePlayer;
class AcLobbyGuiBalloonAdjuster;
class Animator;
class BoxCollider2D;
class Camera;
class Tween;
class UiGroup;
class UiImage;
class UiText;

// The plate over a lounge member's hero: icon, name, rank and guild, the mark of the gate the
// member has joined, and for two seconds after the member speaks a balloon with the line or stamp.
class AcLobbyGuiPlayerName final : public AcBattleGuiNameBase {
 public:
  // Has to match the number of EBalloonArrow values, because it sizes the array of base rotations.
  static constexpr int NUM_BALLOON_ARROWS = 4;
  // The lowest finite float, so no finite sort key can come out below it.
  static constexpr float kLowestSortKey = -3.4028235e38f;

  // Values run from 0 to 3 without gaps and so stay inside an array of NUM_BALLOON_ARROWS; a new
  // side needs that constant raised as well.
  enum class EBalloonArrow { Top = 0, Bottom = 1, Left = 2, Right = 3 };
  enum class ERunningState { Wait = 0, Setupping = 1, Running = 2, Dead = 3 };
  enum class EBattleStartWaitState { Waiting = 0, Complete = 1 };
  enum class EDispType { Info = 0, Chat = 1, Stamp = 2 };

  static void Describe(Schema<AcLobbyGuiPlayerName>& schema);

  // The manager passes its own scale and distance settings here, and calls this before the plate
  // gets a sort index or enters a list, so a refusal leaves nothing to undo but the object.
  bool SetupBattlePlayer(const Ptr<AcBattlePlayer>& player, float minScale, float scalingThreshold,
                         float invisibleAll, const Ref<Camera>& camera);
  void Show() { SetShow(true); }
  // Also called straight after registration when names are switched off globally, since a new
  // plate starts with m_isShow true.
  void Hide() { SetShow(false); }
  void UpdateNameVisibility();
  void RefreshName();
  void StartVisible();
  void Speak(const common::ChatMessage& line, float balloonSeconds);
  void OnEndBalloonAnimation();
  // The manager drops the NONE type before it gets here; taking the icon away goes through
  // HideAdapterIcon.
  void ShowAdapterIcon(common::LobbyAdapterJoinType joinType);
  void HideAdapterIcon();
  void ShowPlayerName();
  void HidePlayerName();
  float GetSortPosZ() const override;

  // Can be empty: the manager tests it before reading the player's id, which is how a plate is
  // found.
  const Ptr<AcBattlePlayer>& BattlePlayerLink() const { return m_battlePlayerLink; }
  // Tested for empty by the manager too; a plate without an adjuster takes no part in moving
  // balloons apart.
  const Ref<AcLobbyGuiBalloonAdjuster>& BalloonAdjuster() const { return m_balloonAdjuster; }
  EDispType DispType() const { return m_dispType; }
  bool IsVisible() const;
  bool IsNameShown() const;
  common::LobbyAdapterJoinType AdapterInfoType() const { return m_adapterInfoType; }
  bool IsAdapterIconShown() const;
  // The balloon's rectangle in canvas units, and the arrow in use.
  Rect BalloonRect() const;
  EBalloonArrow ShownArrow() const { return m_shownArrow; }
  Vec2 BalloonPos() const;
  // Where the plate stands over its parent, and its scale.
  Vec2 Place() const;
  float Scale() const;

  // The arrow from the balloon towards the plate: which side, its tilt and its stretch.
  struct ArrowPose {
    // An untouched pose is an upright, unstretched bottom arrow, the same side m_shownArrow starts
    // with.
    EBalloonArrow arrow = EBalloonArrow::Bottom;
    float tilt = 0;
    float stretch = 0;
  };
  // Takes the positions and half size as arguments and is const, so a balloon position can be
  // tried out without moving the balloon there.
  ArrowPose ArrowFor(Vec2 balloonPos, Vec2 platePos, Vec2 halfSize) const;
  // The arrow from where the balloon stands now towards this plate.
  ArrowPose CurrentArrow() const;

  void OnLateUpdate() override;

 protected:
  void _onAwake() override;
  void _onDestroy() override;

 private:
  void SetShow(bool isShown);
  void SetVisible(bool isVisible);
  bool AwaitStart();
  void UpdatePosition();
  void KeepBalloonClear();
  void UpdateBalloonArrow();
  void SizeBalloonCollider();
  Routine Setup(float delay);
  Vec2 BalloonSize() const;

  Ref<UiGroup> m_rootCanvasGroup;
  Ref<SceneObject> m_goContentsRoot;
  Ref<Tween> m_twAlpha;
  Ref<UiText> m_txtName;
  Ref<UiImage> m_imgPlayerIcon;
  Ref<UiImage> m_imgRankIcon;
  Ref<UiText> m_txtGuildShortName;
  Ref<SceneObject> m_goPlayerNameRoot;
  Ref<SceneObject> m_goPlayerInfoRoot;
  Ref<SceneObject> m_goAdapterInfoRoot;
  std::vector<Ref<UiImage>> m_imgAdapterBase;
  Ref<SceneObject> m_imgAdapterBattle;
  Ref<SceneObject> m_imgAdapterAudience;
  Ref<SceneObject> m_imgAdapterLounge;
  Color m_colAdapterBattleBlue{0.2f, 0.5f, 1, 1};
  Color m_colAdapterBattleRed{1, 0.3f, 0.3f, 1};
  Color m_colAdapterAudience{0.6f, 0.6f, 0.6f, 1};
  Color m_colAdapterLounge{1, 0.7f, 0.2f, 1};
  Ref<Animator> m_animChatMessage;
  Ref<SceneObject> m_rectBalloon;
  Ref<BoxCollider2D> m_colliderBalloon;
  Ref<AcLobbyGuiBalloonAdjuster> m_balloonAdjuster;
  Ref<SceneObject> m_goChatMessageRoot;
  Ref<SceneObject> m_rectChatMessage;
  Ref<UiText> m_txtNameInChat;
  Ref<UiImage> m_imgPlayerIconInChat;
  Ref<UiText> m_txtChatMessage;
  std::vector<Ref<UiImage>> m_imgChatArrow;
  Ref<SceneObject> m_goStampRoot;
  Ref<SceneObject> m_rectStamp;
  Ref<UiText> m_txtNameInStamp;
  Ref<UiImage> m_imgPlayerIconInStamp;
  Ref<UiImage> m_imgStamp;
  std::vector<Ref<UiImage>> m_imgStampArrow;
  float m_arrowTopBottomSwitchOffset = 450;
  float m_arrowTopBottomExpandStartOffset = 300;
  float m_arrowLeftRightExpandStartOffset = 300;
  // With these defaults the arrow's height has a span of 74 units, from 26 to 100.
  float m_arrowMinHeight = 26;
  float m_arrowMaxHeight = 100;
  float m_arrowMaxRotation = 30;
  float m_balloonFrontMostThreshold = 15;

  bool currentShouldPlayerNameVisible = true;
  bool isDirty = false;
  std::array<float, NUM_BALLOON_ARROWS> m_balloonArrowBaseRotationZ{};
  Ptr<AcBattlePlayer> m_battlePlayerLink;
  // Kept apart from m_isVisible: SetShow and SetVisible are separate switches, and both flags
  // start true.
  bool m_isShow = true;
  common::LobbyAdapterJoinType m_adapterInfoType =
      common::LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE;
  ERunningState m_runningState = ERunningState::Wait;
  Vec3 m_posOffsetPlayer{0};
  Ptr<AcBattlePlayer> m_ownerBattlePlayerLink;
  // Defaults for the three settings that SetupBattlePlayer also receives from the manager.
  float m_minScale = 0.3f;
  float m_scalingThreshold = 20;
  float m_invisibleAll = 50;
  EBattleCameraMode m_lastCameraMode = EBattleCameraMode::None;
  Ref<Camera> m_battleCameraLink;
  EBattleStartWaitState m_battleStartWaitState = EBattleStartWaitState::Waiting;
  EDispType m_dispType = EDispType::Info;
  EBalloonArrow m_shownArrow = EBalloonArrow::Bottom;
  bool m_isVisible = true;
  bool m_isInFront = false;
  Owner m_disposableBalloon;
  RoutineHandle m_setup;
};

// On the balloon's animated object: the closing animation's end event reaches the plate.
class AcLobbyGuiBalloonAnimationEvent final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiBalloonAnimationEvent>& schema);
  void OnEndBalloonAnimation();

 private:
  Ref<AcLobbyGuiPlayerName> m_playerName;
};

}  // namespace varnex
