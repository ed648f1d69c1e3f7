#include "keyconfig/dialog/slot_label.h"

#include "app/text_output.h"
#include "keyconfig/assign_label.h"
#include "res/resource.h"

void ShowSlotLabel(HWND hDlg, int slot, const KeyAssign& assign) {
    char szLabel[ASSIGN_LABEL_SIZE];
    WCHAR szWide[ASSIGN_LABEL_SIZE];
    BuildAssignLabel(assign, szLabel);
    BuildAssignLabelWide(assign, szWide);
    ShowControlTextWide(hDlg, IDC_ASSIGN_UP + slot, szLabel, szWide);
}
