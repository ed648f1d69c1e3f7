// The folder of config.sav and config.pad, and the paths of the files in it. The folder is kept
// in UTF-16; the files are opened through the W functions.
#include "keyconfig/key_config_folder.h"

#include <cstring>

#include "keyconfig/saved/config_paths.h"

namespace {

// The longest name put after the folder, and the separator before it.
constexpr std::size_t LONGEST_FILE_NAME = sizeof("config.pad.new") - 1;
// Room for the folder's name, its separator, a file's name and the zero.
constexpr std::size_t LONGEST_FOLDER = MAX_PATH - 1 - LONGEST_FILE_NAME - 1;

WCHAR szConfigFolderW[MAX_PATH] = {0};
// What GetKeyConfigFolder gives: one unit may take up to three bytes (code page 65001).
char szConfigFolderA[3 * MAX_PATH] = "";

std::size_t WideLength(const WCHAR* psz) {
    std::size_t length = 0;
    while (psz[length] != 0)
        ++length;
    return length;
}

bool IsSeparator(WCHAR c) {
    return c == WCHAR('\\') || c == WCHAR('/');
}

} // namespace

bool SetKeyConfigFolderW(const WCHAR* pszFolder) {
    static const WCHAR EMPTY[1] = {0};
    if (pszFolder == nullptr)
        pszFolder = EMPTY;
    std::size_t length = WideLength(pszFolder);
    if (length > LONGEST_FOLDER)
        return false;
    char szAnsi[sizeof szConfigFolderA] = "";
    // The ANSI form only tells; the files go by the UTF-16 name whatever it holds.
    if (length > 0 && WideCharToMultiByte(CP_ACP, 0, pszFolder, int(length + 1), szAnsi,
                                          int(sizeof szAnsi), nullptr, nullptr) == 0)
        std::strcpy(szAnsi, "?");
    std::memcpy(szConfigFolderW, pszFolder, (length + 1) * sizeof(WCHAR));
    std::memcpy(szConfigFolderA, szAnsi, sizeof szAnsi);
    return true;
}

bool SetKeyConfigFolder(const char* pszFolder) {
    if (pszFolder == nullptr)
        pszFolder = "";
    std::size_t size = std::strlen(pszFolder) + 1;
    if (size > sizeof szConfigFolderA)
        return false;
    WCHAR szWide[MAX_PATH] = {0};
    if (size > 1 && MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, pszFolder, int(size), szWide,
                                        int(LONGEST_FOLDER + 1)) == 0)
        return false; // no text of the code page, or too long
    std::memcpy(szConfigFolderW, szWide, sizeof szWide);
    std::memcpy(szConfigFolderA, pszFolder, size);
    return true;
}

const WCHAR* GetKeyConfigFolderW() {
    return szConfigFolderW;
}

const char* GetKeyConfigFolder() {
    return szConfigFolderA;
}

bool ConfigFilePath(const char* pszName, WCHAR (&szPath)[MAX_PATH]) {
    std::size_t folderLength = WideLength(szConfigFolderW);
    std::size_t nameLength = std::strlen(pszName);
    bool bSeparator = folderLength > 0 && !IsSeparator(szConfigFolderW[folderLength - 1]);
    std::size_t length = folderLength + (bSeparator ? 1 : 0) + nameLength;
    if (length + 1 > MAX_PATH)
        return false;
    std::memcpy(szPath, szConfigFolderW, folderLength * sizeof(WCHAR));
    if (bSeparator)
        szPath[folderLength] = WCHAR('\\');
    // The files' names are ASCII.
    for (std::size_t i = 0; i <= nameLength; ++i)
        szPath[length - nameLength + i] = WCHAR(static_cast<unsigned char>(pszName[i]));
    return true;
}

HANDLE OpenConfigFileToRead(const char* pszName) {
    WCHAR szFile[MAX_PATH];
    if (!ConfigFilePath(pszName, szFile)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(szFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}
