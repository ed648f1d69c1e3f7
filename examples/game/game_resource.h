// The example game's own resource and control ids, clear of the component's (101..104, and
// 1002..1024 inside its dialogs).
#pragma once

#define IDR_GAME_MENU 200          // English
#define IDR_GAME_MENU_JAPANESE 201 // Japanese

#define IDM_KEY_CONFIG 40001
#define IDM_EXIT 40002

#define IDC_PLAYER1_SETTING 2000
#define IDC_PLAYER1_SLOT_FIRST 2001 // eight labels: Up, Down, Left, Right, Button1..4
#define IDC_HINT 2010
#define IDC_LOAD_STATUS 2011
#define IDC_CONFLICTS 2012
#define IDC_MARKER_FIRST 2020 // five labels: each player's marker position
// The rebinding screen (rebind_screen.cpp), in this order.
#define IDC_REBIND_TITLE 2030
#define IDC_REBIND_SLOT_FIRST 2031 // eight lines: the selected player's slots
#define IDC_REBIND_STATUS 2039
#define IDC_REBIND_CONFLICT 2040
#define IDC_REBIND_HINT 2041

#define IDT_FRAME 1
