#include "keyconfig/saved/path_separator.h"

#include "platform/platform.h"

const char* LastPathSeparator(const char* pszPath) {
    const char* pSeparator = nullptr;
    for (const char* p = pszPath; *p != '\0'; ++p) {
        if (IsDBCSLeadByte(BYTE(*p))) {
            // A lead byte alone at the end is no character and takes nothing with it.
            if (p[1] == '\0')
                break;
            ++p;
        } else if (*p == '\\' || *p == '/') {
            pSeparator = p;
        }
    }
    return pSeparator;
}
