// Reading and writing config.pad.
#include "keyconfig/pads/pad_identity_file.h"

#include <cstring>
#include <memory>
#include <new>

#include "keyconfig/pad_identity.h"
#include "keyconfig/pads/pad_identity_list.h"
#include "keyconfig/pads/pad_identity_text.h"
#include "keyconfig/model/whole_file_write.h"
#include "keyconfig/pads/pad_remap.h"
#include "keyconfig/saved/config_paths.h"

namespace {

const char PAD_IDENTITY_NEW_FILE_NAME[] = "config.pad.new";

CInput* pPadIdentityInput = nullptr; // the game's, while config.pad is on

} // namespace

void UsePadIdentityFile(CInput* pInput) {
    pPadIdentityInput = pInput;
}

CInput* PadIdentityInput() {
    return pPadIdentityInput;
}

bool ReadPadIdentityFile(PadIdentityList* pList, uint32_t* pFingerprint) {
    HANDLE hFile = OpenConfigFileToRead(PAD_IDENTITY_FILE_NAME);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    // One byte more than a file may hold tells a longer one.
    std::unique_ptr<uint8_t[]> pBuffer(new (std::nothrow) uint8_t[PAD_TEXT_MAX_SIZE + 1]);
    DWORD bytesRead = 0;
    bool bRead = pBuffer &&
                 ReadFile(hFile, pBuffer.get(), DWORD(PAD_TEXT_MAX_SIZE + 1), &bytesRead, nullptr);
    CloseHandle(hFile);
    if (!bRead) {
        OutputDebugStringA("config.padの読み込みに失敗しました\n");
        return false;
    }
    PadTextProblem problem;
    if (!ParsePadIdentityText(pBuffer.get(), bytesRead, pList, pFingerprint, &problem)) {
        char szTrace[80] = "config.padの";
        *PutDecimal(szTrace + std::strlen(szTrace), unsigned(problem.line)) = 0;
        std::strcat(szTrace, "行目が読めないので使いません\n");
        OutputDebugStringA(problem.error == PAD_TEXT_TOO_LARGE
                               ? "config.padが大きすぎるので使いません\n"
                               : szTrace);
        return false;
    }
    return true;
}

bool WritePadIdentityFile(const PadIdentityList& list, uint32_t fingerprint) {
    std::unique_ptr<char[]> pText(new (std::nothrow) char[PAD_TEXT_MAX_SIZE]);
    bool bWritten = false;
    if (pText) {
        DWORD length = DWORD(FormatPadIdentityText(list, fingerprint, pText.get()));
        bWritten = WriteWholeFile(PAD_IDENTITY_FILE_NAME, PAD_IDENTITY_NEW_FILE_NAME, pText.get(),
                                  length, nullptr) == WHOLE_FILE_REPLACED;
    }
    if (!bWritten)
        OutputDebugStringA("config.padの保存に失敗しました\n");
    return bWritten;
}

void RemapLoadedTable(const CInput& input, const PlayerSettingMap& map, KeyAssignTable* pTable,
                      PadIdentityList* pTablePads) {
    ListPresentPads(input, pTablePads);
    PadIdentityList remembered;
    uint32_t fingerprint = 0;
    if (!ReadPadIdentityFile(&remembered, &fingerprint))
        return;
    if (fingerprint != ConfigFingerprint(*pTable, map)) {
        OutputDebugStringA("config.padは別のconfig.savのものなので使いません\n");
        return;
    }
    RemapTablePads(remembered, *pTablePads, pTable, pTablePads);
}
