#include "keyconfig/assign_label.h"

bool WidenAssignLabel(const char* pszLabel, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]) {
    // Labels are code page 932 whatever the system's ANSI code page is.
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, pszLabel, -1, szWide, ASSIGN_LABEL_SIZE) !=
        0)
        return true;
    szWide[0] = 0;
    return false;
}
