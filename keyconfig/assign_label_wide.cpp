#include "keyconfig/assign_label.h"

#include "keyconfig/model/layout_key_names.h"

bool WidenAssignLabel(const char* pszLabel, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]) {
    // Labels are code page 932 whatever the system's ANSI code page is.
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, pszLabel, -1, szWide, ASSIGN_LABEL_SIZE) !=
        0)
        return true;
    szWide[0] = 0;
    return false;
}

void BuildAssignLabelWide(const KeyAssign& assign, WCHAR (&szWide)[ASSIGN_LABEL_SIZE]) {
    if (assign.device == KEYASSIGN_KEYBOARD && KeyNamesFollowLayout() &&
        GetLayoutKeyCharacter(assign.code, &szWide[0])) {
        szWide[1] = 0;
        return;
    }
    char szLabel[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, szLabel);
    WidenAssignLabel(szLabel, szWide);
}
