#pragma once

#include <string>

namespace engine {
class Engine;
}

// A headless bot run that plays several shop days in a row in one process (--days N), the way
// the soak test keeps the game running for hours: when a day has ended and been saved, the
// memory is logged ("Day 3 of 1000 played: resident memory 182344 KiB, heap 20412 KiB, 2140
// objects") and the next day loads at the stage the story has reached, as the results screen's OK
// does without the menus. The last day ends the run as a single day does.
void ChainDays(engine::Engine& engine, int days);

// The process's resident memory in KiB (from /proc/self/statm); 0 where it can't be read.
long ResidentMemoryKiB();
// The heap the game's allocations hold now, in KiB (under AddressSanitizer without its
// quarantine and bookkeeping, which grow on their own); 0 where it can't be told.
long HeapInUseKiB();
