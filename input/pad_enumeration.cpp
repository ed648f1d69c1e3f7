#include "input/pad_enumeration.h"

#include <new>

PAD_ENUM_LIST PadEnumList;

BOOL CALLBACK EnumPadCallback(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext) {
    IDirectInput7A* pDirectInput = static_cast<IDirectInput7A*>(pContext);
    IDirectInputDevice7A* pPad = nullptr;
    if (pDirectInput->CreateDeviceEx(pInstance->guidInstance, IID_IDirectInputDevice7A,
                                     reinterpret_cast<LPVOID*>(&pPad), nullptr) != DI_OK) {
        if (pPad != nullptr)
            pPad->Release();
        PadEnumList.bCreateFailed = true;
        return DIENUM_STOP;
    }

    // One entry longer: a new array, the old entries copied over, the old array freed.
    IDirectInputDevice7A** ppGrown =
        new (std::nothrow) IDirectInputDevice7A*[PadEnumList.count + 1];
    if (ppGrown == nullptr) {
        pPad->Release();
        PadEnumList.bCreateFailed = true;
        return DIENUM_STOP;
    }
    for (uint32_t i = 0; i < PadEnumList.count; ++i)
        ppGrown[i] = PadEnumList.ppPad[i];
    ppGrown[PadEnumList.count] = pPad;
    delete[] PadEnumList.ppPad;
    PadEnumList.ppPad = ppGrown;
    ++PadEnumList.count;
    return DIENUM_CONTINUE;
}

void ReleasePadEnumList() {
    for (uint32_t i = 0; i < PadEnumList.count; ++i)
        PadEnumList.ppPad[i]->Release();
    ClearPadEnumList();
}

void ClearPadEnumList() {
    delete[] PadEnumList.ppPad;
    PadEnumList.ppPad = nullptr;
    PadEnumList.count = 0;
    PadEnumList.bCreateFailed = false;
}
