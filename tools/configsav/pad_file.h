// config.pad beside the file: the pad identities a game keeps with config.sav when it turned
// them on. print shows them, check warns of a file the game would ignore and of bound pads
// it does not name (a note only when it names none).
#pragma once

#include <string>
#include <vector>

#include "keyconfig/pads/pad_identity_text.h"
#include "tools/configsav/commands.h"

std::string PadFileBeside(const std::string& path);

struct PadFileCheck {
    bool bPresent;    // the file could be opened
    bool bReadFailed; // but not all of it read
    bool bParsed;
    bool bStale;            // parsed, but written with another table and map than FILE's
    PadIdentityList list;   // when parsed
    PadTextProblem problem; // when not
};

PadFileCheck CheckPadFile(const FileContents& file, const KeyAssignTable& table,
                          const PlayerSettingMap& map);

// The pads (bit i for index i) that a parsed file written with FILE's table and map says were
// read through XInput; 0 for any other. print and check name their buttons so.
uint32_t XInputPadsOf(const PadFileCheck& check);

// What the game makes of the file, for print and check.
std::string PadProblemText(const PadFileCheck& check);

// '#' lines, which write skips: one block per pad.
std::string FormatPadText(const PadFileCheck& check);

// The "pads" member of print --json (a list, or the reason it is not one), with its comma.
std::string FormatPadJson(const PadFileCheck& check);

struct PadFindings {
    std::vector<std::string> warnings;
    std::vector<std::string> notes; // what is so by design: bound pads of a file that names none
};

// A file the game ignores, and bound pads the file names no pad for: warnings, or notes when
// the file names no pad at all (none was present when the game wrote it).
PadFindings FindPadProblems(const PadFileCheck& check, const KeyAssignTable& table);
