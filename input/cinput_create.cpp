// Creation, release and rebuilding of the DirectInput objects.
#include <cstdio>
#include <new>

#include "app/app_message_box.h"
#include "app/app_state.h"
#include "app/texts/component_texts.h"
#include "input/cinput.h"
#include "input/pad_enumeration.h"
#include "input/xinput_pads.h"

// The version this file asks DirectInput for; a game's own choice stays on the game's sources.
static_assert(DIRECTINPUT_VERSION == 0x0700, "the component is built for DirectInput 7");

CInput::CInput()
    : pDirectInput(nullptr), pKeyboard(nullptr), ppPad(nullptr), padCount(0), pPadIdentity(nullptr),
      keyboardKeyMap(), padKeyMap(), auxValues{15, 4, 15, 4}, bRebuilding(false),
      bCreationFailed(false), bReadHat(false), bReadXInput(false), pXInputPads(nullptr) {}

// The host never destroys its input system; anyone else gets the devices released.
CInput::~CInput() {
    ReleaseDevices(true);
}

bool CInput::Create(const char* pszKeyMapFile) {
    return CreateDevices(pszKeyMapFile, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND, DIEDFL_ALLDEVICES,
                         true);
}

bool CInput::CreateForeground(const char* pszKeyMapFile) {
    return CreateDevices(pszKeyMapFile, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND, DIEDFL_ATTACHEDONLY,
                         false);
}

bool CInput::Rebuild() {
    return RebuildDevices(DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
}

bool CInput::RebuildInBackground() {
    return RebuildDevices(DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
}

bool CInput::RebuildDevices(DWORD dwCooperation) {
    if (bRebuilding)
        return false;
    bRebuilding = true;
    ReleaseDevices(true);
    bool bCreated = CreateDevices(nullptr, dwCooperation, DIEDFL_ATTACHEDONLY, false);
    bRebuilding = false;
    return bCreated;
}

uint32_t CInput::GetPadCount() const {
    return padCount;
}

bool CInput::CreateDevices(const char* pszKeyMapFile, DWORD dwCooperation, DWORD dwEnumFlags,
                           bool bTracePadCount) {
    SetXInputPadMask(0);
    try {
        if (DirectInputCreateEx(AppState.hInstance, DIRECTINPUT_VERSION, IID_IDirectInput7A,
                                reinterpret_cast<LPVOID*>(&pDirectInput), nullptr) != DI_OK)
            throw ComponentText(COMPONENT_TEXT_INPUT_CREATE_FAILED);
        if (pDirectInput->CreateDeviceEx(GUID_SysKeyboard, IID_IDirectInputDevice7A,
                                         reinterpret_cast<LPVOID*>(&pKeyboard), nullptr) != DI_OK)
            throw ComponentText(COMPONENT_TEXT_KEYBOARD_CREATE_FAILED);
        if (pKeyboard->SetDataFormat(&c_dfDIKeyboard) != DI_OK)
            throw ComponentText(COMPONENT_TEXT_KEYBOARD_FORMAT_FAILED);
        if (pKeyboard->SetCooperativeLevel(AppState.hMainWnd, dwCooperation) != DI_OK)
            throw ComponentText(COMPONENT_TEXT_KEYBOARD_MODE_FAILED);
        pKeyboard->Acquire();

        pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, EnumPadCallback, pDirectInput, dwEnumFlags);
        if (PadEnumList.bCreateFailed)
            throw ComponentText(COMPONENT_TEXT_PAD_CREATE_FAILED);

        if (bTracePadCount) {
            char szCount[16];
            std::snprintf(szCount, sizeof szCount, "%u", unsigned(PadEnumList.count));
            OutputDebugStringA("ジョイパッドデバイス数は");
            OutputDebugStringA(szCount);
            OutputDebugStringA("本\n");
        }
        // Without room for the pads they cannot be held: their creation fails. Until the
        // array exists the devices stay in the enumeration list, which the release empties.
        ppPad = new (std::nothrow) IDirectInputDevice7A*[PadEnumList.count]();
        if (ppPad == nullptr)
            throw ComponentText(COMPONENT_TEXT_PAD_CREATE_FAILED);
        padCount = PadEnumList.count;
        for (uint32_t i = 0; i < padCount; ++i)
            ppPad[i] = PadEnumList.ppPad[i];
        pPadIdentity = PadEnumList.pIdentity;
        PadEnumList.pIdentity = nullptr;
        ClearPadEnumList();

        for (uint32_t i = 0; i < padCount; ++i) {
            if (ppPad[i]->SetDataFormat(&c_dfDIJoystick) != DI_OK)
                throw ComponentText(COMPONENT_TEXT_PAD_FORMAT_FAILED);
            if (ppPad[i]->SetCooperativeLevel(AppState.hMainWnd, dwCooperation) != DI_OK)
                throw ComponentText(COMPONENT_TEXT_PAD_MODE_FAILED);
        }

        // Absolute axes in -100..100; a pad that refuses them is kept all the same.
        DIPROPDWORD axisMode;
        axisMode.diph.dwSize = sizeof(DIPROPDWORD);
        axisMode.diph.dwHeaderSize = sizeof(DIPROPHEADER);
        axisMode.diph.dwObj = 0;
        axisMode.diph.dwHow = DIPH_DEVICE;
        axisMode.dwData = DIPROPAXISMODE_ABS;
        for (uint32_t i = 0; i < padCount; ++i)
            ppPad[i]->SetProperty(DIPROP_AXISMODE, &axisMode.diph);

        DIPROPRANGE range;
        range.diph.dwSize = sizeof(DIPROPRANGE);
        range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
        range.diph.dwHow = DIPH_BYOFFSET;
        range.lMin = -100;
        range.lMax = 100;
        const DWORD axes[2] = {DIJOFS_X, DIJOFS_Y};
        for (DWORD axis : axes) {
            range.diph.dwObj = axis;
            for (uint32_t i = 0; i < padCount; ++i)
                ppPad[i]->SetProperty(DIPROP_RANGE, &range.diph);
        }

        for (uint32_t i = 0; i < padCount; ++i)
            ppPad[i]->Acquire();

        if (bReadXInput)
            AttachXInputPads();
    } catch (const char* pszMessage) {
        ReleaseDevices(false);
        bool bWarnedBefore = bCreationFailed;
        bCreationFailed = true;
        if (!bWarnedBefore)
            AppMessageBox(pszMessage, nullptr, MB_ICONWARNING);
        return false;
    }
    bCreationFailed = false;

    if (pszKeyMapFile != nullptr)
        LoadKeyMap(pszKeyMapFile);
    return true;
}

// Releases the XInput pads, every pad (those in ppPad in index order, then those still in the
// enumeration list), the keyboard and DirectInput. Rebuild and the destructor unacquire each device
// first; the failure path of a creation does not.
void CInput::ReleaseDevices(bool bUnacquire) {
    delete pXInputPads;
    pXInputPads = nullptr;
    SetXInputPadMask(0);
    for (uint32_t i = 0; i < padCount; ++i) {
        if (ppPad[i] == nullptr)
            continue;
        if (bUnacquire)
            ppPad[i]->Unacquire();
        ppPad[i]->Release();
        ppPad[i] = nullptr;
    }
    delete[] ppPad;
    ppPad = nullptr;
    delete[] pPadIdentity;
    pPadIdentity = nullptr;
    padCount = 0;
    ReleasePadEnumList();

    if (pKeyboard != nullptr) {
        if (bUnacquire)
            pKeyboard->Unacquire();
        pKeyboard->Release();
        pKeyboard = nullptr;
    }
    if (pDirectInput != nullptr) {
        pDirectInput->Release();
        pDirectInput = nullptr;
    }
}
