#pragma once

// What the fuzz targets of the stand-in's own judges do with an input: each takes the input as
// what the judge is handed, checks what the judge promises of its answer, and aborts where it
// breaks a promise. Each function is also the name of a target and of its corpus folder. An input
// is a run of parts, each after two bytes of its length (big end first).

#include <span>

#include "engine/base/bytes.h"

namespace varnex::fuzz {

// A report settled by the relay's end of a battle, as the battle report's command hands it over:
// the parts are the reporter's seat, two more seats, the report, a mate's told score, and the
// figures of the end (its length, winner, lands and captures, what the relay saw of each hero, the
// battle's clock). The settled counts stay within what was told and at or above nothing, the
// deaths no fewer than the reporter's own device told, the damage no more than the relay heard the
// victims' devices tell, the result the relay's, the rank one of the team's and the battle score
// no more than its counts give.
void settlement(std::span<const uint8_t> input);

// Takes and lets go of an address's bound by accounts that signed in from it at their moments, as
// the bounds of rooms, guesses, connections and held bytes go: no account holds more than its
// share, and the address no more than the bound, whatever amounts are asked.
void address_bound(std::span<const uint8_t> input);

// The parts of an input.
std::vector<std::span<const uint8_t>> Parts(std::span<const uint8_t> input);

}  // namespace varnex::fuzz
