// The pad enumeration list: the devices that the enumeration callback creates, kept outside
// CInput while a creation runs. It is empty whenever no creation is running.
#pragma once

#include <cstdint>

#include "input/cinput.h"
#include "platform/platform.h"

struct PAD_ENUM_LIST {
    IDirectInputDevice7A** ppPad; // grows by one entry per device
    PadIdentity* pIdentity;       // grows with ppPad: what the enumeration told of each
    uint32_t count;
    bool bCreateFailed; // a device could not be created; the enumeration stopped there
};

extern PAD_ENUM_LIST PadEnumList;

// The EnumDevices callback; its context is the DirectInput object that creates the devices.
// A failure cannot be thrown through DirectInput, so the callback records it and stops.
BOOL CALLBACK EnumPadCallback(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext);

// Releases every device still in the list, then empties it.
void ReleasePadEnumList();

// Empties the list without releasing its devices (they have been handed on); the identities
// are freed unless taken.
void ClearPadEnumList();
