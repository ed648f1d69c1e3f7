// The input system's XInput pads (CInput::bReadXInput): which pads XInput reads, and their
// reads.
//
// A pad that XInput reads is also enumerated by DirectInput (its DirectInput view). Such a
// view is known by its device interface path (DIPROP_GUIDANDPATH), which holds "IG_" for an
// XInput device ("ig_" under Wine): the k-th view in enumeration order reads the k-th XInput
// user index, the connected indexes first in ascending order, then the empty ones (which
// are looked at once a second until a controller comes). A view keeps its pad index and its
// identity, so the pads keep the numbers they have without the reader. A connected user
// index beyond the views becomes a pad of its own after the DirectInput pads.
#include <cstring>
#include <new>

#include "app/texts/component_texts.h"
#include "input/cinput.h"
#include "input/xinput_pads.h"

namespace {

bool IsXInputView(IDirectInputDevice7A* pPad) {
    DIPROPGUIDANDPATH property;
    std::memset(&property, 0, sizeof property);
    property.diph.dwSize = sizeof(DIPROPGUIDANDPATH);
    property.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    property.diph.dwObj = 0;
    property.diph.dwHow = DIPH_DEVICE;
    if (pPad->GetProperty(DIPROP_GUIDANDPATH, &property.diph) != DI_OK)
        return false;
    property.wszPath[MAX_PATH - 1] = 0;
    auto upper = [](WCHAR c) { return c >= 'a' && c <= 'z' ? WCHAR(c - 'a' + 'A') : c; };
    for (int i = 0; i + 2 < MAX_PATH && property.wszPath[i + 2] != 0; ++i)
        if (upper(property.wszPath[i]) == 'I' && upper(property.wszPath[i + 1]) == 'G' &&
            property.wszPath[i + 2] == '_')
            return true;
    return false;
}

// The identity of an XInput pad that no DirectInput view stands for: the same model for every
// such pad, one instance per user index.
PadIdentity XInputOnlyIdentity(int user) {
    PadIdentity identity;
    std::memset(&identity, 0, sizeof identity);
    identity.instanceGuid = {
        0x58494E50, 0x5055, 0x5345, {0x52, 0x49, 0x4E, 0x44, 0x45, 0x58, 0x00, BYTE(user)}};
    identity.productGuid = {
        0x58494E50, 0x5055, 0x5450, {0x47, 0x41, 0x4D, 0x45, 0x50, 0x41, 0x44, 0x00}};
    std::strcpy(identity.szProductName, "XInput Controller");
    std::strcpy(identity.szInstanceName, "XInput Controller 1");
    identity.szInstanceName[18] = char('1' + user);
    return identity;
}

} // namespace

void CInput::AttachXInputPads() {
    CXInputPads* pPads = new (std::nothrow) CXInputPads;
    if (pPads == nullptr)
        throw ComponentText(COMPONENT_TEXT_PAD_CREATE_FAILED);
    if (!pPads->Load()) {
        delete pPads;
        return; // no XInput here: DirectInput as without the reader
    }
    pXInputPads = pPads;
    pPads->LookAtEveryUser();

    // The user indexes in the order the views take them.
    int order[XUSER_MAX_COUNT];
    int connectedCount = 0;
    for (int user = 0; user < XUSER_MAX_COUNT; ++user)
        if (pPads->bConnected[user])
            order[connectedCount++] = user;
    int next = connectedCount;
    for (int user = 0; user < XUSER_MAX_COUNT; ++user)
        if (!pPads->bConnected[user])
            order[next++] = user;

    // Room for every pad and a pad for each user index beyond the views.
    uint32_t room = padCount + XUSER_MAX_COUNT;
    int8_t* pUsers = new (std::nothrow) int8_t[room];
    IDirectInputDevice7A** ppGrown = new (std::nothrow) IDirectInputDevice7A*[room];
    PadIdentity* pIdentityGrown = new (std::nothrow) PadIdentity[room];
    if (pUsers == nullptr || ppGrown == nullptr || pIdentityGrown == nullptr) {
        delete[] pUsers;
        delete[] ppGrown;
        delete[] pIdentityGrown;
        throw ComponentText(COMPONENT_TEXT_PAD_CREATE_FAILED);
    }
    int viewCount = 0;
    for (uint32_t i = 0; i < padCount; ++i) {
        bool bView = viewCount < XUSER_MAX_COUNT && IsXInputView(ppPad[i]);
        pUsers[i] = bView ? int8_t(order[viewCount++]) : XINPUT_NO_USER;
        ppGrown[i] = ppPad[i];
        pIdentityGrown[i] = pPadIdentity[i];
    }
    uint32_t newCount = padCount;
    for (int k = viewCount; k < connectedCount; ++k, ++newCount) {
        pUsers[newCount] = int8_t(order[k]);
        ppGrown[newCount] = nullptr; // no DirectInput device
        pIdentityGrown[newCount] = XInputOnlyIdentity(order[k]);
    }
    if (newCount == 0) { // no pads: no identities, as without the reader
        delete[] pIdentityGrown;
        pIdentityGrown = nullptr;
    }
    delete[] ppPad;
    delete[] pPadIdentity;
    ppPad = ppGrown;
    pPadIdentity = pIdentityGrown;
    padCount = newCount;
    pPads->pUserOfPad = pUsers;

    uint32_t mask = 0;
    for (uint32_t i = 0; i < padCount && i < 32; ++i)
        if (pUsers[i] != XINPUT_NO_USER)
            mask |= uint32_t(1) << i;
    SetXInputPadMask(mask);
}

bool CInput::ReadXInputPad(uint32_t index, BYTE (&dirFlags)[4],
                           BYTE (&buttonFlags)[PAD_BUTTON_COUNT]) {
    if (pXInputPads == nullptr || pXInputPads->pUserOfPad[index] == XINPUT_NO_USER)
        return false;
    pXInputPads->ReadUser(pXInputPads->pUserOfPad[index], dirFlags, buttonFlags);
    return true;
}
