#pragma once

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "protocol/fwd.h"

// The guild loaders of the user data store, for a page that keeps itself current while it is in
// sight: they store what they read as the ordinary loaders do, and fail without telling the
// player, who asked for nothing.
namespace varnex::Main::CacheData {

Observable<> RereadGuildList();
// Gives the record that now holds the details.
Observable<Ptr<structure::Guild>> RereadGuildInfo(const Ptr<structure::Guild>& target);

}  // namespace varnex::Main::CacheData
