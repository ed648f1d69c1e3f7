#include "input/pad_enumeration.h"

#include <cstring>
#include <new>

PAD_ENUM_LIST PadEnumList;

namespace {

// A name of DirectInput's, cut to MAX_PATH - 1 characters should it have no zero.
void CopyName(char (&target)[MAX_PATH], const char* pszSource) {
    const void* pZero = std::memchr(pszSource, 0, MAX_PATH);
    std::size_t length =
        pZero != nullptr ? std::size_t(static_cast<const char*>(pZero) - pszSource) : MAX_PATH - 1;
    std::memcpy(target, pszSource, length);
    target[length] = 0;
}

} // namespace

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
    PadIdentity* pIdentityGrown = new (std::nothrow) PadIdentity[PadEnumList.count + 1];
    if (pIdentityGrown == nullptr) {
        delete[] ppGrown;
        pPad->Release();
        PadEnumList.bCreateFailed = true;
        return DIENUM_STOP;
    }
    for (uint32_t i = 0; i < PadEnumList.count; ++i) {
        ppGrown[i] = PadEnumList.ppPad[i];
        pIdentityGrown[i] = PadEnumList.pIdentity[i];
    }
    ppGrown[PadEnumList.count] = pPad;
    PadIdentity& identity = pIdentityGrown[PadEnumList.count];
    identity.instanceGuid = pInstance->guidInstance;
    identity.productGuid = pInstance->guidProduct;
    CopyName(identity.szProductName, pInstance->tszProductName);
    CopyName(identity.szInstanceName, pInstance->tszInstanceName);
    delete[] PadEnumList.ppPad;
    delete[] PadEnumList.pIdentity;
    PadEnumList.ppPad = ppGrown;
    PadEnumList.pIdentity = pIdentityGrown;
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
    delete[] PadEnumList.pIdentity;
    PadEnumList.pIdentity = nullptr;
    PadEnumList.count = 0;
    PadEnumList.bCreateFailed = false;
}
