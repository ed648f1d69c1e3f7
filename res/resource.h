// Resource and control identifiers, shared by the resource script and the code.
#pragma once

#define IDI_APP 101
#define IDD_LAUNCH_OPTIONS 102
#define IDD_KEYCONFIG 103
// The key-configuration dialog in English: the same controls, wider where the texts need it.
#define IDD_KEYCONFIG_ENGLISH 104
// The RT_ICON image of IDI_APP: far above the numbers a script's ICON statements give theirs.
#define IDI_APP_IMAGE 32101

// Launch options dialog
#define IDC_LAUNCH_FULLSCREEN 1021
#define IDC_LAUNCH_VSYNC 1022
#define IDB_LAUNCH_START 1023
#define IDB_LAUNCH_QUIT 1024

// Key configuration dialog
#define IDC_PLAYER1_COMBO 1002
#define IDC_PLAYER2_COMBO 1003
#define IDC_PLAYER3_COMBO 1004
#define IDC_PLAYER4_COMBO 1005
#define IDC_PLAYER5_COMBO 1006
#define IDC_ASSIGN_UP 1009
#define IDC_ASSIGN_DOWN 1010
#define IDC_ASSIGN_LEFT 1011
#define IDC_ASSIGN_RIGHT 1012
#define IDC_ASSIGN_BTN1 1013
#define IDC_ASSIGN_BTN2 1014
#define IDC_ASSIGN_BTN3 1015
#define IDC_ASSIGN_BTN4 1016
#define IDC_SETTING_TAB 1017
#define IDB_OK 1018
#define IDB_CANCEL 1019
#define IDB_INIT 1020

#define IDT_CAPTURE 100

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
