// Writes config.sav with the default table and player map into the current directory, as
// OK would save it: the dialog benchmarks open the dialog with and without one.
#pragma once

#include "keyconfig/dialog/cconfig.h"
#include "keyconfig/saved/config_image.h"
#include "platform/platform.h"

inline bool WriteDefaultConfigFile(CInput* pInput) {
    CConfig model(pInput);
    model.SetDefaults();
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(model.workingTable, model.playerMap, image);
    HANDLE hFile = CreateFileA("config.sav", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL bWritten = WriteFile(hFile, image, DWORD(sizeof image), &written, nullptr);
    CloseHandle(hFile);
    return bWritten && written == sizeof image;
}
