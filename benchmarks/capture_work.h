// The work that the capture benchmarks of both builds time, one pass of each kind, with 16
// tracked pads:
//   R  the 17 device reads of a pass through CInput alone (keyboard, then every pad);
//   L  R plus comparing the snapshots with the previous ones and keeping them (memcmp,
//      memcpy): the least a pass can do;
//   P  CConfig::CaptureInput.
// P / L is the capture's own cost over the least; R / 17 is the cost of one device read.
#pragma once

#include <cstring>

#include "input/cinput.h"
#include "keyconfig/dialog/cconfig.h"

namespace capture_work {

enum Work { READS, LEAST, PASS, WORK_COUNT };
constexpr const char* WORK_NAMES[WORK_COUNT] = {"R", "L", "P"};
constexpr int READS_PER_PASS = 1 + MAX_TRACKED_PADS;

struct Snapshots {
    KeyboardState keys;
    BYTE dirs[MAX_TRACKED_PADS][4];
    BYTE buttons[MAX_TRACKED_PADS][32];
};

inline void ReadAll(CInput& input, Snapshots& now) {
    std::memset(&now, 0, sizeof now);
    input.ReadKeyboard(now.keys);
    for (uint32_t n = 0; n < uint32_t(MAX_TRACKED_PADS); ++n)
        input.ReadPad(n, now.dirs[n], now.buttons[n]);
}

// Reads, compares with `previous` and keeps the new snapshots there; true when one changed.
// Every snapshot is compared, as a pass must look at every device whatever another showed.
inline bool ReadCompareKeep(CInput& input, Snapshots& previous) {
    Snapshots now;
    ReadAll(input, now);
    bool changed = (std::memcmp(now.keys, previous.keys, sizeof now.keys) != 0) |
                   (std::memcmp(now.dirs, previous.dirs, sizeof now.dirs) != 0) |
                   (std::memcmp(now.buttons, previous.buttons, sizeof now.buttons) != 0);
    std::memcpy(&previous, &now, sizeof now);
    return changed;
}

// One pass of the given kind. The result only keeps the compiler from dropping the work.
inline int RunOne(Work work, CInput& input, CConfig& config, Snapshots& previous) {
    switch (work) {
    case READS: {
        Snapshots now;
        ReadAll(input, now);
        return now.keys[0] + now.buttons[MAX_TRACKED_PADS - 1][0];
    }
    case LEAST:
        return ReadCompareKeep(input, previous) ? 1 : 0;
    default:
        config.CaptureInput();
        return 0;
    }
}

} // namespace capture_work
