#pragma once

#include "engine/base/color.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace varnex {
class UiImage;
class UiText;
class UiToggle;
struct RewardLoginStraightRow;
}  // namespace varnex

namespace varnex::Main::Windows {

// Loads the tables and texts from which rewards are named and drawn.
Observable<> LoadRewardData();

// A reward's icon, its stars if it is a card, and optionally its name, description and amount.
class RewardFace final : public Component {
 public:
  static void Describe(Schema<RewardFace>& schema);

  // An unknown reward leaves it blank.
  void SetData(int rewardId);
  void Clear() { SetData(0); }
  void SetIconColor(Color color);
  void SetIconSize(Vec2 size);

 private:
  Ref<UiImage> imgReward;
  Ref<UiImage> imgRewardRarity;
  // Its parent is hidden while there is no amount.
  Ref<UiText> txtReward;
  Ref<UiText> txtRewardName;
  Ref<UiText> txtRewardInfo;
};

// The three rewards of a consecutive-login day, of which the player picks one.
class RewardChoice final : public Component {
 public:
  static constexpr int kNone = -1;

  static void Describe(Schema<RewardChoice>& schema);

  void SetData(int rewardLoginStraightId);
  int RecordId() const { return m_recordId; }
  int IndexOf(int rewardId) const;
  void Select(int index);
  int SelectedIndex() const;
  // 0 while none is selected.
  int SelectedRewardId() const;

 private:
  std::vector<Ref<UiToggle>> tglSelect;
  // Shown to players without the prime pass.
  Ref<SceneObject> imgLock;
  int m_recordId = 0;
  std::array<int, 3> m_rewardIds{};
};

}  // namespace varnex::Main::Windows
