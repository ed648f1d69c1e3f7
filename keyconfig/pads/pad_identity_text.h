// The text of config.pad: the pad identities of the table in config.sav, one entry per pad
// index, which a person can read:
//
//   KEYCONFIG_PADS 1
//   config.sav 1A2B3C4D
//   pad 1
//     instance {5A1DC0DE-7E57-4D1B-A0B1-000000000000}
//     product {5A1DC0DE-7E57-4D1B-A0B1-504144000000}
//     product name Virtual Pad
//     instance name Virtual Pad 1
//
// A pad read through XInput has " xinput" after its number ("pad 1 xinput"); a list without
// such pads is written as before it. "config.sav" is the fingerprint of the table and map it
// was written with: a config.sav saved since by anything else (a program that keeps no
// config.pad, configsav, a save whose config.pad could not be written) is not what it
// describes. "pad N" is the table's index N - 1 (the label PADN). Encoding and parsing touch
// no file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "keyconfig/table_pads.h"

constexpr char PAD_TEXT_HEADER[] = "KEYCONFIG_PADS 1";
// Room for the text of a full list; a longer file is not one.
constexpr std::size_t PAD_TEXT_MAX_SIZE = 16384;
constexpr std::size_t GUID_TEXT_SIZE = 39; // {8-4-4-4-12} and the zero

// FNV-1a (32 bits) of the table's and the map's bytes.
uint32_t ConfigFingerprint(const KeyAssignTable& table, const PlayerSettingMap& map);

// The decimal digits of value at p, without a zero; the end.
char* PutDecimal(char* p, unsigned value);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case.
void FormatGuid(const GUID& guid, char (&text)[GUID_TEXT_SIZE]);
// That form exactly, hex digits of either case.
bool ParseGuid(const char* text, std::size_t length, GUID* pGuid);

// Writes the text of the list into buffer (at least PAD_TEXT_MAX_SIZE bytes) and gives its
// length. A control character in a name is written as '?', so that every name stays on its
// line; SameName compares names the same way.
std::size_t FormatPadIdentityText(const PadIdentityList& list, uint32_t fingerprint, char* buffer);
bool SameName(const char* pszA, const char* pszB);

// What makes a text no pad identity file, at the line it is found on.
enum PadTextError {
    PAD_TEXT_PARSED,
    PAD_TEXT_NO_HEADER,      // the first line is not PAD_TEXT_HEADER
    PAD_TEXT_NO_FINGERPRINT, // no "config.sav" line of 8 hex digits next
    PAD_TEXT_BAD_LINE,       // not the line expected there
    PAD_TEXT_BAD_NUMBER,     // a pad number outside 1..32767, or not above the one before
    PAD_TEXT_TOO_MANY_PADS,  // more than MAX_TRACKED_PADS entries
    PAD_TEXT_BAD_GUID,       // a GUID that is not of the form above
    PAD_TEXT_LONG_NAME,      // a name of MAX_PATH characters or more
    PAD_TEXT_UNFINISHED,     // the text ends inside an entry
    PAD_TEXT_TOO_LARGE,      // more than PAD_TEXT_MAX_SIZE bytes
};

struct PadTextProblem {
    PadTextError error;
    int line; // 1 is the first
};

// Reads the text; lines end with LF or CR LF, blank lines and lines starting with '#' are
// skipped, fields may be indented. False (and *pList and *pFingerprint untouched) with the
// problem; nothing outside data[0..size) is read.
bool ParsePadIdentityText(const uint8_t* data, std::size_t size, PadIdentityList* pList,
                          uint32_t* pFingerprint, PadTextProblem* pProblem);
