// The folder of config.sav and config.pad, and the paths of the files in it.
#include "keyconfig/key_config_folder.h"

#include <cstring>

#include "keyconfig/saved/config_paths.h"
#include "keyconfig/saved/path_separator.h"

namespace {

// The longest name put after the folder, and the separator before it.
constexpr std::size_t LONGEST_FILE_NAME = sizeof("config.pad.new") - 1;

char szConfigFolder[MAX_PATH] = "";

bool EndsWithSeparator(const char* pszFolder, std::size_t length) {
    const char* pSeparator = LastPathSeparator(pszFolder);
    return pSeparator != nullptr && pSeparator == pszFolder + length - 1;
}

} // namespace

bool SetKeyConfigFolder(const char* pszFolder) {
    if (pszFolder == nullptr)
        pszFolder = "";
    std::size_t length = std::strlen(pszFolder);
    if (length + 1 + LONGEST_FILE_NAME + 1 > sizeof szConfigFolder)
        return false;
    std::memcpy(szConfigFolder, pszFolder, length + 1);
    return true;
}

const char* GetKeyConfigFolder() {
    return szConfigFolder;
}

bool ConfigFilePath(const char* pszName, char (&szPath)[MAX_PATH]) {
    std::size_t folderLength = std::strlen(szConfigFolder);
    std::size_t nameLength = std::strlen(pszName);
    bool bSeparator = folderLength > 0 && !EndsWithSeparator(szConfigFolder, folderLength);
    std::size_t length = folderLength + (bSeparator ? 1 : 0) + nameLength;
    if (length + 1 > sizeof szPath)
        return false;
    std::memcpy(szPath, szConfigFolder, folderLength);
    if (bSeparator)
        szPath[folderLength] = '\\';
    std::memcpy(szPath + length - nameLength, pszName, nameLength + 1);
    return true;
}

HANDLE OpenConfigFileToRead(const char* pszName) {
    char szFile[MAX_PATH];
    if (!ConfigFilePath(pszName, szFile))
        return INVALID_HANDLE_VALUE;
    return CreateFileA(szFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}
