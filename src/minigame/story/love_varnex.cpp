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
  enum class State { Title, Setup, WaitStart, Game, End };
  enum class GameStatus { WAIT_GAME, LOCK };

  void OnStart() override {
    m_allFade->SetOutBlack();
    m_heroFade->SetIn();
    m_bgFade->SetIn();
    m_tweenPressAnyKey = minigame::TweensOf(*m_goPressAnyKeyToStart);
    for (const Ref<Tween>& tween : m_tweenPressAnyKey) tween->Sample(0);
    m_tweenTitle = minigame::TweensOf(*m_goTitle);
    AcGameUtility::SampleTweenList(m_tweenTitle, 0, false, TITLE_TWEEN_GROUPID_IN);
    m_tweenEnding = minigame::TweensOf(*m_goEndingRoot);
    m_goEndingRoot->SetActive(false);
    m_isWaitStart = false;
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

  // The phase at each physics step; during play, at most one command ends a step.
  void onFixedUpdate(float) override {
    switch (m_state) {
      case State::Title:
        m_goPressAnyKeyToStart->SetActive(false);
        m_routine = RunRoutine(StateTitle());
        m_state = State::Setup;
        break;
      case State::Setup:
        m_routine = RunRoutine(StateSetup());
        m_state = State::WaitStart;
        break;
      case State::WaitStart:
        if (IsTrigOffAny() && m_goPressAnyKeyToStart->IsActive()) {
          m_routine = RunRoutine(StateFadeIn());
        }
        break;
      case State::Game:
        if (m_masterDataIndex >= AcMasterDataLoveVarnex::Count()) {
          m_routine = RunRoutine(StateEnd());
          m_state = State::End;
          break;
        }
        // A game over goes back to the title, and the story there starts from its first command.
        if (ExecCommand(m_masterDataIndex) && m_state == State::Game) ++m_masterDataIndex;
        break;
      case State::End: break;
    }
  }

  // The variation that a game over kept, or any.
  Routine StateTitle() {
    const int variation = m_restartSelectId != 0 ? std::exchange(m_restartSelectId, 0)
                                                 : Random::Range(1, kVariations + 1);
    AcMasterDataLoveVarnex::RequestLoad(variation);
    AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::LOVEVARNEX);
    co_await NextFrame();
  }

  void ResetGame() {
    m_allFade->SetOutBlack();
    m_heroFade->SetIn();
    m_bgFade->SetIn();
    m_routine = {};
    for (const int group : {TITLE_TWEEN_GROUPID_OUT, TITLE_TWEEN_GROUPID_IN}) {
      AcGameUtility::StopTweenListGroup(m_tweenTitle, group);
      AcGameUtility::SampleTweenList(m_tweenTitle, 0, false, group);
    }
    m_MessageWindow->ResetGame();
    m_Choose->ResetGame();
    for (AcMiniGameLoveVarnexHero* figure : {m_heroL, m_heroR, m_heroC}) figure->ResetGame();
    m_masterDataIndex = 0;
    // The next title loads its script afresh.
    if (AcMasterDataLoveVarnex::IsValid()) AcMasterDataLoveVarnex::Instance()->Clear();
    m_isWaitStart = false;
    m_messageWaitIndex = 0;
    m_gameWaitIndex = 0;
    m_gameStatus = GameStatus::WAIT_GAME;
    m_lockTimer = 0;
    m_goEndingRoot->SetActive(false);
    m_state = State::Title;
    m_restartSelectId = 0;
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
    // A script without a start wait plays its opening to the end here.
    while (!m_isWaitStart && m_masterDataIndex < AcMasterDataLoveVarnex::Count()) {
      if (ExecCommand(m_masterDataIndex)) {
        ++m_masterDataIndex;
      } else if (!m_isWaitStart) {
        co_await NextFrame();
      }
    }
    ++m_masterDataIndex;
    co_await PlayGroup(m_goTitle, TITLE_TWEEN_GROUPID_IN);
    co_await Step([this] { return Time::Real() - m_coverClearedAt >= m_waitTitle; });
    m_goPressAnyKeyToStart->SetActive(true);
  }

  // After the release on the title: the prompt goes at once, then the title.
  Routine StateFadeIn() {
    for (const Ref<Tween>& tween : m_tweenPressAnyKey) tween->Sample(0);
    m_goPressAnyKeyToStart->SetActive(false);
    co_await PlayGroup(m_goTitle, TITLE_TWEEN_GROUPID_OUT);
    m_state = State::Game;
  }

  Routine StateEnd() {
    m_allFade->FadeOut(kBlackCover, m_defaultFadeTime * 2, 1);
    co_await Step([this] { return m_allFade->IsComplete(); });
    m_goEndingRoot->SetActive(true);
    for (const Ref<Tween>& tween : m_tweenEnding) tween->PlayForward();
    co_await Step(
        [this] { return !AcGameUtility::IsPlayingTweenListGroup(m_tweenEnding, kEndingGroup); });
    m_goEndingRoot->SetActive(false);
    ResetGame();
  }

  // True when the command is done; otherwise it is asked again at the next step.
  bool ExecCommand(int aIndex) {
    const Command command = AcMasterDataLoveVarnex::GetByIndex(aIndex);
    if (!command) return true;
    if (const auto message = command.As<const AcMasterDataLoveVarnexMessageRecord>()) {
      return ExecMessage(*message, aIndex);
    }
    if (const auto picture = command.As<const AcMasterDataLoveVarnexSetHeroRecord>()) {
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
      return ExecWait(wait->type);
    } else if (const auto game = command.As<const AcMasterDataLoveVarnexGameRecord>()) {
      return ExecGame(*game, aIndex);
    } else if (const auto choice = command.As<const AcMasterDataLoveVarnexChooseRecord>()) {
      return ExecChoose(*choice);
    } else if (command.As<const AcMasterDataLoveVarnexGameOverRecord>()) {
      const int variation = AcMasterDataLoveVarnex::CurrentVariationId();
      ResetGame();
      m_restartSelectId = variation;
    }
    return true;
  }

  // A line followed by the heart game stays up without a key; any other waits for a release.
  bool ExecMessage(const AcMasterDataLoveVarnexMessageRecord& message, int aIndex) {
    if (m_messageWaitIndex != m_masterDataIndex) {
      m_MessageWindow->SetName(GetText(message.nameId));
      m_MessageWindow->SetMessage(GetText(message.textId), RateOrOne(message.speedRate));
      m_messageWaitIndex = m_masterDataIndex;
      for (AcMiniGameLoveVarnexHero* figure : {m_heroL, m_heroR, m_heroC}) {
        figure == GetTargetHero(message.target) ? figure->SetTalk() : figure->SetUnTalk();
      }
      return false;
    }
    if (m_MessageWindow->IsPlayMessage()) return false;
    const Command next = AcMasterDataLoveVarnex::GetByIndex(aIndex + 1);
    if (next && next->CommandId() == Id::CMD_GAME) return true;
    m_MessageWindow->ShowHeartOnly();
    if (!IsTrigOffAny()) return false;
    m_MessageWindow->ShowHeartBar(false);
    return true;
  }

  // A miss locks the game for a while; A during the lock only rattles it.
  bool ExecGame(const AcMasterDataLoveVarnexGameRecord& game, int aIndex) {
    if (aIndex != m_gameWaitIndex) {
      m_MessageWindow->BeginTapGame(RateOrOne(game.speedRate));
      m_gameWaitIndex = aIndex;
      m_gameStatus = GameStatus::WAIT_GAME;
      return false;
    }
    if (!m_MessageWindow->IsGaming()) return true;
    if (m_gameStatus == GameStatus::WAIT_GAME) {
      if (IsTrigA()) m_MessageWindow->Tap();
      if (m_MessageWindow->IsTapFailed()) {
        m_gameStatus = GameStatus::LOCK;
        m_lockTimer = 0;
        m_animLock->Object().SetActive(true);
        m_tweenLockHide->SkipToEnd(TweenDirection::Reverse);
        m_animLock->Rewind();
        m_animLockTap->Rewind();
        m_animLock->Play();
      }
      return false;
    }
    m_lockTimer += Time::UnscaledDelta();
    if (m_lockTimer >= m_waitLock) {
      m_MessageWindow->ResetTapFailed();
      m_gameStatus = GameStatus::WAIT_GAME;
      m_tweenLockHide->Replay();
    } else if (IsTrigOnA()) {
      m_animLockTap->Rewind();
      m_animLockTap->Play();
    }
    return false;
  }

  // No answer while the box is still opening; A wins when both come in one step.
  bool ExecChoose(const AcMasterDataLoveVarnexChooseRecord& choice) {
    using SELECT = AcMiniGameLoveVarnexChoose::SELECT;
    if (!m_Choose->IsStarted()) {
      m_Choose->StartChoice(GetText(choice.text1), GetText(choice.text2));
      return false;
    }
    if (!m_Choose->IsSelected()) {
      if (!m_Choose->IsOpend()) return false;
      if (IsTrigA()) {
        m_Choose->SelectA();
      } else if (IsTrigB()) {
        m_Choose->SelectB();
      }
      return false;
    }
    if (!m_Choose->IsClosed()) return false;
    const bool isFirst = m_Choose->SelectedChoice() == SELECT::A;
    const int label =
        AcMasterDataLoveVarnex::GetLabelCommandIndex(isFirst ? choice.label1 : choice.label2);
    if (label > 0) m_masterDataIndex = label;
    m_Choose->Close();
    return true;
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

  // A fade wait holds until every layer is done; the start wait ends the opening and holds there.
  bool ExecWait(int aType) {
    if (aType == Id::WAIT_TYPE_START) {
      m_isWaitStart = true;
      return false;
    }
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

  State m_state = State::Title;
  Subscription m_routine;
  std::vector<Ref<Tween>> m_tweenPressAnyKey;
  std::vector<Ref<Tween>> m_tweenTitle;
  std::vector<Ref<Tween>> m_tweenEnding;
  // The position of the current command.
  int m_masterDataIndex = 0;
  bool m_isWaitStart = false;
  // The message and the game that have been handed to the window.
  int m_messageWaitIndex = 0;
  int m_gameWaitIndex = 0;
  GameStatus m_gameStatus = GameStatus::WAIT_GAME;
  float m_lockTimer = 0;
  // The story to tell again after a game over; 0 for any.
  int m_restartSelectId = 0;
  double m_coverClearedAt = 0;
};
VARNEX_COMPONENT(AcMiniGameLoveVarnex);

}  // namespace varnex
