#include "data/user_ex.h"

#include "masterdata/text/ngword_table.h"
#include "protocol/structure/user.h"

namespace varnex::UserEx {

std::string Name(const Ptr<structure::User>& user) {
  if (!user) return {};
  std::string name = user->name;
  AcMasterDataNgword::CheckWord(name, false);
  return name;
}

}  // namespace varnex::UserEx
