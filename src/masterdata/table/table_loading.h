#pragma once

#include <functional>

#include "engine/reactive/unit.h"
#include "masterdata/table/master_table.h"

namespace varnex {

using MasterTableFinder = Ref<MasterTable> (*)();

// Loads the table, or reloads it when the content was published anew, and finishes once it is
// ready; fails when the load does. `find` names the table when a subscriber comes.
Observable<Unit> WhenTableLoaded(MasterTableFinder find);

// Waits while `isLoading`, and then fails unless `isReady`.
Observable<Unit> AwaitTableLoad(const std::function<bool()>& isReady,
                                const std::function<bool()>& isLoading);

}  // namespace varnex
