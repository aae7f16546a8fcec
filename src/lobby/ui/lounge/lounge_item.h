#pragma once

#include <string>

#include "protocol/common/chat_room.h"

namespace varnex {
class Texture;
template <class T>
class Schema;
}  // namespace varnex

namespace varnex::Main::Sns::Lounge {

// One row of the lounge list: a lounge, or one of the rows around them.
class LoungeItem {
 public:
  enum class Type { PublicTitle = 5, Public = 10, CustomTitle = 15, Custom = 20, CustomEmpty = 30 };

  static constexpr int64_t kPublicTitleId = -1;
  static constexpr int64_t kPublicId = 0;
  static constexpr int64_t kCustomTitleId = -3;
  static constexpr int64_t kCustomEmptyId = -4;

  LoungeItem() = default;
  // One of the rows that stand for no lounge.
  explicit LoungeItem(Type rowType);
  // A lounge's row: only Custom and Public take one.
  LoungeItem(const common::ChatRoomInfo& info, Type rowType);
  virtual ~LoungeItem() = default;

  // The height that the list measured for the row.
  virtual float Height() const { return m_height; }
  virtual void SetHeight(float height) { m_height = height; }

  int64_t roomId = 0;
  common::ChatType roomType = common::ChatType::CHAT_TYPE_PRIVATE;
  int attrId = 0;
  bool passwordFlg = false;
  int bgId = 0;
  int joinMax = 0;
  int joinCount = 0;
  std::string roomName;
  bool invitedFlg = false;
  bool joinedFlg = false;
  // Server seconds until which the player may come back without the password; 0 for none.
  int returnJoinLimitDate = 0;
  int hostUserId = 0;
  std::string hostUserName;
  int serverId = 0;
  Type type = Type::CustomEmpty;

 private:
  float m_height = 0;
};

// The title and note of a section of the list, for one row type. The ids name main texts.
struct LoungeHeader {
  static void Describe(Schema<LoungeHeader>& schema);

  std::string Title() const;
  std::string Info() const;

  int type = 0;
  std::string titleId;
  std::string infoId;
  Ptr<Texture> icon;
};

}  // namespace varnex::Main::Sns::Lounge
