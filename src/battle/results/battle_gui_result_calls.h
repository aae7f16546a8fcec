#pragma once

#include "assets/ui/ui_image.h"
#include "battle/results/result_widgets.h"
#include "core/lc_behaviour.h"

// The contents of the calls that follow a battle's end. Each fills itself in once, as it starts.
namespace varnex {

class CountTween;
class UiText;

// Win, lose or draw, with the land score and the most valuable player.
class AcBattleGuiResultWinLose final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiResultWinLose>& schema);

 private:
  enum EWinLoseDrawIndex { kWin, kLose, kDraw };

  void _onAwake() override;
  void _onStart() override;
  void ShowMvp(const Ptr<AcBattlePlayer>& player) const;

  Ref<UiText> m_txtMvpUserName;
  Ref<UiText> m_txtMvpHeroName;
  ResultWidgets::Objects m_goMvpRootList;
  Ref<UiImage> m_imgScoreBlue;
  Ref<UiImage> m_imgScoreRed;
  ResultWidgets::ObjectPair m_goGroupSideList;
  ResultWidgets::Objects m_goWinLoseDrawList;
  Ref<SceneObject> m_goFinishRoot;
  ResultWidgets::ObjectPair m_goScoreRoot;
  // What the call shows, held back until the counts' pictures are in.
  Ref<SceneObject> m_goPlate;
};

// The data card that the battle earned.
class AcBattleGuiResultTimeReward final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiResultTimeReward>& schema);

 private:
  void _onStart() override;

  // One for each type of reward.
  ResultWidgets::Objects m_goEffectList;
  AcUiImage m_imgIcon;
  Ref<UiImage> m_imgColorAdd;
  Ref<UiText> m_txtInfo;
};

// The data card that it did not earn.
class AcBattleGuiResultBattleLoseReward final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiResultBattleLoseReward>& schema);

 private:
  void _onStart() override;

  Ref<UiImage> m_image;
};

// Counts up the card energy that it earned.
class AcBattleGuiResultCardEnergyReward final : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiResultCardEnergyReward>& schema);

 private:
  void _onStart() override;

  Ref<CountTween> m_tweenTextGainEnergy;
  Ref<UiText> m_txtInfo;
};

// Whether a single battle's challenge was cleared.
class AcBattleGuiResultChallenge : public LcBehaviour {
 public:
  static void Describe(Schema<AcBattleGuiResultChallenge>& schema);
  static bool IsCleared();

 protected:
  void _onStart() override;

 private:
  Ref<SceneObject> m_goSuccess;
  Ref<SceneObject> m_goFail;
  Ref<UiText> m_txtChallenge;
};

}  // namespace varnex
