// config.pad in the config folder, beside config.sav: reading it, writing it, and the
// remap of a table just loaded.
#pragma once

#include "keyconfig/table_pads.h"

constexpr char PAD_IDENTITY_FILE_NAME[] = "config.pad";

// The input system UsePadIdentityFile was given; null while config.pad is off.
CInput* PadIdentityInput();

// The list config.pad holds and the fingerprint of the configuration it was written with.
// False when it does not exist or cannot be opened (silently), or cannot be read or parsed
// (traced).
bool ReadPadIdentityFile(PadIdentityList* pList, uint32_t* pFingerprint);

// Makes config.pad hold the list for the configuration of that fingerprint: a new file beside
// it that then takes its name, so that it is replaced whole or left as it was. A failure is
// traced and leaves no other file.
bool WritePadIdentityFile(const PadIdentityList& list, uint32_t fingerprint);

// For a table and map just read from config.sav: moves the table's pad bindings after
// config.pad to the pads present now (unchanged without a usable file, or with one written
// with another configuration, which is traced), and gives the pads its indexes then name.
void RemapLoadedTable(const CInput& input, const PlayerSettingMap& map, KeyAssignTable* pTable,
                      PadIdentityList* pTablePads);
