#pragma once

#include <string>
#include <vector>

#include "outgame/community/timeline/timeline_rows.h"
#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Sns::Follow {
class FollowPanel;
class GuildTimeLinePanel;
}  // namespace Sns::Follow
namespace Util {
class CorrectedInputField;
}  // namespace Util
}  // namespace varnex::Main

namespace varnex::Main::Windows {

// Writes a post or a reply, to the follow timeline or to a guild's. It answers false only after a
// guild post failed.
class TweetInput final : public BaseWindowCallback<Sns::Follow::ETimeLineType, bool> {
 public:
  struct Tag {
    static void Describe(Schema<Tag>& schema);

    Ref<SceneObject> m_Parent;
    Ref<SceneObject> m_DefaultItem;
    std::vector<Ref<Sns::Follow::SNSTweetTagComponent>> m_Items;
  };

  static void Describe(Schema<TweetInput>& schema);

  bool Validate();
  static bool Validate(const std::string& text);

  // The post replied to; 0 for a new post.
  int64_t PrentTweetId = 0;
  std::string InitialText;
  int GuildId = 0;

 private:
  void OnWindowStart() override;
  void Prepare();
  void BuildTags();
  void Send();
  void ShowTags();
  Sns::Follow::FollowPanel* FollowPanel();
  Sns::Follow::GuildTimeLinePanel* GuildTimeLinePanel();

  Ref<UiButton> btnTweet;
  Ref<UiText> txtTweetBtn;
  // The window's title, which says whether it writes a post or a comment.
  Ref<UiText> txtTitle;
  Ref<Util::CorrectedInputField> inputTweet;
  Ref<UiText> txtTag;
  Tag m_Tag;
};

}  // namespace varnex::Main::Windows
