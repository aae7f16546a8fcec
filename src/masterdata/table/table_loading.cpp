/*
 * Starts a table's load for a subscriber and turns the state the table ends in into completion or
 * an error.
 */
#include "masterdata/table/table_loading.h"

#include <stdexcept>

#include "engine/reactive/observe.h"

namespace varnex {

Observable<Unit> WhenTableLoaded(MasterTableFinder find) {
  // Defer puts off both finding the table and starting its load until someone subscribes, and
  // repeats them for a later subscription.
  return Observe::Defer([find] {
    using enum MasterTable::EMasterDataLoadState;
    const Ref<MasterTable> table = find();
    if (table->RequiredReload()) {
      table->ReloadAsync();
    } else {
      table->StartLoadAsync();
    }
    return AwaitTableLoad([table] { return table && table->IsReady(); },
                          [table] { return table && table->LoadState() != ERROR; });
  });
}

Observable<Unit> AwaitTableLoad(const std::function<bool()>& isReady,
                                const std::function<bool()>& isLoading) {
  // Both functions are captured by copy, because the references may be gone when the condition
  // runs. The wait ends on success and on failure alike, so isReady is asked again to tell them
  // apart.
  return Observe::When([=] { return isReady() || !isLoading(); }).SelectMany([isReady] {
    return isReady() ? Observe::Return()
                     : Observe::Throw(std::runtime_error("Load Master Data Error!!!"));
  });
}

}  // namespace varnex
