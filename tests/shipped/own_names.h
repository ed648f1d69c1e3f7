// What own_names.cpp defines, as the rest of the game sees it.
#pragma once

extern int ownNameCalls;   // how often the component called one of the game's functions
extern int PadEnumList[3]; // 11, 22, 33 unless the component wrote into it
