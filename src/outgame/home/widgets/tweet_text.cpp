/*
 * Makes the names and messages of timeline posts, guild posts and their replies ready to show:
 * each overload passes its record to one of two templates, which hand the field to the one filter
 * that all of them share.
 */
#include "outgame/home/widgets/tweet_text.h"

#include "app/ui/input_field_helpers.h"
#include "masterdata/text/ngword_table.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/timeline.h"

namespace varnex {

// Taken by value, so that the word check can change this copy while the record keeps the text as
// it came.
std::string ShownTweetText(std::string text) {
  // Until the word table is loaded this step is skipped, and the second filter alone is applied.
  if (AcMasterDataNgword::IsLoaded()) AcMasterDataNgword::CheckWord(text, false);
  return InputFieldExt::WithoutInvalid(text, true);
}

namespace {

template <class Record>
std::string NameOf(const Ptr<Record>& record) {
  // A null record gives an empty string.
  return record ? ShownTweetText(record->name) : "";
}

template <class Record>
std::string MessageOf(const Ptr<Record>& record) {
  return record ? ShownTweetText(record->message) : "";
}

}  // namespace

namespace TweetInfo_Extensions {
std::string Name(const Ptr<structure::TweetInfo>& tweet) { return NameOf(tweet); }
std::string Message(const Ptr<structure::TweetInfo>& tweet) { return MessageOf(tweet); }
std::string Name(const Ptr<structure::TweetInfo::Reply>& reply) { return NameOf(reply); }
std::string Message(const Ptr<structure::TweetInfo::Reply>& reply) { return MessageOf(reply); }
}  // namespace TweetInfo_Extensions

namespace GuildTweetInfo_Extensions {
std::string Name(const Ptr<structure::GuildTweetInfo>& tweet) { return NameOf(tweet); }
std::string Message(const Ptr<structure::GuildTweetInfo>& tweet) { return MessageOf(tweet); }
std::string Name(const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply) {
  return NameOf(reply);
}
std::string Message(const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply) {
  return MessageOf(reply);
}
}  // namespace GuildTweetInfo_Extensions

}  // namespace varnex
