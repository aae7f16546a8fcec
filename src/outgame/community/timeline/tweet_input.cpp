/*
 * Runs the window that writes a post or a reply and sends it to the general or the guild timeline.
 * The caller's PrentTweetId, InitialText and GuildId are the input: the open event hands the first
 * two to Prepare, and Send reads the id again. A tap on the button loads the NG-word table, then
 * Send checks the text and picks the request by the timeline type. The answer goes to the matching
 * panel before the window closes. Tag copies live in m_Tag.m_Items, where BuildTags, ShowTags and
 * Send share their Enable flags.
 */
#include "outgame/community/timeline/tweet_input.h"

#include "data/observable_master_data.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/timeline.h"

namespace varnex::Main::Windows {

using Network::WebSocket::ObservableSocket;
using Sns::Follow::ETimeLineType;

void TweetInput::Tag::Describe(Schema<Tag>& schema) {
  schema.VARNEX_FIELD(m_Parent).Required();
  schema.VARNEX_FIELD(m_DefaultItem).Required();
}

// The trim serves the test alone and leaves the caller's text as it was: "   " fails, while " hi "
// passes.
bool TweetInput::Validate(const std::string& text) { return !Trim(text).empty(); }

// Length comes first and has its own dialog; a blank text fails silently, and Send then just puts
// the focus back in the field.
bool TweetInput::Validate() {
  if (!inputTweet->IsLessThanLimit()) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_ERROR_TEXT_LENGTH_EXCEED")), [] {});
    return false;
  }
  return Validate(inputTweet->Text());
}

void TweetInput::OnWindowStart() {
  // The default item is a template that BuildTags copies, so it must not show itself.
  m_Tag.m_DefaultItem->SetActive(false);
  btnTweet->SetInteractable(false);
  inputTweet->KeepWholeText();
  // Typing tests for blank text alone. An overlong text leaves the button enabled and is turned
  // down in Send, where the player gets a reason.
  inputTweet->InputField()->ValueChanged().Subscribe(
      this, [this](const std::string& text) { btnTweet->SetInteractable(Validate(text)); });
  OnClick(btnTweet.Get(), [this] {
    CacheData::ObservableMasterData::Load<AcMasterDataNgword>().CatchIgnore().Subscribe(
        this, [this] { Send(); });
  });
  OnOpen.Subscribe(this, [this] { Prepare(); });
  // Without this reset, the next opening could still be taken for a reply to the old post or start
  // with the old text.
  OnClose.Subscribe(this, [this] {
    PrentTweetId = 0;
    InitialText.clear();
  });
}

void TweetInput::Prepare() {
  inputTweet->InputField()->SetText(InitialText);
  // Set directly, so the button is right at opening even if setting the text raises no change
  // event.
  btnTweet->SetInteractable(Validate(InitialText));
  txtTag->SetText("");
  // Replies skip BuildTags, so copies from an earlier opening can still be in the list; their
  // choice is dropped here.
  for (const auto& tag : m_Tag.m_Items) tag->Enable = false;
  inputTweet->LengthLimit = ToInt(TunableOf({"TIMELINE_TEXT_LIMIT", 1}));
  // A reply carries no tags, so it hides the tag row and leaves before the tags are built.
  if (PrentTweetId != 0) {
    txtTweetBtn->SetText(AcTextSetter::GetComment());
    if (txtTitle)
      txtTitle->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_INPUT_TITLE_REPLY")));
    m_Tag.m_Parent->SetActive(false);
    return;
  }
  txtTweetBtn->SetText(AcTextSetter::GetTweet());
  if (txtTitle) txtTitle->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_INPUT_TITLE")));
  BuildTags();
  // The row also stays hidden for a guild, whose request has no tag field, and when no tag can be
  // selected.
  m_Tag.m_Parent->SetActive(item != ETimeLineType::Guild && !m_Tag.m_Items.empty());
}

// Destroys the old copies before making new ones, so opening the window twice doesn't double the
// tags.
void TweetInput::BuildTags() {
  for (const auto& tag : m_Tag.m_Items) {
    if (tag) Destroy(tag->m_Root.Get());
  }
  m_Tag.m_Items.clear();
  for (const auto& record : AcMasterDataExItemTweetTag::GetSelectableRecords()) {
    SceneObject& copy = Instantiate(*m_Tag.m_DefaultItem, m_Tag.m_Parent.Get());
    // The template was switched off in OnWindowStart, so the copy has to be switched on.
    copy.SetActive(true);
    auto* tag = copy.GetComponent<Sns::Follow::SNSTweetTagComponent>();
    tag->Data = record;
    tag->m_Text->SetText(record->ViewText());
    tag->m_ImageColor->SetActive(false);
    tag->m_Button->Clicked().Subscribe(tag, [this, tag = Ref(tag)] {
      // Each tap flips this tag alone, so several can be chosen at once.
      tag->Enable = !tag->Enable;
      tag->m_ImageColor->SetActive(tag->Enable);
      ShowTags();
    });
    m_Tag.m_Items.emplace_back(tag);
  }
}

// Joins the chosen tags in list order, not in the order of tapping: with the first and third on,
// the line reads "first third". With none on, it is cleared.
void TweetInput::ShowTags() {
  std::string text;
  for (const auto& tag : m_Tag.m_Items) {
    if (!tag || !tag->Enable) continue;
    if (!text.empty()) text += " ";
    text += tag->m_Text->Text();
  }
  txtTag->SetText(text);
}

// Searches inactive objects too, so a hidden panel still gets the new post. The result can be
// null, which Send checks.
Sns::Follow::FollowPanel* TweetInput::FollowPanel() {
  return FindComponent<Sns::Follow::FollowPanel>(Inactive::Include);
}

Sns::Follow::GuildTimeLinePanel* TweetInput::GuildTimeLinePanel() {
  return FindComponent<Sns::Follow::GuildTimeLinePanel>(Inactive::Include);
}

void TweetInput::Send() {
  if (!Validate()) {
    inputTweet->InputField()->Focus();
    return;
  }
  if (!MainUtility::CheckInputField(*inputTweet->InputField())) {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_INFO")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TWEET_INPUT_MSG_01")));
    return;
  }
  // Copied because the answer arrives later, when closing may already have set PrentTweetId to 0.
  const int64_t parent = PrentTweetId;
  const std::string text = inputTweet->Text();
  if (item == ETimeLineType::General) {
    message::ReqTweet request{.message = text, .tweetId = parent};
    if (parent == 0) {
      for (const auto& tag : m_Tag.m_Items) {
        if (tag && tag->Enable) request.hashTag.push_back(tag->Data->id);
      }
      // A new post without a chosen tag sends a list holding the single id 0; a reply sends the
      // list empty.
      if (request.hashTag.empty()) request.hashTag.push_back(0);
    }
    ObservableSocket::Request(request).Subscribe(
        this,
        [this, parent](const Ptr<message::ResTweet>& answer) {
          // With no panel or no tweet in the answer, the list isn't updated, but the window closes
          // all the same.
          if (auto* panel = FollowPanel(); panel && answer->tweetInfo) {
            panel->AddNewTweet(*answer->tweetInfo, parent != 0);
          }
          PrentTweetId = 0;
          Close();
        },
        [this](const StreamError& error) {
          Close();
          ShowErrorDialog(error);
        });
    return;
  }
  ObservableSocket::Request(
      message::ReqGuildTweet{.message = text, .tweetId = parent, .guildId = GuildId})
      .Subscribe(
          this,
          [this, parent](const Ptr<message::ResGuildTweet>& answer) {
            if (auto* panel = GuildTimeLinePanel(); panel && answer->tweetInfo) {
              panel->AddNewTweet(*answer->tweetInfo, parent != 0);
            }
            PrentTweetId = 0;
            Close();
          },
          [this](const StreamError& error) {
            // Null for errors of another kind, such as a lost connection, and these then count as
            // not being the reply refusal.
            const auto* refusal = error.As<Network::WebSocket::ResultException>();
            const bool cannotReply =
                refusal && refusal->Result() == packet::Result::ERROR_TIMELINE_CANT_REPLY_ANYMORE;
            Close();
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                error, [self = Ref(this), cannotReply] {
                  // The dialog can outlive the window, so the reference is tested first. The
                  // refusal of further replies ends without a result; other errors answer false.
                  if (self && !cannotReply) self->DoSubmitDelegate(false);
                });
          });
}

void TweetInput::Describe(Schema<TweetInput>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnTweet).Required();
  schema.VARNEX_FIELD(txtTweetBtn).Required();
  schema.VARNEX_FIELD(txtTitle);
  schema.VARNEX_FIELD(inputTweet).Required();
  schema.VARNEX_FIELD(txtTag).Required();
  schema.VARNEX_FIELD(m_Tag);
  schema.VARNEX_FIELD(InitialText);
}
VARNEX_COMPONENT(TweetInput);

}  // namespace varnex::Main::Windows
