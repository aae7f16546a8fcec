#pragma once

#include <string>
#include <utility>

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main {
namespace Community::UserGuild {
class GuildIconList;
}  // namespace Community::UserGuild
namespace Util {
class CorrectedInputField;
}  // namespace Util
}  // namespace varnex::Main

namespace varnex::Main::Windows {

using GuildAndComment = std::pair<Ptr<structure::Guild>, std::string>;

// Edits and saves the player's one-line comment in a guild; answers with the saved comment.
class GuildCommentInput final : public BaseWindowCallback<GuildAndComment, std::string> {
 public:
  static void Describe(Schema<GuildCommentInput>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const GuildAndComment& shown) override;
  bool _checkInputTxt();
  void Submit();

  Ref<Util::CorrectedInputField> m_inputComment;
  Ref<UiText> m_txtInputLimit;
  // The longest a comment may be, beside its length.
  Ref<UiText> m_txtLimit;
  Ref<UiButton> m_btnSubmit;
  Ptr<structure::Guild> m_guild;
  std::string m_prevComment;
  int m_commentLimit = 0;
};

// A guild's whole description.
class GuildDescriptionAll final : public BaseWindow<std::string> {
 public:
  static void Describe(Schema<GuildDescriptionAll>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const std::string& description) override;

  Ref<UiText> m_txtDescription;
  Ref<UiButton> m_btnClose;
};

// Picks a guild icon among those on offer; answers with its id.
class GuildSelectIcon final : public BaseWindowCallback<int, int> {
 public:
  static void Describe(Schema<GuildSelectIcon>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const int& iconId) override;
  void _onTapIconCallback(int iconId);

  Ref<UiButton> m_btnOk;
  Ref<Community::UserGuild::GuildIconList> m_guildIconList;
  int m_selectIconId = 0;
};

}  // namespace varnex::Main::Windows
