/*
 * Draws guilds as rows, condition tags and a summary, and builds the row items for the player's
 * own guilds. GuildUtility turns the guild list into items, the list views pass each item to a
 * row's SetData, and DrawCommon paints the part both row kinds share before the row shows the root
 * for its type. DrawCommon also shows the common root and disables the top button, so a row may
 * hide the one or enable the other only after calling it. Tap handlers read the row's stored Item,
 * which changes as the row is reused.
 */
#include "outgame/home/widgets/guild_rows.h"

#include "battle/players/battle_rank_utility.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/result_exception.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/guild_icons.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using CacheData::ObservableUserData;
using structure::Guild;
using JoinType = Guild::JoinType;

// Does nothing for an unset reference, so a loop over several roots needs no check of its own.
void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The caller names Item, and Type is deduced. The given type goes to the empty rows only, while
// make() sets the type of a row that has a guild. A list of guild, guild, null gives two rows from
// make() and then one empty row.
template <class Item, class Type>
std::vector<Item> FilledRows(Type type, const auto& make) {
  std::vector<Item> rows;
  for (const Ptr<Guild>& guild : GuildUtility::FilledGuildList()) {
    if (guild) {
      rows.push_back(make(guild));
    } else {
      rows.push_back(Item{.GuildInfo = nullptr, .Type = type});
    }
  }
  return rows;
}

}  // namespace

// The switch has no default, so a number that is none of the three join types ends in the empty
// string.
std::string GuildUtility::GetJoinTypeToString(int joinType) {
  switch (static_cast<JoinType>(joinType)) {
    case JoinType::APPROVAL:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_APPROVAL"));
    case JoinType::FREE:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_FREE"));
    case JoinType::STOP:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_STOP"));
  }
  return "";
}

// Zero or less means that no rank is asked for and shares its text with JoinType::FREE. A higher
// value gives the text of that rank followed by a fixed suffix.
std::string GuildUtility::GetJoinRankToString(int joinRank) {
  if (joinRank <= 0) {
    return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_FREE"));
  }
  return AcBattleRankUtility::GetBattleRankAlphabet(static_cast<structure::BattleRank>(joinRank)) +
         AcMasterDataText::GetText(TEXT_ID_MAIN("TX_GUILD_CREATE_CONDITION_RANK"));
}

// Each row with a guild gets its own copy of onTap, and an empty row gets no callback. The lambda
// can capture by reference because FilledRows has finished with it before this returns.
std::vector<GuildItem> GuildUtility::GetGuildList(EGuildComponentType type,
                                                  std::function<void(const GuildItem&)> onTap) {
  return FilledRows<GuildItem>(EGuildComponentType::NotJoin, [&](const Ptr<Guild>& guild) {
    return GuildItem{.GuildInfo = guild, .Type = type, .OnTapCallback = onTap};
  });
}

std::vector<GuildNoButtonItem> GuildUtility::GetGuildNoButtonList(
    EGuildNoButtonComponentType type) {
  return FilledRows<GuildNoButtonItem>(
      EGuildNoButtonComponentType::NotJoin,
      [&](const Ptr<Guild>& guild) { return GuildNoButtonItem{.GuildInfo = guild, .Type = type}; });
}

// The result is read before the dialog opens and is captured by value along with the guild, so the
// callback does not depend on the caller's error object still existing.
void GuildUtility::DispErrorAndBackIfNotJoin(const Ptr<Guild>& aTargetGuild, const StreamError& e) {
  const auto* refusal = e.As<Network::WebSocket::ResultException>();
  // An error that is not a ResultException counts as SUCCESS here, which matches neither of the
  // cases below.
  const packet::Result result = refusal ? refusal->Result() : packet::Result::SUCCESS;
  OutgameDialogManager::Instance()->ShowInfomationDialog(e, [aTargetGuild, result] {
    const bool isDissolved = result == packet::Result::ERROR_GUILD_DISSOLVED;
    const bool isExpelled = result == packet::Result::ERROR_GUILD_ALREADY_FORCE_LEAVE;
    // With other errors the dialog is all that happens: the screen stays and the player's list
    // keeps the guild.
    if ((!isDissolved && !isExpelled) || !aTargetGuild) return;
    if (const auto& user = ObservableUserData::User()) {
      // Compares ids and not pointers, since the player's list may hold a different object for the
      // same guild.
      std::erase_if(user->guildList, [&](const Ptr<Guild>& guild) {
        return guild && guild->guildId == aTargetGuild->guildId;
      });
      // An expelled player is also taken out of the target guild's own member list. For a
      // dissolved guild that list is left as it is.
      if (isExpelled) {
        const auto mine = std::ranges::find_if(aTargetGuild->members, [&](const auto& member) {
          return member && member->userId == user->userId;
        });
        if (mine != aTargetGuild->members.end()) aTargetGuild->members.erase(mine);
      }
    }
    // This and the step back do not need a user: they run even if the block above was skipped.
    if (isDissolved)
      Common::MainViewArgs::Instance()->DissolvedGuildId.insert(aTargetGuild->guildId);
    Common::MainContentViewManager::Instance()->OnClickBackButton();
  });
}

// Sets the visibility of both tags on each call, so nothing remains from an earlier guild. With
// joinRank 3, APPROVAL shows a rank tag and an approval tag, FREE shows the rank tag alone, and
// STOP shows only the stop text, since a rank means nothing when nobody can join.
void GuildConditionTag::SetData(const Guild& guild) {
  m_goTag01->SetActive(true);
  m_goTag02->SetActive(false);
  if (guild.joinType == JoinType::STOP || guild.joinRank == 0) {
    m_txtTag01->SetText(GuildUtility::GetJoinTypeToString(static_cast<int>(guild.joinType)));
    return;
  }
  m_txtTag01->SetText(GuildUtility::GetJoinRankToString(guild.joinRank));
  if (guild.joinType != JoinType::APPROVAL) return;
  m_goTag02->SetActive(true);
  m_txtTag02->SetText(GuildUtility::GetJoinTypeToString(static_cast<int>(JoinType::APPROVAL)));
}

void GuildConditionTag::Describe(Schema<GuildConditionTag>& schema) {
  schema.VARNEX_FIELD(m_goTag01).Required();
  schema.VARNEX_FIELD(m_txtTag01).Required();
  schema.VARNEX_FIELD(m_goTag02).Required();
  schema.VARNEX_FIELD(m_txtTag02).Required();
}
VARNEX_COMPONENT(GuildConditionTag);

// Without a guild the texts and icon keep what they last showed. A guild without a master gets an
// empty master name.
void GuildInfo::SetData(const Ptr<Guild>& guild) {
  if (!guild) return;
  m_guildIcon->SetData(GuildIconItem(guild->iconId, false, guild->rankGrade));
  m_name->SetText(Guild_Extensions::Name(guild));
  m_masterName->SetText(guild->guildMaster ? guild->guildMaster->name : "");
  m_numMembers->SetText(std::to_string(Guild_Extensions::MemberNum(guild)));
  m_numMemberLimit->SetText(std::to_string(guild->memberCapacity));
}

void GuildInfo::Describe(Schema<GuildInfo>& schema) {
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_name).Required();
  schema.VARNEX_FIELD(m_masterName).Required();
  schema.VARNEX_FIELD(m_numMembers).Required();
  schema.VARNEX_FIELD(m_numMemberLimit).Required();
}
VARNEX_COMPONENT(GuildInfo);

// A template on the row's type, so that each row kind can list these inherited fields in its own
// schema. DrawCommon relies on all of them being wired. Both GuildRow bodies are in this source
// file, so a row kind defined elsewhere would not link against them without an explicit
// instantiation here.
template <class Item>
template <class Row>
void GuildRow<Item>::DescribeCommon(Schema<Row>& schema) {
  schema.VARNEX_FIELD(m_goCommonInfoRoot).Required();
  schema.VARNEX_FIELD(m_guildIcon).Required();
  schema.VARNEX_FIELD(m_txtGuildName).Required();
  schema.VARNEX_FIELD(m_txtMasterName).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
  schema.VARNEX_FIELD(m_btnTop).Required();
}

// A null guild leaves the old texts in place, so the caller has to hide the common root
// afterwards, as both SetData methods do.
template <class Item>
void GuildRow<Item>::DrawCommon(const Ptr<Guild>& guild) const {
  m_goCommonInfoRoot->SetActive(true);
  m_btnTop->SetInteractable(false);
  if (!guild) return;
  m_guildIcon->SetData(GuildIconItem(guild->iconId, false, guild->rankGrade));
  m_txtGuildName->SetText(Guild_Extensions::Name(guild));
  m_txtMasterName->SetText(ProfileExt::Name(guild->guildMaster));
  m_txtNumMembers->SetText(std::to_string(Guild_Extensions::MemberNum(guild)));
  m_txtNumMemberLimit->SetText(std::to_string(guild->memberCapacity));
}

// One handler serves the four buttons, because a row shows at most one of their roots. It is
// subscribed once for the row itself and not through Disposables(), which the list clears before
// each new item, and it looks up Item at the time of the tap.
void GuildComponent::OnStart() {
  for (const Ref<UiButton>& button : {m_btnLeave, m_btnDissolve, m_btnMigration, m_btnPost}) {
    button->Clicked().Subscribe(this, [this] {
      if (Item.OnTapCallback) Item.OnTapCallback(Item);
    });
  }
}

void GuildComponent::SetData(const GuildItem& item) {
  // A reused row may still show the root of its previous item, so all of them are hidden before
  // one is chosen.
  for (const auto& root :
       {m_goNotJoinRoot, m_goLeaveRoot, m_goDissolveRoot, m_goMigrationRoot, m_goPostRoot}) {
    SetActive(root, false);
  }
  DrawCommon(item.GuildInfo);
  if (!item.GuildInfo || item.Type == EGuildComponentType::NotJoin) {
    // Has to follow DrawCommon, which has just shown this root.
    m_goCommonInfoRoot->SetActive(false);
    SetActive(m_goNotJoinRoot, true);
    return;
  }
  // The action stays in sight even when it is not allowed; only its button is disabled.
  const auto offer = [](const Ref<SceneObject>& root, const Ref<UiButton>& button, bool can) {
    root->SetActive(true);
    button->SetInteractable(can);
  };
  switch (item.Type) {
    case EGuildComponentType::Leave:
      return offer(m_goLeaveRoot, m_btnLeave, Guild_Extensions::CanLeave(item.GuildInfo));
    case EGuildComponentType::Dissolve:
      return offer(m_goDissolveRoot, m_btnDissolve, Guild_Extensions::CanDissolve(item.GuildInfo));
    case EGuildComponentType::Migration:
      return offer(m_goMigrationRoot, m_btnMigration,
                   Guild_Extensions::CanMigration(item.GuildInfo));
    case EGuildComponentType::Post:
      return offer(m_goPostRoot, m_btnPost, Guild_Extensions::CanPost(item.GuildInfo));
    // Handled by the early return above; listed so that the switch names each type.
    case EGuildComponentType::NotJoin: return;
  }
}

void GuildComponent::Describe(Schema<GuildComponent>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_goNotJoinRoot).Required();
  schema.VARNEX_FIELD(m_goLeaveRoot).Required();
  schema.VARNEX_FIELD(m_btnLeave).Required();
  schema.VARNEX_FIELD(m_goDissolveRoot).Required();
  schema.VARNEX_FIELD(m_btnDissolve).Required();
  schema.VARNEX_FIELD(m_goMigrationRoot).Required();
  schema.VARNEX_FIELD(m_btnMigration).Required();
  schema.VARNEX_FIELD(m_goPostRoot).Required();
  schema.VARNEX_FIELD(m_btnPost).Required();
}
VARNEX_COMPONENT(GuildComponent);
VARNEX_COMPONENT(GuildList);

// The button is subscribed once and opens the guild that the row holds when tapped. An empty row
// has nothing to open.
void GuildNoButtonComponent::OnStart() {
  m_btnTop->Clicked().Subscribe(this, [this] {
    if (Item.GuildInfo) {
      Common::OpenScreen(Common::GuildTop{.guild = Item.GuildInfo});
    }
  });
}

void GuildNoButtonComponent::SetData(const GuildNoButtonItem& item) {
  for (const auto& root : {m_goMyGuildRoot, m_goNotJoinRoot, m_goSearchRoot})
    SetActive(root, false);
  DrawCommon(item.GuildInfo);
  if (!item.GuildInfo || item.Type == EGuildNoButtonComponentType::NotJoin) {
    m_goCommonInfoRoot->SetActive(false);
    m_goNotJoinRoot->SetActive(true);
    return;
  }
  const Guild& guild = *item.GuildInfo;
  // Undoes what DrawCommon did to the button. Moved above that call, it would leave each row
  // disabled; empty rows return earlier and stay so.
  m_btnTop->SetInteractable(true);
  if (item.Type == EGuildNoButtonComponentType::MyGuild) {
    m_goMyGuildRoot->SetActive(true);
    // Shown to the guild's master only, and only while isQueueRequest is set.
    m_imgEntry->SetActive(Guild_Extensions::IsGuildMaster(item.GuildInfo) && guild.isQueueRequest);
    m_goTagMain->SetActive(guild.isMainGuild);
    m_goTagEntry->SetActive(guild.joinStatus == Guild::JoinStatus::JOIN_REQUEST);
    return;
  }
  // Only Search is left at this point, and it shows the join condition in place of the player's
  // own tags.
  m_goSearchRoot->SetActive(true);
  m_conditionTag->SetData(guild);
}

void GuildNoButtonComponent::Describe(Schema<GuildNoButtonComponent>& schema) {
  DescribeCommon(schema);
  schema.VARNEX_FIELD(m_goMyGuildRoot).Required();
  schema.VARNEX_FIELD(m_imgEntry).Required();
  schema.VARNEX_FIELD(m_goTagMain).Required();
  schema.VARNEX_FIELD(m_goTagEntry).Required();
  schema.VARNEX_FIELD(m_goNotJoinRoot).Required();
  schema.VARNEX_FIELD(m_goSearchRoot).Required();
  schema.VARNEX_FIELD(m_conditionTag).Required();
}
VARNEX_COMPONENT(GuildNoButtonComponent);
VARNEX_COMPONENT(GuildNoButtonList);

}  // namespace varnex::Main::Community::UserGuild
