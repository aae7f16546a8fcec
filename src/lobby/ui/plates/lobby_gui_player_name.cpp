#include "lobby/ui/plates/lobby_gui_player_name.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "app/presentation/enume_ext.h"
#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/battle_gui_resource_holder.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/queries/target_queries.h"
#include "common/game_define.h"
#include "data/user_ex.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween/tween.h"
#include "engine/physics/physics_2d.h"
#include "engine/reactive/observe.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/plates/lobby_gui_balloon_adjuster.h"
#include "lobby/ui/plates/lobby_gui_balloon_obstacle.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/root/lobby_main.h"
#include "masterdata/lounge/lounge_tables.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/common/lobby_player.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::LobbyAdapterJoinType;
using common::MessageType;

constexpr float kPinnedY = 300;
constexpr float kBalloonBoxShare = 0.9f;
// Canvas units kept between a balloon and a widget it stands below: the arrow, which stands out of
// the frame towards the plate, and a gap.
constexpr float kBelowObstacle = 40;
// Widgets stacked one under another push a balloon at most this many times in a frame.
constexpr int kMostPushes = 4;

void SetShown(const Ref<SceneObject>& object, bool isShown) {
  if (object && object->IsActiveSelf() != isShown) object->SetActive(isShown);
}

Vec2 Planar(const Vec3& point) { return {point.x, point.z}; }

// Degrees between two directions of the screen plane.
float AngleBetween(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void AcLobbyGuiPlayerName::Describe(Schema<AcLobbyGuiPlayerName>& schema) {
  schema.VARNEX_FIELD(m_rootCanvasGroup).Required();
  schema.VARNEX_FIELD(m_goContentsRoot).Required();
  schema.VARNEX_FIELD(m_twAlpha);
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgPlayerIcon);
  schema.VARNEX_FIELD(m_imgRankIcon);
  schema.VARNEX_FIELD(m_txtGuildShortName);
  schema.VARNEX_FIELD(m_goPlayerNameRoot).Required();
  schema.VARNEX_FIELD(m_goPlayerInfoRoot).Required();
  schema.VARNEX_FIELD(m_goAdapterInfoRoot).Required();
  schema.VARNEX_FIELD(m_imgAdapterBase);
  schema.VARNEX_FIELD(m_imgAdapterBattle).Required();
  schema.VARNEX_FIELD(m_imgAdapterAudience).Required();
  schema.VARNEX_FIELD(m_imgAdapterLounge).Required();
  schema.VARNEX_FIELD(m_colAdapterBattleBlue);
  schema.VARNEX_FIELD(m_colAdapterBattleRed);
  schema.VARNEX_FIELD(m_colAdapterAudience);
  schema.VARNEX_FIELD(m_colAdapterLounge);
  schema.VARNEX_FIELD(m_animChatMessage).Required();
  schema.VARNEX_FIELD(m_rectBalloon).Required();
  schema.VARNEX_FIELD(m_colliderBalloon).Required();
  schema.VARNEX_FIELD(m_balloonAdjuster).Required();
  schema.VARNEX_FIELD(m_goChatMessageRoot).Required();
  schema.VARNEX_FIELD(m_rectChatMessage).Required();
  schema.VARNEX_FIELD(m_txtNameInChat);
  schema.VARNEX_FIELD(m_imgPlayerIconInChat);
  schema.VARNEX_FIELD(m_txtChatMessage).Required();
  schema.VARNEX_FIELD(m_imgChatArrow).Required();
  schema.VARNEX_FIELD(m_goStampRoot).Required();
  schema.VARNEX_FIELD(m_rectStamp).Required();
  schema.VARNEX_FIELD(m_txtNameInStamp);
  schema.VARNEX_FIELD(m_imgPlayerIconInStamp);
  schema.VARNEX_FIELD(m_imgStamp).Required();
  schema.VARNEX_FIELD(m_imgStampArrow).Required();
  schema.VARNEX_FIELD(m_arrowTopBottomSwitchOffset);
  schema.VARNEX_FIELD(m_arrowTopBottomExpandStartOffset);
  schema.VARNEX_FIELD(m_arrowLeftRightExpandStartOffset);
  schema.VARNEX_FIELD(m_arrowMinHeight);
  schema.VARNEX_FIELD(m_arrowMaxHeight);
  schema.VARNEX_FIELD(m_arrowMaxRotation);
  schema.VARNEX_FIELD(m_balloonFrontMostThreshold);
}

VARNEX_COMPONENT(AcLobbyGuiPlayerName);

void AcLobbyGuiPlayerName::_onAwake() {
  m_sortPosZ = 0;
  m_sortIndex = 0;
  m_runningState = ERunningState::Wait;
  m_posOffsetPlayer = Vec3(0);
  m_lastCameraMode = EBattleCameraMode::None;
  SetVisible(true);
  HideAdapterIcon();
}

void AcLobbyGuiPlayerName::_onDestroy() {
  m_battlePlayerLink = nullptr;
  m_ownerBattlePlayerLink = nullptr;
  m_battleCameraLink = {};
  m_disposableBalloon.DisposeOwned();
}

bool AcLobbyGuiPlayerName::SetupBattlePlayer(const Ptr<AcBattlePlayer>& player, float minScale,
                                             float scalingThreshold, float invisibleAll,
                                             const Ref<Camera>& camera) {
  if (!player) return false;
  m_battlePlayerLink = player;
  m_minScale = minScale;
  m_scalingThreshold = scalingThreshold;
  m_invisibleAll = invisibleAll;
  m_runningState = ERunningState::Setupping;
  if (const Ref<AcBattleHeroControl>& control = player->HeroControlLink()) {
    if (control->HeroParam()) m_posOffsetPlayer = control->HeroParam()->m_guiNamePosOffset;
  }
  m_battleCameraLink = camera;
  const Ptr<structure::Player>& info = player->PlayerInfoLink();
  if (info && info->user) {
    const Ref<AcLobbyGuiPlayerName> self(this);
    AcBattleGuiResourceHolder::GetIcon(
        UserEx::IconPath(info->user), [self](const Ptr<Texture>& icon) {
          if (!self || !icon) return;
          for (const Ref<UiImage>& image :
               {self->m_imgPlayerIcon, self->m_imgPlayerIconInChat, self->m_imgPlayerIconInStamp}) {
            if (image) image->SetSprite(icon);
          }
        });
    AcBattleGuiResourceHolder::GetIcon(EnumeExt::RankPath(info->user->battleRank),
                                       [self](const Ptr<Texture>& icon) {
                                         if (self && icon && self->m_imgRankIcon) {
                                           self->m_imgRankIcon->SetSprite(icon);
                                         }
                                       });
  }
  if (const auto* member = dynamic_cast<const AcLobbyPlayer*>(player.get())) {
    if (m_txtGuildShortName && member->LobbyPlayerLink()) {
      m_txtGuildShortName->SetText(member->LobbyPlayerLink()->guildShortName);
      if (IsNameShown()) ShowPlayerName();
    }
  }
  for (size_t index = 0; index < m_imgChatArrow.size() && index < NUM_BALLOON_ARROWS; ++index) {
    m_balloonArrowBaseRotationZ[index] = ToEuler(m_imgChatArrow[index]->Object().LocalRotation()).z;
  }
  m_setup = StartRoutine(Setup(0), "LobbyPlate.Setup");
  return true;
}

Routine AcLobbyGuiPlayerName::Setup(float delay) {
  co_await NextFrame();
  if (delay > 0) co_await Seconds(delay);
  if (!m_battlePlayerLink) co_return;
  RefreshName();
  m_runningState = ERunningState::Running;
}

void AcLobbyGuiPlayerName::RefreshName() {
  if (!m_battlePlayerLink) return;
  const std::string name = m_battlePlayerLink->GetName();
  m_txtName->SetText(name);
  if (m_txtNameInChat) m_txtNameInChat->SetText(name);
  if (m_txtNameInStamp) m_txtNameInStamp->SetText(name);
}

void AcLobbyGuiPlayerName::SetShow(bool isShown) {
  if (m_isShow == isShown) return;
  m_isShow = isShown;
  isDirty = true;
}

void AcLobbyGuiPlayerName::StartVisible() {
  if (m_battlePlayerLink) m_battleStartWaitState = EBattleStartWaitState::Complete;
}

// A hidden balloon is no obstacle for the others.
void AcLobbyGuiPlayerName::SetVisible(bool isVisible) {
  m_isVisible = isVisible;
  m_rootCanvasGroup->SetAlpha(isVisible ? 1 : 0);
  if (m_balloonAdjuster) m_balloonAdjuster->EnableCollider(isVisible);
}

bool AcLobbyGuiPlayerName::IsVisible() const { return m_isVisible; }

void AcLobbyGuiPlayerName::UpdateNameVisibility() {
  if (!m_twAlpha) return;
  m_twAlpha->SetEnabled(true);
  const bool shown = m_isShow && currentShouldPlayerNameVisible;
  m_twAlpha->Replay(shown ? TweenDirection::Reverse : TweenDirection::Forward);
}

// Until the lounge runs, the plate waits as a battle plate waits for the opening.
bool AcLobbyGuiPlayerName::AwaitStart() {
  if (m_battleStartWaitState != EBattleStartWaitState::Waiting) return false;
  const AcSceneManager* cover =
      AcSceneManager::IsValid() ? AcSceneManager::Instance().Get() : nullptr;
  if (AcBattleUtility::IsBattleRunning()) {
    m_battleStartWaitState = EBattleStartWaitState::Complete;
    SetVisible(false);
  } else if (Flow().IsTeamAppearance() && cover && cover->IsOpened()) {
    m_battleStartWaitState = EBattleStartWaitState::Complete;
    SetVisible(true);
  } else if (!Flow().IsCountdown()) {
    SetVisible(false);
  } else if (cover && cover->IsClosed()) {
    m_battleStartWaitState = EBattleStartWaitState::Complete;
    SetVisible(true);
  }
  return true;
}

void AcLobbyGuiPlayerName::OnLateUpdate() {
  if (AwaitStart()) return;
  const Ref<AcBattleHeroControl> control =
      m_battlePlayerLink ? m_battlePlayerLink->HeroControlLink() : Ref<AcBattleHeroControl>();
  const AcBattleHeroControl* owner =
      AcLobbyMain::IsValid() ? AcLobbyMain::Instance()->OwnerHero().Get() : nullptr;
  if (!control || !control->Hero() || !owner || !owner->Hero()) {
    SetVisible(false);
    return;
  }
  if (!m_ownerBattlePlayerLink)
    m_ownerBattlePlayerLink = AcBattlePlayerManager::GetBattlePlayerOwner();
  if (!m_ownerBattlePlayerLink) return;
  const bool isStealthEnemy = control->Hero()->IsInvisible() &&
                              m_ownerBattlePlayerLink->GroupId() != m_battlePlayerLink->GroupId();
  if (currentShouldPlayerNameVisible == isStealthEnemy) {
    currentShouldPlayerNameVisible = !isStealthEnemy;
    isDirty = true;
  }
  if (isDirty) {
    UpdateNameVisibility();
    isDirty = false;
  }
  if (m_runningState != ERunningState::Running) return;
  UpdatePosition();
  KeepBalloonClear();
  UpdateBalloonArrow();
}

void AcLobbyGuiPlayerName::UpdatePosition() {
  const Ref<Camera> camera =
      m_battleCameraLink ? m_battleCameraLink : AcBattleController::GetPlayerCamera();
  if (!camera) return;
  const EBattleCameraMode mode = AcBattleController::GetCameraMode();
  const AcBattleHero& hero = *m_battlePlayerLink->HeroControlLink()->Hero();
  const AcBattleHero& own = *AcLobbyMain::Instance()->OwnerHero()->Hero();
  const Vec3 world = hero.Object().Position() + m_posOffsetPlayer;
  Vec2 place = AcBattleUtility::ConvertWorldToGuiPosition(world, m_isInFront, m_sortPosZ,
                                                          UiRect::Of(Object()), *camera);
  if (mode != m_lastCameraMode) m_goContentsRoot->SetLocalScale(Vec3(1));
  m_lastCameraMode = mode;
  const Vec3 between = hero.Object().Position() - own.Object().Position();
  const float distance = glm::length(Planar(between));
  const auto scale = [&] {
    const float s = distance < m_scalingThreshold
                        ? 1
                        : std::clamp(m_scalingThreshold / distance, m_minScale, 1.0f);
    m_goContentsRoot->SetLocalScale(Vec3(s));
  };
  bool isVisible = m_isInFront;
  if (m_dispType != EDispType::Info) {
    if (distance >= m_invisibleAll) {
      m_goContentsRoot->SetLocalPosition(Vec3(place, 0));
      SetVisible(false);
      return;
    }
    const float halfWidth = AcGameDefine::ReferenceResolution.x / 2;
    if (place.x > halfWidth || place.x < -halfWidth || !m_isInFront) {
      const bool onTheRight = glm::dot(between, own.Object().Right()) > 0;
      place.x = onTheRight ? halfWidth : -halfWidth;
      place.y = m_isInFront ? std::clamp(place.y, -kPinnedY, kPinnedY) : -kPinnedY;
    }
    scale();
    isVisible = true;
  } else if (AcConfigParam::IsEnableQualityLevel(
                 AcConfigQualityLevelDefine::ENABLE_GUI_PLAYER_NAME_SCALE)) {
    scale();
    isVisible = m_isInFront && distance < m_invisibleAll;
  }
  m_goContentsRoot->SetLocalPosition(Vec3(place, 0));
  SetVisible(isVisible);
}

float AcLobbyGuiPlayerName::GetSortPosZ() const {
  if (m_dispType == EDispType::Info || !m_battlePlayerLink || !AcLobbyMain::IsValid()) {
    return m_sortPosZ;
  }
  const auto control = m_battlePlayerLink->HeroControlLink();
  const AcBattleHeroControl* owner = AcLobbyMain::Instance()->OwnerHero().Get();
  if (!control || !control->Hero() || !owner || !owner->Hero()) return m_sortPosZ;
  const Vec3 between = control->Hero()->Object().Position() - owner->Hero()->Object().Position();
  return glm::length(Planar(between)) < m_balloonFrontMostThreshold ? kLowestSortKey : m_sortPosZ;
}

Vec2 AcLobbyGuiPlayerName::BalloonSize() const {
  const Ref<SceneObject>& frame = m_dispType == EDispType::Stamp ? m_rectStamp : m_rectChatMessage;
  return UiRect::Of(*frame).Size();
}

// The arrow takes its side and tilt from where the plate lies from the balloon itself, so that it
// always points at the plate. Its stretch is measured from the point the switch offset below the
// balloon, where the plate is while the balloon rests above it: there the arrow is at its shortest,
// and it grows as the balloon is pushed away from that rest.
AcLobbyGuiPlayerName::ArrowPose AcLobbyGuiPlayerName::ArrowFor(Vec2 balloonPos, Vec2 platePos,
                                                               Vec2 halfSize) const {
  const Vec2 toPlate = platePos - balloonPos;
  const Vec2 fromRest = platePos - (balloonPos - Vec2(0, m_arrowTopBottomSwitchOffset));
  const float ax = std::abs(toPlate.x);
  const float ay = std::abs(toPlate.y);
  ArrowPose pose;
  if (ax > halfSize.x && ax > ay) {
    const bool isRight = toPlate.x > 0;
    pose.arrow = isRight ? EBalloonArrow::Right : EBalloonArrow::Left;
    pose.tilt = std::min(m_arrowMaxRotation, AngleBetween(toPlate, Vec2(isRight ? 1 : -1, 0)));
    if (isRight == (toPlate.y < 0)) pose.tilt = -pose.tilt;
    pose.stretch = std::max(0.0f, std::abs(fromRest.x) - m_arrowTopBottomExpandStartOffset);
  } else {
    const bool isUp = toPlate.y > 0;
    pose.arrow = isUp ? EBalloonArrow::Top : EBalloonArrow::Bottom;
    pose.tilt = std::min(m_arrowMaxRotation, AngleBetween(toPlate, Vec2(0, isUp ? 1 : -1)));
    if (isUp == (toPlate.x > 0)) pose.tilt = -pose.tilt;
    pose.stretch = std::max(0.0f, std::abs(fromRest.y) - m_arrowLeftRightExpandStartOffset);
  }
  return pose;
}

AcLobbyGuiPlayerName::ArrowPose AcLobbyGuiPlayerName::CurrentArrow() const {
  return ArrowFor(BalloonPos(), Vec2(0), BalloonSize() / 2.0f);
}

void AcLobbyGuiPlayerName::UpdateBalloonArrow() {
  if (m_dispType == EDispType::Info) return;
  const std::vector<Ref<UiImage>>& arrows =
      m_dispType == EDispType::Chat ? m_imgChatArrow : m_imgStampArrow;
  const ArrowPose pose = CurrentArrow();
  m_shownArrow = pose.arrow;
  const size_t chosen = static_cast<size_t>(pose.arrow);
  for (size_t index = 0; index < arrows.size(); ++index) {
    if (arrows[index]) arrows[index]->SetEnabled(index == chosen);
  }
  if (chosen >= arrows.size() || !arrows[chosen]) return;
  UiRect& rect = UiRect::Of(arrows[chosen]->Object());
  rect.SetSize({m_arrowMinHeight,
                std::clamp(pose.stretch + m_arrowMinHeight, m_arrowMinHeight, m_arrowMaxHeight)});
  rect.Object().SetLocalEulerAngles({0, 0, pose.tilt + m_balloonArrowBaseRotationZ[chosen]});
}

// The balloon glides off the other balloons; a widget it keeps clear of, such as the chat log, it
// leaves at once, standing just below it, so that neither hides the other while it shows. The frame
// is measured at its laid-out size, not as its opening tween scales it.
void AcLobbyGuiPlayerName::KeepBalloonClear() {
  if (m_dispType == EDispType::Info) return;
  UiRect& balloon = UiRect::Of(*m_rectBalloon);
  // The plate's place and size settle when the canvas is laid out.
  balloon.RebuildLayout();
  SceneObject& frameObject = m_dispType == EDispType::Stamp ? *m_rectStamp : *m_rectChatMessage;
  const Rect laidOut = UiRect::Of(frameObject).LocalRect();
  if (laidOut.width <= 0 || laidOut.height <= 0) return;
  const Vec2 at(frameObject.LocalPosition());
  const float unit =
      glm::length(balloon.LocalToScreen(Vec2(0, 1)) - balloon.LocalToScreen(Vec2(0)));
  if (unit <= 0) return;
  const bool isScreenDown = balloon.LocalToScreen(Vec2(0, -1)).y > balloon.LocalToScreen(Vec2(0)).y;
  for (int push = 0; push < kMostPushes; ++push) {
    const Vec2 low = balloon.LocalToScreen(at + laidOut.Min());
    const Vec2 high = balloon.LocalToScreen(at + laidOut.Max());
    const Rect frame = Rect::FromMinMax(glm::min(low, high), glm::max(low, high));
    float down = 0;
    for (const Rect& area : AcLobbyGuiBalloonObstacle::ShownAreas()) {
      const Rect shared = frame.Intersection(area);
      if (shared.width <= 1 || shared.height <= 1) continue;
      const float gap = kBelowObstacle * unit;
      down = std::max(down, isScreenDown ? area.Max().y + gap - frame.Min().y
                                         : frame.Max().y - (area.Min().y - gap));
    }
    if (down <= 0) return;
    balloon.SetAnchoredPosition(balloon.AnchoredPosition() - Vec2(0, down / unit));
  }
}

void AcLobbyGuiPlayerName::SizeBalloonCollider() {
  const Vec2 size = BalloonSize();
  m_colliderBalloon->SetOffset({0, size.y / 2});
  m_colliderBalloon->SetSize(size * kBalloonBoxShare);
}

void AcLobbyGuiPlayerName::Speak(const common::ChatMessage& line, float balloonSeconds) {
  const bool isText = line.messageType == MessageType::MESTYPE_FREE ||
                      line.messageType == MessageType::MESTYPE_FIXED;
  SetShown(m_goChatMessageRoot, isText);
  SetShown(m_goStampRoot, !isText);
  if (isText) {
    m_txtChatMessage->SetText(line.chatMessage);
  } else if (const auto stamp = AcMasterDataLoungeStamp::GetById(line.stampId)) {
    Main::Windows::LoadedImage::Load(*m_imgStamp, stamp->Path());
  } else {
    // Not the picture of the stamp before it, nor one of it still on its way.
    Main::Windows::LoadedImage::Clear(*m_imgStamp);
  }
  m_disposableBalloon.DisposeOwned();
  m_animChatMessage->SetTrigger("PlayChatBalloon01");
  const Ref<Animator> animator = m_animChatMessage;
  Observe::Timer(balloonSeconds).Subscribe(&m_disposableBalloon, [animator] {
    if (animator) animator->SetTrigger("PlayChatBalloon02");
  });
  AcAudioManager::PlaySe("se_lobby_plpop");
  m_balloonAdjuster->ResetAdjust();
  Observe::TimerFrame(1).Subscribe(&m_disposableBalloon, [this] { SizeBalloonCollider(); });
  m_dispType = isText ? EDispType::Chat : EDispType::Stamp;
  AcBattleGuiNameSorter::ForceSort();
  isDirty = true;
  // The balloon is shown at the next frame; the name part stays as it stands, without fading out
  // and in again.
  Observe::EveryUpdate()
      .Where([this](int) { return m_dispType != EDispType::Info; })
      .Take(1)
      .Subscribe(&m_disposableBalloon, [this](int) { isDirty = false; });
}

void AcLobbyGuiPlayerName::OnEndBalloonAnimation() {
  m_dispType = EDispType::Info;
  AcBattleGuiNameSorter::ForceSort();
}

Vec2 AcLobbyGuiPlayerName::BalloonPos() const {
  return UiRect::Of(*m_rectBalloon).AnchoredPosition();
}

Vec2 AcLobbyGuiPlayerName::Place() const { return Vec2(m_goContentsRoot->LocalPosition()); }

float AcLobbyGuiPlayerName::Scale() const { return m_goContentsRoot->LocalScale().x; }

Rect AcLobbyGuiPlayerName::BalloonRect() const { return m_colliderBalloon->WorldRect(); }

void AcLobbyGuiPlayerName::ShowAdapterIcon(LobbyAdapterJoinType joinType) {
  if (joinType != m_adapterInfoType) {
    m_adapterInfoType = joinType;
    SetShown(m_imgAdapterBattle, false);
    SetShown(m_imgAdapterAudience, false);
    SetShown(m_imgAdapterLounge, false);
    Color color = kWhite;
    switch (joinType) {
      case LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_BLUE:
        SetShown(m_imgAdapterBattle, true);
        color = m_colAdapterBattleBlue;
        break;
      case LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED:
        SetShown(m_imgAdapterBattle, true);
        color = m_colAdapterBattleRed;
        break;
      case LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE:
        SetShown(m_imgAdapterAudience, true);
        color = m_colAdapterAudience;
        break;
      case LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_LOUNGE:
        SetShown(m_imgAdapterLounge, true);
        color = m_colAdapterLounge;
        break;
      default: break;
    }
    for (const Ref<UiImage>& base : m_imgAdapterBase) {
      if (base) base->SetColor(color);
    }
  }
  SetShown(m_goAdapterInfoRoot, true);
}

void AcLobbyGuiPlayerName::HideAdapterIcon() {
  SetShown(m_goAdapterInfoRoot, false);
  m_adapterInfoType = LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE;
}

bool AcLobbyGuiPlayerName::IsAdapterIconShown() const {
  return m_goAdapterInfoRoot && m_goAdapterInfoRoot->IsActiveSelf();
}

// A member of no guild keeps no room for one beside its name.
void AcLobbyGuiPlayerName::ShowPlayerName() {
  SetShown(m_goPlayerNameRoot, true);
  const bool hasGuild =
      m_txtGuildShortName && !std::ranges::all_of(m_txtGuildShortName->Text(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c));
      });
  SetShown(m_goPlayerInfoRoot, hasGuild);
}

void AcLobbyGuiPlayerName::HidePlayerName() {
  SetShown(m_goPlayerNameRoot, false);
  SetShown(m_goPlayerInfoRoot, false);
}

bool AcLobbyGuiPlayerName::IsNameShown() const { return m_goPlayerNameRoot->IsActiveSelf(); }

void AcLobbyGuiBalloonAnimationEvent::Describe(Schema<AcLobbyGuiBalloonAnimationEvent>& schema) {
  schema.VARNEX_FIELD(m_playerName).Required();
  schema.VARNEX_OPERATION(OnEndBalloonAnimation);
}

VARNEX_COMPONENT(AcLobbyGuiBalloonAnimationEvent);

void AcLobbyGuiBalloonAnimationEvent::OnEndBalloonAnimation() {
  if (m_playerName) m_playerName->OnEndBalloonAnimation();
}

}  // namespace varnex
