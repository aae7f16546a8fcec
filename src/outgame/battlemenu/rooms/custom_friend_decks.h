#pragma once

#include "outgame/home/widgets/list_panels.h"
#include "protocol/fwd.h"

namespace varnex {
class Tween;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Battle::Custom {

// A seat of one team of a custom room.
struct FriendDeckListItem {
  Ptr<structure::FriendDeckInfo> frendDeck;
  bool waiting = true;
  bool isSelect = false;
  bool isChange = false;
  bool isImage = false;
  bool isHideInfo = false;
  bool isWarning207 = false;
  bool isWarning208 = false;
};

class FriendDeckListComponent final
    : public Main::Common::FixedListPanelComponent<FriendDeckListItem> {
 public:
  static void Describe(Schema<FriendDeckListComponent>& schema);
  void SetData(const FriendDeckListItem& item) override;

 private:
  static void ShowWarning(Tween& warning, bool isOn);

  Ref<UiText> txtUserName;
  Ref<UiText> txtUserLevel;
  Ref<UiImage> imgUserRank;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgHeroType;
  Ref<SceneObject> imgWaiting;
  // Its parent holds what is shown of a member.
  Ref<SceneObject> imgSelect;
  Ref<SceneObject> imgChange;
  Ref<SceneObject> imgImage;
  Ref<SceneObject> imgQuestion;
  Ref<Tween> imgWarning207;
  Ref<Tween> imgWarning208;
};

// The seats of one team; the room clears them and fills them again at each of its pushes.
class FriendDeckListPanel final
    : public Main::Common::FixedListPanel<FriendDeckListComponent, FriendDeckListItem> {
 public:
  // Free seats, no more than a team holds.
  void InitData(int count);
  void SetData(std::vector<FriendDeckListItem> items);
  // Seats the member in the first free seat; nothing when none is free.
  void SetFriendDeck(const Ptr<structure::User>& user, const Ptr<structure::HeroInfo>& hero,
                     const Ptr<structure::BattleDeckInfo>& deck, bool reqChanging, bool resChanging,
                     bool hide, bool isWarning207, bool isWarning208);
};

}  // namespace varnex::Main::Battle::Custom
