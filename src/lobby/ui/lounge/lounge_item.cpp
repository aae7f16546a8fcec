/*
 * Builds the rows of the lounge list and looks up the texts of its section headers. A row that
 * stands for no lounge gets a fixed id from its type through IdOf, while a lounge's row copies the
 * server's info. Both constructors throw std::invalid_argument for a type they cannot serve.
 */
#include "lobby/ui/lounge/lounge_item.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "masterdata/text/text_table.h"

namespace varnex::Main::Sns::Lounge {
namespace {

int64_t IdOf(LoungeItem::Type type) {
  switch (type) {
    case LoungeItem::Type::PublicTitle: return LoungeItem::kPublicTitleId;
    case LoungeItem::Type::Public: return LoungeItem::kPublicId;
    case LoungeItem::Type::CustomTitle: return LoungeItem::kCustomTitleId;
    case LoungeItem::Type::CustomEmpty: return LoungeItem::kCustomEmptyId;
    // A custom lounge has no fixed id, so it leaves the switch for the throw below, as would a
    // value outside the enum.
    case LoungeItem::Type::Custom: break;
  }
  throw std::invalid_argument("a lounge's row needs its lounge");
}

// The key names a member of the main texts; an empty key or a missing text gives nothing.
std::string MainText(const std::string& key) {
  if (key.empty()) return {};
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::MAIN, TextHash(key));
}

}  // namespace

LoungeItem::LoungeItem(Type rowType) : roomId(IdOf(rowType)), type(rowType) {}

LoungeItem::LoungeItem(const common::ChatRoomInfo& info, Type rowType)
    : roomId(info.roomId),
      roomType(info.roomType),
      attrId(info.attrId),
      passwordFlg(info.passwordFlg),
      bgId(info.bgId),
      joinMax(info.joinMax),
      joinCount(info.joinCount),
      roomName(info.roomName),
      invitedFlg(info.invitedFlg),
      joinedFlg(info.joinedFlg),
      returnJoinLimitDate(info.returnJoinLimitDate),
      hostUserId(info.hostUserId),
      hostUserName(info.hostUserName),
      serverId(info.serverInfo ? info.serverInfo->serverId : 0),
      type(rowType) {
  // The public row keeps the info's other fields but trades the room id for the fixed one. For a
  // title or the empty note the constructor throws, so no such row ever carries a lounge's data.
  if (rowType == Type::Public) {
    roomId = kPublicId;
  } else if (rowType != Type::Custom) {
    throw std::invalid_argument("only a lounge's or the public row takes a lounge");
  }
}

void LoungeHeader::Describe(Schema<LoungeHeader>& schema) {
  schema.VARNEX_FIELD(type);
  schema.VARNEX_FIELD(titleId);
  schema.VARNEX_FIELD(infoId);
  schema.VARNEX_FIELD(icon);
}

std::string LoungeHeader::Title() const { return MainText(titleId); }

std::string LoungeHeader::Info() const { return MainText(infoId); }

}  // namespace varnex::Main::Sns::Lounge
