/*
 * Shows a hero's board as one list of challenge and reward cells, reports new wins to the server
 * and animates them. Prepare loads the data, lets SetData rebuild the cells, sends the challenges
 * in state CLEAR and stores what is to be animated in three number lists. When OnViewComplate
 * fires, Present plays those lists in steps and then empties them, so it relies on Prepare having
 * run before it. Both work on the items in the list's data source, and the cells are redrawn from
 * these through Refresh.
 */
#include "outgame/battlemenu/single/single_battle_view.h"

#include "app/achievement_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/observable_resources.h"
#include "data/hero_pictures.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/single/single_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/player_info.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Single {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Windows::LoadedImage;

constexpr int kSide = 4;
constexpr int kOpenAfterChallenge = 2;
constexpr int kOpenAfterNeighbour = 3;
constexpr float kLightPitch = 220;
constexpr const char* kHorizontalLight = "Home/UI/Battle/HorizontalLight";
constexpr const char* kVerticalLight = "Home/UI/Battle/VerticalLight";
constexpr const char* kBingoTitle = "Home/UI/Battle/BingoTitle";
constexpr const char* kBingoText0 =
    "Main/MenuBattleRoot/ui_Main_MenuBattleRoot_Challenge_BINGO_text00";
constexpr const char* kBingoText1 =
    "Main/MenuBattleRoot/ui_Main_MenuBattleRoot_Challenge_BINGO_text01";

// The range is tested before the lookup, so callers may pass a neighbour that lies off the board,
// such as 2 - 4 = -2. Any state above NONE counts, whether or not the win has been reported.
bool IsCleared(int heroId, int challengeNo) {
  return challengeNo >= 0 && challengeNo < AcMasterDataUtility::HERO_CHALLENGE_COUNT &&
         ObservableUserData::SingleBattleState(heroId, challengeNo) >
             static_cast<int>(ChallengeState::NONE);
}

// Two kinds of challenge can be locked: one waits for the challenge named by open_param_1, the
// other for any one direct neighbour. Every other open_type is open from the start. An
// open_param_1 outside the board counts as not cleared and so keeps its challenge locked.
bool IsLocked(int heroId, int n, const AcMasterDataSingleChallengeRecord& record) {
  if (record.open_type == kOpenAfterChallenge) return !IsCleared(heroId, record.open_param_1);
  if (record.open_type != kOpenAfterNeighbour) return false;
  const int column = n % kSide;
  // Above and below need no test here, as IsCleared rejects numbers off the board. Left and right
  // do: 3 and 4 are consecutive but lie at opposite ends of two rows. Challenge 4 thus opens
  // through 0, 8 or 5.
  return !(IsCleared(heroId, n - kSide) || IsCleared(heroId, n + kSide) ||
           (column > 0 && IsCleared(heroId, n - 1)) ||
           (column < kSide - 1 && IsCleared(heroId, n + 1)));
}

void MarkReported(int heroId, const std::vector<int>& challengeNumbers) {
  const auto board = ObservableUserData::SingleBoard().Get(heroId);
  // A hero without a board has nothing to mark, and challenges that are not in the list keep their
  // state.
  if (!board) return;
  for (const auto& challenge : board->challengeList) {
    if (std::ranges::count(challengeNumbers, challenge->challengeNo) > 0) {
      challenge->state = ChallengeState::COMPLETE;
    }
  }
}

Vec2 PreferredSize(const SceneObject& object) {
  // The cast removes const just to reach the rectangle, from which nothing but the size is read.
  return UiRect::Of(const_cast<SceneObject&>(object)).Size();
}

}  // namespace

void ChallengePanel::OnStart() {
  btnSubmit->Clicked().Subscribe(
      this, [this] { Common::MainViewArgs::Instance()->SingleChallengeNo = Item.challengeNo; });
}

// The two kinds of reward cell have their own text and image, so the caller passes the pair to
// fill. A reward without a record clears the count.
void ChallengePanel::ShowReward(const Ref<UiText>& count, const Ref<UiImage>& icon, int rewardId) {
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  count->SetText(reward ? std::to_string(reward->value) : "");
  LoadedImage::Load(*icon, reward ? AcMasterDataUtility::RewardIconDetail(reward) : "");
}

// One cell type serves all three kinds of item, and exactly one of its three parts is active. If
// an item had both end flags set, the right end would win.
void ChallengePanel::SetData(const ChallengePanelItem& item) {
  const bool right = item.rightEnd;
  const bool bottom = item.bottomEnd && !item.rightEnd;
  objRightEnd->SetActive(right);
  objBottomEnd->SetActive(bottom);
  objChallenge->SetActive(!right && !bottom);
  const SceneObject& shown = right ? *objRightEnd : bottom ? *objBottomEnd : *objChallenge;
  // The cell takes the size of the part it shows, so reward cells and challenge cells may differ
  // in size within the same list.
  OwnRect().SetSize(PreferredSize(shown));
  // Reward cells stop here, as their items leave the challenge fields below at the defaults.
  if (right) return ShowReward(txtRewardCountR, imgRewardR, item.rewardId);
  if (bottom) return ShowReward(txtRewardCountB, imgRewardB, item.rewardId);

  // Numbers count from 0 in the data and from 1 on the screen: 0 is shown as //01 and 15 as //16.
  txtNo->SetText(fmt::format("//{:02}", item.challengeNo + 1));
  imgBingo->SetActive(item.exeAnimBingo);
  imgFlash->SetActive(item.exeAnimFlash);
  imgLock->SetActive(item.isLock);
  btnSubmit->SetInteractable(!item.isLock);
  // A challenge in state CLEAR does not have the mark yet; it gets it when Present raises the
  // state to COMPLETE.
  imgClear->SetActive(item.state == ChallengeState::COMPLETE);
  // The board's hero in the costume that it will wear in the challenge.
  LoadedImage::Load(*imgHero, AcMasterDataHero::GetById(item.challengeHeroId)
                                  ? HeroInfoExt::OwnWornPicture(item.challengeHeroId)
                                  : "");
  const Vec2 size = PreferredSize(*objChallenge);
  const int n = item.challengeNo;
  // The picture moves left by one cell for each column and up by one for each row, which cancels
  // the cell's own place on the board. With cells laid edge to edge, the sixteen pictures coincide
  // and each cell covers a different part. With upperLeft {10, 5} and cells of 200 by 200,
  // challenge 6 gives {-410, 205}.
  imgHero->OwnRect().SetAnchoredPosition({-(upperLeft.x + size.x * static_cast<float>(n % kSide)),
                                          upperLeft.y + size.y * static_cast<float>(n / kSide)});
}

void ChallengePanel::Describe(Schema<ChallengePanel>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(objRightEnd).Required();
  schema.VARNEX_FIELD(txtRewardCountR).Required();
  schema.VARNEX_FIELD(imgRewardR).Required();
  schema.VARNEX_FIELD(objBottomEnd).Required();
  schema.VARNEX_FIELD(txtRewardCountB).Required();
  schema.VARNEX_FIELD(imgRewardB).Required();
  schema.VARNEX_FIELD(objChallenge).Required();
  schema.VARNEX_FIELD(txtNo).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgClear).Required();
  schema.VARNEX_FIELD(imgBingo).Required();
  schema.VARNEX_FIELD(imgFlash).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(imgHero).Required();
  schema.VARNEX_FIELD(upperLeft);
}
VARNEX_COMPONENT(ChallengePanel);
VARNEX_COMPONENT(ChallengeList);

void SingleBattleView::OnStart() {
  MainContentView::OnStart();
  OnViewComplate.Subscribe(this, [this] {
    // The earlier run is stopped first, since two runs at once would change the same items and
    // number lists.
    m_presentation.Stop();
    m_presentation = StartRoutine(Present());
  });
}

Observable<bool> SingleBattleView::BeforeDisplay(MainContentView* preview) {
  // Prepare gives its result through the observer: one value, then completion, on success and on
  // failure alike.
  return Observe::FromRoutine<bool>([this](Observer<bool> answer) { return Prepare(answer); });
}

Routine SingleBattleView::Prepare(Observer<bool> answer) {
  try {
    // SetData, Present and the cells look up these tables without waiting, so a table they newly
    // use must be added here.
    co_await Observe::WhenAllDone(
        ObservableMasterData::Load<
            AcMasterDataAccount, AcMasterDataHero, AcMasterDataHeroLevel, AcMasterDataHeroChallenge,
            AcMasterDataCard, AcMasterDataCardExp, AcMasterDataCardSkill,
            AcMasterDataSingleChallenge, AcMasterDataSingleBoardReward, AcMasterDataSingleBot,
            AcMasterDataReward, AcMasterDataExItemIcon, AcMasterDataTicket>(),
        ObservableUserData::GetSingleBoard(true));
    // A presentation that was stopped midway may have left its lights or title on.
    SetEffectsActive(false);
    // Kept in a field because Present runs later, when the shared arguments may already name
    // another hero.
    singleHeroId = Common::MainViewArgs::Instance()->SingleHeroId;
    const std::vector<int> won = SetData(singleHeroId);
    // Without new wins no request is sent, nothing is added to the lists, and Present has nothing
    // to play.
    if (!won.empty()) {
      const auto answered = co_await Network::WebSocket::ObservableSocket::Request(
          message::ReqFinishHeroChallenge{.heroId = singleHeroId, .challengeNo = won});
      for (const ChallengePanelItem& item : challengeList->DataSource()) {
        if (!item.rightEnd && !item.bottomEnd && item.state == ChallengeState::CLEAR) {
          challengeNoFlash.push_back(item.challengeNo);
        }
      }
      for (const int line : answered->challengeLineNo) {
        for (int i = 0; i < kSide; ++i) {
          challengeNoBingo.push_back(line < kSide ? line * kSide + i : line - kSide + i * kSide);
        }
      }
      lineNoFlash = answered->challengeLineNo;
      // The server has them now: the next showing reports and presents them no more.
      MarkReported(singleHeroId, won);
    }
  } catch (...) {
    // A failed load, a missing challenge and a failed report all end here. The number lists are
    // filled after the server's answer, so these failures add nothing to them, and MarkReported
    // has not run either.
    answer.OnNext(false);
    answer.OnCompleted();
    co_return;
  }
  answer.OnNext(true);
  answer.OnCompleted();
}

// The order of the items is the order on the board: four challenges, then the reward of their row,
// four times over, and the column rewards last. With all rewards present, that makes 24 items, the
// first row's reward at index 4.
std::vector<int> SingleBattleView::SetData(int heroId) {
  std::vector<ChallengePanelItem>& items = challengeList->DataSource();
  items.clear();
  std::vector<int> won;
  const auto addReward = [&](int line, bool right) {
    // A line without a reward record gets no cell.
    if (const auto reward = AcMasterDataSingleBoardReward::GetRecordByKey(heroId, line)) {
      items.push_back({.rightEnd = right,
                       .bottomEnd = !right,
                       .rewardId = reward->reward_id,
                       .challengeHeroId = heroId});
    }
  };
  for (int n = 0; n < AcMasterDataUtility::HERO_CHALLENGE_COUNT; ++n) {
    const auto record = AcMasterDataSingleChallenge::GetRecordByKey(heroId, n);
    // A challenge may not be skipped like a reward, since the view needs all of them; Prepare
    // turns the exception into the answer false.
    if (!record) throw std::runtime_error(fmt::format("hero {} has no challenge {}", heroId, n));
    const auto state =
        static_cast<ChallengeState>(ObservableUserData::SingleBattleState(heroId, n));
    if (state == ChallengeState::CLEAR) won.push_back(n);
    items.push_back({.challengeHeroId = heroId,
                     .challengeNo = n,
                     .isLock = IsLocked(heroId, n, *record),
                     .state = state});
    if (n % kSide == kSide - 1) addReward(n / kSide, true);
  }
  for (int line = kSide; line < 2 * kSide; ++line) addReward(line, false);
  Refresh();
  return won;
}

void SingleBattleView::SetEffectsActive(bool active) {
  for (const Ref<SceneObject>& effect :
       {imgLineLightHorizontal, imgLineLightVertical, imgBingoTitle}) {
    // The effects are first made when a bingo needs them, so until then these references are
    // empty.
    if (effect) effect->SetActive(active);
  }
}

Routine SingleBattleView::Present() {
  HomeTransitionEffect::Instance()->HideEffect();
  // This stands before the early return, so a fully cleared board asks for the achievement at each
  // presentation, not just after the last win.
  if (ObservableUserData::IsClearAllSingleChalleng(singleHeroId)) {
    AcAchievementManager::UnlockAchievement(AcAchievementManager::AchievementType::Challenge,
                                            singleHeroId);
  }
  if (challengeNoFlash.empty()) co_return;
  // Input is blocked after the early return and released after the last wait. A co_return added in
  // between would have to release it too.
  Manager()->SetBlocking(true);
  std::vector<ChallengePanelItem>& items = challengeList->DataSource();
  const auto contains = [](const std::vector<int>& numbers, const ChallengePanelItem& item) {
    // Reward items leave challengeNo at 0, so without the two end tests they would match whenever
    // challenge 0 is in the list.
    return !item.rightEnd && !item.bottomEnd && std::ranges::count(numbers, item.challengeNo) > 0;
  };
  for (ChallengePanelItem& item : items) item.exeAnimBingo = contains(challengeNoBingo, item);
  Refresh();
  // The four waits add up to 3.6 seconds with the default times, plus the loading of the effects
  // when that is needed.
  co_await Seconds(animTime[0]);

  for (ChallengePanelItem& item : items) {
    item.exeAnimBingo = false;
    if (contains(challengeNoFlash, item)) {
      // The state is raised together with the flash, so the clear mark appears in the same redraw.
      item.state = ChallengeState::COMPLETE;
      item.exeAnimFlash = true;
    }
  }
  Refresh();
  co_await Seconds(animTime[1]);

  // The effects are loaded once and kept. If the load left no title, the next bingo tries again.
  if (!challengeNoBingo.empty() && !imgBingoTitle) co_await LoadEffects();
  // The flags are reset here, but the cells are not redrawn until the Refresh after the title.
  for (ChallengePanelItem& item : items) item.exeAnimFlash = false;
  for (const int line : lineNoFlash) {
    if (line < kSide && imgLineLightHorizontal) {
      UiRect::Of(*imgLineLightHorizontal).SetAnchoredY(static_cast<float>(line) * -kLightPitch);
      imgLineLightHorizontal->SetActive(true);
    } else if (line >= kSide && imgLineLightVertical) {
      UiRect::Of(*imgLineLightVertical)
          .SetAnchoredX(static_cast<float>(line - kSide) * kLightPitch + kLightPitch);
      imgLineLightVertical->SetActive(true);
    }
  }
  co_await Seconds(animTime[2]);

  if (!challengeNoBingo.empty() && imgBingoTitle) imgBingoTitle->SetActive(true);
  co_await Seconds(animTime[3]);

  SetEffectsActive(false);
  Refresh();
  Manager()->SetBlocking(false);
  if (!lineNoFlash.empty()) {
    RefreshUser();
    std::vector<int> rewards;
    for (const int line : lineNoFlash) {
      // The window's rewards come from the same table as the reward cells, so it can open without
      // waiting for RefreshUser. A line without a record adds none.
      if (const auto reward = AcMasterDataSingleBoardReward::GetRecordByKey(singleHeroId, line)) {
        rewards.push_back(reward->reward_id);
      }
    }
    Windows::WindowsManager::Instance()->Show<Windows::SimpleRewardGet>(
        Windows::SimpleRewardGetItem::Create(rewards, false));
  }
  // Emptied last, because the steps above still read them. Left filled, they would be played again
  // at the next showing.
  challengeNoBingo.clear();
  challengeNoFlash.clear();
  lineNoFlash.clear();
}

// The server pays the lines' rewards, and its answer to the report names none: the player's
// record is asked for again, so that the header counts what the reward window shows.
void SingleBattleView::RefreshUser() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!user) return;
  // A failed request is dropped, and the cached user then stays as it was.
  Network::WebSocket::ObservableSocket::Request(
      message::ReqUser{.userId = user->userId, .currentFlg = true})
      .CatchIgnore()
      .Subscribe(this, [](const Ptr<message::ResUser>& answer) {
        if (!answer->user) return;
        // The cache is updated even if the main control is gone by now; just the redraw of the
        // header depends on it.
        ObservableUserData::SetUser(answer->user);
        if (!MainControl::IsValid()) return;
        if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
      });
}

Routine SingleBattleView::LoadEffects() {
  try {
    // The five assets are awaited as one group, so if one load fails, no effect is made and
    // Present goes on without lights and title.
    const auto [horizontal, vertical, title, text0, text1] =
        co_await Observe::Zip(ObservableResources::LoadAsset<Prefab>(kHorizontalLight),
                              ObservableResources::LoadAsset<Prefab>(kVerticalLight),
                              ObservableResources::LoadAsset<Prefab>(kBingoTitle),
                              LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(kBingoText0),
                              LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(kBingoText1));
    const auto make = [this](const Ptr<Prefab>& prefab) -> Ref<SceneObject> {
      if (!prefab) return {};
      SceneObject& made = Instantiate(prefab->Root(), &challengeList->Object());
      // Made inactive, so that nothing shows until Present has placed it and switched it on.
      made.SetActive(false);
      return made;
    };
    imgLineLightHorizontal = make(horizontal);
    imgLineLightVertical = make(vertical);
    imgBingoTitle = make(title);
    if (imgBingoTitle) {
      // The title is moved from the list to the view itself and keeps its local pose.
      imgBingoTitle->SetParent(&Object(), Keep::LocalPose);
      // Three title parts share two textures, the first and the third using the same one. A part
      // that is missing, or whose texture is, is skipped without affecting the others.
      for (const auto& [child, text] : {std::pair{"Title00", text0}, std::pair{"Title01", text1},
                                        std::pair{"Title02", text0}}) {
        SceneObject* part = imgBingoTitle->FindChild(child);
        UiImage* image = part ? part->GetComponent<UiImage>() : nullptr;
        if (image && text) {
          image->SetSprite(text);
          image->SetEnabled(true);
        }
      }
    }
  } catch (const std::exception& error) {
    // The failure is logged and goes no further: an exception passed on to Present would end it
    // while input is still blocked.
    LogWarning("The bingo effects did not load: {}", error.what());
  }
}

void SingleBattleView::Describe(Schema<SingleBattleView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(challengeList).Required();
  // Not required, so a layout that leaves the times out keeps the defaults from the class.
  schema.VARNEX_FIELD(animTime);
}
VARNEX_COMPONENT(SingleBattleView);

}  // namespace varnex::Main::Battle::Single
