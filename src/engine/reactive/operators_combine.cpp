/*
 * Joins several streams into one sink, with bookkeeping that is shared by the handlers of one
 * subscription. Flattening and merging count open streams and complete the sink when the count
 * reaches zero. The row-building operators keep boxed copies per source index and emit them as one
 * row. Because a source may emit or complete while it is still being connected, the order in which
 * streams are counted in and fed matters throughout.
 */
#include <algorithm>
#include <deque>

#include "engine/reactive/operators.h"

namespace varnex::rx {
namespace {

using Row = std::vector<Box>;

// Completes a sink once all the streams that were counted in have completed.
class Countdown {
 public:
  explicit Countdown(SinkPtr out) : m_out(std::move(out)) {}

  // Call this before the stream it counts is fed, as passing the result to Feed does; a stream
  // that ends at once would otherwise be missed. The returned action must run once per stream.
  Action CountIn() const {
    ++*m_open;
    return [open = m_open, out = m_out] {
      if (--*open == 0) out->Complete();
    };
  }

 private:
  SinkPtr m_out;
  // Shared, so copies of a Countdown captured by different handlers lower the same number.
  std::shared_ptr<int> m_open = std::make_shared<int>(0);
};

// Values that one source has delivered ahead of the others, oldest first.
struct ZipLane {
  std::deque<Box> waiting;
  bool completed = false;
};

// Called after each queued value, so one row at most can be ready: before that value at least one
// lane was empty, and sending a row empties it again.
void EmitZipped(std::vector<ZipLane>& lanes, Sink& out) {
  if (std::ranges::none_of(lanes, [](const ZipLane& lane) { return lane.waiting.empty(); })) {
    Row row;
    for (ZipLane& lane : lanes) {
      row.push_back(std::move(lane.waiting.front()));
      lane.waiting.pop_front();
    }
    out.Next(&row);
  }
}

// A lane that has run dry ends the zip only after the others have delivered or completed, so that
// work already under way is not cancelled.
void CompleteZipIfSpent(const std::vector<ZipLane>& lanes, Sink& out) {
  // Suppose lane A has completed and is empty while B is open and empty: A is spent but B is not
  // heard, so the zip waits. B's next value stays unmatched in its queue, B now counts as heard,
  // and the zip completes.
  const auto spent = [](const ZipLane& lane) { return lane.completed && lane.waiting.empty(); };
  const auto heard = [](const ZipLane& lane) { return lane.completed || !lane.waiting.empty(); };
  if (std::ranges::any_of(lanes, spent) && std::ranges::all_of(lanes, heard)) out.Complete();
}

}  // namespace

Stream SelectMany(const Stream& source, Copier copier, Selector select) {
  return {copier, [source, select = std::move(select)](const SinkPtr& out) {
            const Countdown open(out);
            const auto start = [=](Value value) {
              select(value).Feed(out, {.completed = open.CountIn()});
            };
            // The source holds a place of its own, so the sink stays open between inner streams.
            // With two inner streams running the count is 3, and all three must complete.
            source.Feed(out, {.next = start, .completed = open.CountIn()});
          }};
}

Stream SelectLatest(const Stream& source, Copier copier, Selector select) {
  return Defer(copier, [source, copier, select = std::move(select)] {
    // Made inside Defer, so that one subscriber's switch does not end another's inner stream.
    const auto running = std::make_shared<std::weak_ptr<Sink>>();
    return SelectMany(source, copier, [=](Value value) {
      const Stream next = select(value);
      return Stream(copier, [=](const SinkPtr& inner) {
        // Completing the previous inner stream also counts it out of SelectMany's countdown;
        // otherwise the result could not complete. It ends before the new one connects, so the two
        // do not overlap.
        if (const SinkPtr previous = std::exchange(*running, inner).lock()) previous->Complete();
        next.Connect(inner);
      });
    });
  });
}

Stream Merge(Copier copier, std::vector<Stream> sources) {
  return {copier, [sources = std::move(sources)](const SinkPtr& out) {
            const Countdown open(out);
            // This extra place keeps sources that complete during the loop from closing the sink
            // before later ones have started. With two such sources the count goes 1, 2, 1, 2, 1,
            // and the final call brings it to 0. An empty list completes the same way.
            const Action allStarted = open.CountIn();
            for (const Stream& source : sources) source.Feed(out, {.completed = open.CountIn()});
            allStarted();
          }};
}

Stream Race(Copier copier, std::vector<Stream> sources) {
  struct Field {
    std::vector<Subscription> runners;
    std::optional<size_t> winner;
  };
  return {copier, [sources = std::move(sources)](const SinkPtr& out) {
            const auto field = std::make_shared<Field>();
            // A source that emits while being connected wins on the spot, and the remaining ones
            // are not started.
            for (size_t i = 0; i < sources.size() && !field->winner; ++i) {
              const auto lead = [=](Value value) {
                field->winner = i;
                for (size_t other = 0; other < field->runners.size(); ++other) {
                  if (other != i) field->runners[other].Dispose();
                }
                out->Next(value);
              };
              Subscription runner(sources[i].Feed(out, {.next = lead}));
              // Kept while the race is open or if this runner has won. Until then each runner is
              // added in turn, so its position in the list equals its source's index.
              if (field->winner.value_or(i) == i) field->runners.push_back(std::move(runner));
            }
          }};
}

Stream Zip(std::vector<Stream> sources) {
  // With no sources there would be no handler to end the sink, so this case is answered
  // separately.
  if (sources.empty()) return {};
  return {CopyOf<Row>, [sources = std::move(sources)](const SinkPtr& out) {
            const auto lanes = std::make_shared<std::vector<ZipLane>>(sources.size());
            for (size_t i = 0; i < sources.size(); ++i) {
              const auto queue = [lanes, out, i, source = sources[i]](Value value) {
                (*lanes)[i].waiting.push_back(source.Copy(value));
                EmitZipped(*lanes, *out);
                CompleteZipIfSpent(*lanes, *out);
              };
              const auto close = [lanes, out, i] {
                (*lanes)[i].completed = true;
                // A lane that closes with values still waiting does not end the zip, since the
                // others can still match them.
                CompleteZipIfSpent(*lanes, *out);
              };
              sources[i].Feed(out, {.next = queue, .completed = close});
            }
          }};
}

Stream CombineLatest(std::vector<Stream> sources) {
  return Defer(CopyOf<Row>, [sources = std::move(sources)] {
    const auto latest = std::make_shared<Row>(sources.size());
    std::vector<Stream> rows;
    for (size_t i = 0; i < sources.size(); ++i) {
      const auto update = [latest, i, source = sources[i]](Value value, Sink& out) {
        (*latest)[i] = source.Copy(value);
        const Row row = *latest;
        // A null box marks a source that has not emitted yet. If A sends 1 and 2 before B sends 5,
        // the first row is 2, 5.
        if (std::ranges::count(row, nullptr) == 0) out.Next(&row);
      };
      rows.push_back(Transform(sources[i], CopyOf<Row>, update));
    }
    return Merge(CopyOf<Row>, std::move(rows));
  });
}

Stream WhenAll(const std::vector<Stream>& sources) {
  return {CopyOf<Row>, [sources](const SinkPtr& out) {
            const auto last = std::make_shared<Row>(sources.size());
            std::vector<Stream> noted;
            for (size_t i = 0; i < sources.size(); ++i) {
              const auto note = [last, i, source = sources[i]](Value value, Sink&) {
                (*last)[i] = source.Copy(value);
              };
              // The noted streams emit nothing and are merged only for their completion, so they
              // need no copier.
              noted.push_back(Transform(sources[i], nullptr, note));
            }
            // The entry of a source that completed without a value stays null. An empty list
            // finishes at once with an empty row.
            Merge(nullptr, noted).Feed(out, {.completed = [=] { out->Finish(last.get()); }});
          }};
}

Stream TakeUntil(const Stream& source, const Stream& stop) {
  return {source.GetCopier(), [source, stop](const SinkPtr& out) {
            // The stop stream is fed first, so one that emits at once ends the sink before the
            // source connects. Its empty completion handler keeps a stop stream that merely
            // completes from ending the result.
            stop.Feed(out, {.next = [out](Value) { out->Complete(); }, .completed = [] {}});
            source.Connect(out);
          }};
}

Stream SkipUntil(const Stream& source, const Stream& start) {
  return {source.GetCopier(), [source, start](const SinkPtr& out) {
            const auto open = std::make_shared<bool>(false);
            // Take completes right after the first value, and without the empty handler that
            // completion would end the result.
            Take(start, 1).Feed(out, {.next = [open](Value) { *open = true; }, .completed = [] {}});
            Where(source, [open](Value) { return *open; }).Connect(out);
          }};
}

}  // namespace varnex::rx
