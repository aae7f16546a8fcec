#include "common/game_utility_ui.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/story/story_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_base.h"
#include "minigame/story/mini_game_love_varnex_message_window.h"
#include "minigame/story/stage_parts.h"

namespace varnex {
namespace {

using minigame::BTN_ID;
using minigame::PlayGroup;
namespace Id = MASTER_LOVEVARNEX_ID;
using Command = Ptr<const AcMasterDataLoveVarnexRecord>;

constexpr int kVariations = 6;
constexpr int TITLE_TWEEN_GROUPID_IN = 0;
constexpr int TITLE_TWEEN_GROUPID_OUT = 1;
constexpr int kEndingGroup = 0;
constexpr float kHalfBlackAlpha = 0.7f;
constexpr Color kBlackCover{0, 0, 0, 1};
constexpr Color kWhiteCover{1, 1, 1, 1};

std::string GetText(TextId id) {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::LOVEVARNEX, id);
}
float RateOrOne(float rate) { return rate > 0 ? rate : 1; }

bool IsStartWait(const Command& command) {
  const auto wait = command.As<const AcMasterDataLoveVarnexWaitRecord>();
  return wait && wait->type == Id::WAIT_TYPE_START;
}

}  // namespace

// The dating story: plays one of six scripts from the tables. The commands before a script's start
// wait build the scene behind the title.
class AcMiniGameLoveVarnex final : public AcMiniGameBase {
 public:
  static void Describe(Schema<AcMiniGameLoveVarnex>& schema) {
    schema.VARNEX_FIELD(m_goPressAnyKeyToStart).Required();
    schema.VARNEX_FIELD(m_goTitle).Required();
    schema.VARNEX_FIELD(m_goEndingRoot).Required();
    schema.VARNEX_FIELD(m_defaultFadeTime);
    schema.VARNEX_FIELD(m_waitStart);
    schema.VARNEX_FIELD(m_waitTitle);
    schema.VARNEX_FIELD(m_waitLock);
    schema.VARNEX_FIELD(m_imageBg).Required();
    schema.VARNEX_FIELD(m_allFade).Required();
    schema.VARNEX_FIELD(m_heroFade).Required();
    schema.VARNEX_FIELD(m_bgFade).Required();
    schema.VARNEX_FIELD(m_MessageWindow).Required();
    schema.VARNEX_FIELD(m_Choose).Required();
    schema.VARNEX_FIELD(m_heroL).Required();
    schema.VARNEX_FIELD(m_heroR).Required();
    schema.VARNEX_FIELD(m_heroC).Required();
    schema.VARNEX_FIELD(m_animLock).Required();
    schema.VARNEX_FIELD(m_animLockTap).Required();
    schema.VARNEX_FIELD(m_tweenLockHide).Required();
  }

 private:
  void OnStart() override {
    m_tweenPressAnyKey = minigame::TweensOf(*m_goPressAnyKeyToStart);
    m_tweenTitle = minigame::TweensOf(*m_goTitle);
    m_tweenEnding = minigame::TweensOf(*m_goEndingRoot);
    Own(RunRoutine(Play()));
  }

  void OnEnable() override {
    const auto setting =
        AcMasterDataAll::IsLoaded() ? AcMasterDataAll::GetById("LOVE_VARNEX_SETTING1") : nullptr;
    if (!setting) return;
    m_MessageWindow->SetHeartSpeed(TunableParam(*setting, 1));
    m_MessageWindow->SetSafeDistance(TunableParam(*setting, 2));
  }

  minigame::ShownStep Step(std::function<bool()> condition = nullptr) const {
    return minigame::ShownStep(*this, std::move(condition));
  }

  // A game over tells the same story again; an ending is followed by any.
  Routine Play() {
    for (;;) {
      ResetGame();
      StateTitle();
      co_await StateSetup();
      co_await Step([this] { return IsTrigOffAny() && m_goPressAnyKeyToStart->IsActive(); });
      co_await StateFadeIn();
      while (m_restartSelectId == 0 && HasCommands()) {
        co_await Step();
        co_await ExecCommand(NextCommand());
      }
      if (m_restartSelectId == 0) co_await StateEnd();
    }
  }

  // The variation that a game over kept, or any.
  void StateTitle() {
    const int variation = m_restartSelectId != 0 ? std::exchange(m_restartSelectId, 0)
                                                 : Random::Range(1, kVariations + 1);
    AcMasterDataLoveVarnex::RequestLoad(variation);
    AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::LOVEVARNEX);
  }

  void ResetGame() {
    m_allFade->SetOutBlack();
    m_heroFade->SetIn();
    m_bgFade->SetIn();
    for (const int group : {TITLE_TWEEN_GROUPID_OUT, TITLE_TWEEN_GROUPID_IN}) {
      AcGameUtility::StopTweenListGroup(m_tweenTitle, group);
      AcGameUtility::SampleTweenList(m_tweenTitle, 0, false, group);
    }
    m_MessageWindow->ResetGame();
    m_Choose->ResetGame();
    for (AcMiniGameLoveVarnexHero* figure : {m_heroL, m_heroR, m_heroC}) figure->ResetGame();
    m_goEndingRoot->SetActive(false);
    m_masterDataIndex = 0;
    m_isWaitStart = false;
    m_gameStatus = GameStatus::WAIT_GAME;
    m_lockTimer = 0;
  }

  // The commands before the start wait build the scene behind the title, all in one frame. The
  // prompt waits its time from the moment the cover cleared, so a slow load does not lengthen it.
  Routine StateSetup() {
    co_await minigame::ShownSeconds(this, m_waitStart);
    m_allFade->FadeIn(kBlackCover, 1);
    co_await Step([this] { return m_allFade->IsComplete(); });
    m_coverClearedAt = Time::Real();
    co_await Step([] {
      return AcMasterDataLoveVarnex::IsLoaded() &&
             AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::LOVEVARNEX);
    });
    while (!m_isWaitStart && HasCommands()) {
      const Command command = NextCommand();
      if (IsStartWait(command)) {
        m_isWaitStart = true;
        break;
      }
      co_await ExecCommand(command);
    }
    co_await PlayGroup(m_goTitle, TITLE_TWEEN_GROUPID_IN);
    co_await Step([this] { return Time::Real() - m_coverClearedAt >= m_waitTitle; });
    m_goPressAnyKeyToStart->SetActive(true);
  }

  // After the release on the title: the prompt goes at once, then the title.
  Routine StateFadeIn() {
    for (const Ref<Tween>& tween : m_tweenPressAnyKey) tween->Sample(0);
    m_goPressAnyKeyToStart->SetActive(false);
    co_await PlayGroup(m_goTitle, TITLE_TWEEN_GROUPID_OUT);
  }

  Routine StateEnd() {
    m_allFade->FadeOut(kBlackCover, m_defaultFadeTime * 2, 1);
    co_await Step([this] { return m_allFade->IsComplete(); });
    m_goEndingRoot->SetActive(true);
    for (const Ref<Tween>& tween : m_tweenEnding) tween->PlayForward();
    co_await Step(
        [this] { return !AcGameUtility::IsPlayingTweenListGroup(m_tweenEnding, kEndingGroup); });
  }

  bool HasCommands() const { return m_masterDataIndex < AcMasterDataLoveVarnex::Count(); }
  Command NextCommand() { return AcMasterDataLoveVarnex::GetByIndex(m_masterDataIndex++); }

  Routine ExecCommand(Command command) {
    if (const auto message = command.As<const AcMasterDataLoveVarnexMessageRecord>()) {
      co_await ExecMessage(*message);
    } else if (const auto picture = command.As<const AcMasterDataLoveVarnexSetHeroRecord>()) {
      if (auto* figure = GetTargetHero(picture->target)) {
        figure->ChangeImage(picture->sprName, picture->outAnimName, picture->inAnimName);
      }
    } else if (const auto clip = command.As<const AcMasterDataLoveVarnexPlayHeroRecord>()) {
      if (auto* figure = GetTargetHero(clip->target)) figure->PlayAnimation(clip->animName);
    } else if (const auto background = command.As<const AcMasterDataLoveVarnexSetBGRecord>()) {
      minigame::LoadStoryPicture(*m_imageBg, background->sprName);
    } else if (const auto fade = command.As<const AcMasterDataLoveVarnexFadeRecord>()) {
      ExecFade(fade->type, RateOrOne(fade->speedRate));
    } else if (const auto wait = command.As<const AcMasterDataLoveVarnexWaitRecord>()) {
      while (!ExecWait(wait->type)) co_await Step();
    } else if (const auto game = command.As<const AcMasterDataLoveVarnexGameRecord>()) {
      co_await ExecGame(RateOrOne(game->speedRate));
    } else if (const auto choice = command.As<const AcMasterDataLoveVarnexChooseRecord>()) {
      co_await ExecChoose(*choice);
    } else if (command.As<const AcMasterDataLoveVarnexGameOverRecord>()) {
      m_restartSelectId = AcMasterDataLoveVarnex::CurrentVariationId();
    }
  }

  Routine ExecMessage(AcMasterDataLoveVarnexMessageRecord message) {
    for (AcMiniGameLoveVarnexHero* figure : {m_heroL, m_heroR, m_heroC}) {
      figure == GetTargetHero(message.target) ? figure->SetTalk() : figure->SetUnTalk();
    }
    m_MessageWindow->SetName(GetText(message.nameId));
    m_MessageWindow->SetMessage(GetText(message.textId), RateOrOne(message.speedRate));
    co_await Step([this] { return !m_MessageWindow->IsPlayMessage(); });
    const Command next = AcMasterDataLoveVarnex::GetByIndex(m_masterDataIndex);
    if (next && next->CommandId() == Id::CMD_GAME) co_return;
    m_MessageWindow->ShowHeartOnly();
    co_await Step([this] { return IsTrigOffAny(); });
    m_MessageWindow->ShowHeartBar(false);
  }

  Routine ExecGame(float speedRate) {
    m_MessageWindow->BeginTapGame(speedRate);
    while (m_MessageWindow->IsGaming()) {
      co_await Step();
      if (IsTrigA()) m_MessageWindow->Tap();
      if (m_MessageWindow->IsTapFailed()) co_await Lock();
    }
  }

  // The price of a miss: A only rattles the lock until its time is up.
  Routine Lock() {
    m_gameStatus = GameStatus::LOCK;
    m_lockTimer = 0;
    m_animLock->Object().SetActive(true);
    m_tweenLockHide->SkipToEnd(TweenDirection::Reverse);
    m_animLock->Play();
    for (; m_lockTimer < m_waitLock; m_lockTimer += Time::UnscaledDelta()) {
      co_await Step();
      if (!IsTrigOnA()) continue;
      m_animLockTap->Rewind();
      m_animLockTap->Play();
    }
    m_MessageWindow->ResetTapFailed();
    m_gameStatus = GameStatus::WAIT_GAME;
    m_tweenLockHide->Replay();
  }

  Routine ExecChoose(AcMasterDataLoveVarnexChooseRecord choice) {
    using SELECT = AcMiniGameLoveVarnexChoose::SELECT;
    m_Choose->StartChoice(GetText(choice.text1), GetText(choice.text2));
    // No answer while the box is still opening; A wins when both come in one step.
    co_await Step([this] { return m_Choose->IsOpend() && (IsTrigA() || IsTrigB()); });
    IsTrigA() ? m_Choose->SelectA() : m_Choose->SelectB();
    co_await Step([this] { return m_Choose->IsClosed(); });
    const bool isFirst = m_Choose->SelectedChoice() == SELECT::A;
    const int label =
        AcMasterDataLoveVarnex::GetLabelCommandIndex(isFirst ? choice.label1 : choice.label2);
    if (label > 0) m_masterDataIndex = label + 1;
    m_Choose->Close();
  }

  // The types go through black and then white; within a colour through the three layers; and
  // within a layer out, then in.
  void ExecFade(int aType, float aRate) {
    const float time = m_defaultFadeTime * aRate;
    if (aType == Id::FADE_TYPE_HALFBLACKOUT_HERO) {
      m_heroFade->FadeOut(kBlackCover, time, kHalfBlackAlpha);
    }
    if (aType < Id::FADE_TYPE_BLACKOUT_ALL || aType > Id::FADE_TYPE_WHITEIN_BG) return;
    const int step = aType - Id::FADE_TYPE_BLACKOUT_ALL;
    const std::array layers{m_allFade, m_heroFade, m_bgFade};
    AcMiniGameLoveVarnexFade& layer = *layers[step / 2 % layers.size()];
    const Color color = aType < Id::FADE_TYPE_WHITEOUT_ALL ? kBlackCover : kWhiteCover;
    if (step % 2 == 0) {
      layer.FadeOut(color, time, 1);
    } else {
      layer.FadeIn(color, time);
    }
  }

  // A fade wait holds until every layer is done; the start wait ends the opening, which stops at
  // it; the others pass.
  bool ExecWait(int aType) const {
    if (aType == Id::WAIT_TYPE_FADE) return !IsFading();
    return true;
  }

  bool IsFading() const {
    return !m_allFade->IsComplete() || !m_heroFade->IsComplete() || !m_bgFade->IsComplete();
  }

  AcMiniGameLoveVarnexHero* GetTargetHero(int target) const {
    if (target == Id::TARGET_LEFT) return m_heroL;
    if (target == Id::TARGET_RIGHT) return m_heroR;
    if (target == Id::TARGET_CENTER) return m_heroC;
    return nullptr;
  }

  Ref<SceneObject> m_goPressAnyKeyToStart;
  Ref<SceneObject> m_goTitle;
  Ref<SceneObject> m_goEndingRoot;
  float m_defaultFadeTime = 0.5f;
  float m_waitStart = 1;
  float m_waitTitle = 1;
  float m_waitLock = 10;
  Ref<UiImage> m_imageBg;
  Ref<AcMiniGameLoveVarnexFade> m_allFade;
  Ref<AcMiniGameLoveVarnexFade> m_heroFade;
  Ref<AcMiniGameLoveVarnexFade> m_bgFade;
  Ref<AcMiniGameLoveVarnexMessageWindow> m_MessageWindow;
  Ref<AcMiniGameLoveVarnexChoose> m_Choose;
  Ref<AcMiniGameLoveVarnexHero> m_heroL;
  Ref<AcMiniGameLoveVarnexHero> m_heroR;
  Ref<AcMiniGameLoveVarnexHero> m_heroC;
  Ref<ClipPlayer> m_animLock;
  Ref<ClipPlayer> m_animLockTap;
  Ref<Tween> m_tweenLockHide;

  enum class GameStatus { WAIT_GAME, LOCK };

  std::vector<Ref<Tween>> m_tweenPressAnyKey;
  std::vector<Ref<Tween>> m_tweenTitle;
  std::vector<Ref<Tween>> m_tweenEnding;
  // The position of the next command.
  int m_masterDataIndex = 0;
  bool m_isWaitStart = false;
  GameStatus m_gameStatus = GameStatus::WAIT_GAME;
  float m_lockTimer = 0;
  // The story to tell again after a game over; 0 for any.
  int m_restartSelectId = 0;
  double m_coverClearedAt = 0;
};
VARNEX_COMPONENT(AcMiniGameLoveVarnex);

}  // namespace varnex
