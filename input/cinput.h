// CInput: the input system. It owns the DirectInput object, the system keyboard device and
// one device per game pad, polls them into plain snapshots, and keeps the default key map
// read from an INI file.
#pragma once

#include <cstdint>

#include "../platform/platform.h"

// The keyboard by DirectInput scan code; a byte with bit 7 set is a key that is down.
typedef BYTE KeyboardState[256];

// Buttons read of each pad.
constexpr int PAD_BUTTON_COUNT = 32;

// The digitised state of one pad; every flag byte is 1 (active) or 0. Callers may keep the
// two arrays apart, so ReadPad takes them separately.
struct PadState {
    BYTE dirFlags[4];                   // left, right, up, down
    BYTE buttonFlags[PAD_BUTTON_COUNT]; // button 1 first
};

// What the enumeration told of one pad: this device (instanceGuid, which DirectInput means to
// be saved, though it holds on one machine only and Wine makes a new one each time a pad is
// plugged in) and its model (productGuid: vendor and product ids), with their names.
struct PadIdentity {
    GUID instanceGuid;
    GUID productGuid;
    char szProductName[MAX_PATH];
    char szInstanceName[MAX_PATH];
};

class CXInputPads;

// Entries of each key map: Up, Down, Left, Right, buttons 1 to 10.
constexpr int KEYMAP_ENTRY_COUNT = 14;

class CInput {
public:
    CInput();
    ~CInput();

    // Creation and teardown (cinput_create.cpp). Both creations return true on success and
    // show their failure through AppMessageBox; a null key-map file name reads no key map.
    // AppState.hMainWnd is the devices' window: null or the program's top-level window, which
    // must outlive the devices. The background mode goes without a window; the foreground
    // mode needs one (DirectInput refuses a null window with E_HANDLE, and the creation fails
    // with "キーボードのモード設定に失敗しました。").
    bool Create(const char* pszKeyMapFile);           // start-up: background, every installed pad
    bool CreateForeground(const char* pszKeyMapFile); // foreground, attached pads only
    // Releases every device and creates them again in the foreground, attached pads only, so
    // it needs a main window. The keyboard read calls it after an unexpected failure, and on
    // every read while there is no keyboard.
    bool Rebuild();
    // The same in the background mode of the start-up creation, which needs no window.
    bool RebuildInBackground();
    uint32_t GetPadCount() const;

    // Polling (cinput_poll.cpp).
    void ReadKeyboard(KeyboardState& state);
    void ReadPad(uint32_t index, BYTE (&dirFlags)[4], BYTE (&buttonFlags)[PAD_BUTTON_COUNT]);
    // Acquires every DirectInput pad again: for a game's WM_ACTIVATE, since the foreground mode
    // gives the pads' acquisition up with the focus and a pad read does not take it back.
    void AcquirePads();

    // The default key map (key_map.cpp). A null file name reads nothing and changes nothing.
    void LoadKeyMap(const char* pszFileName);

    IDirectInput7A* pDirectInput;    // one reference
    IDirectInputDevice7A* pKeyboard; // one reference
    // padCount devices in enumeration order, one reference each; with the XInput reader, null
    // for a pad that only XInput shows (after the others).
    IDirectInputDevice7A** ppPad;
    uint32_t padCount;
    PadIdentity* pPadIdentity; // padCount entries, pad i's at i; null while padCount is 0
    int16_t keyboardKeyMap[KEYMAP_ENTRY_COUNT]; // scan codes
    int16_t padKeyMap[KEYMAP_ENTRY_COUNT];      // pad codes: -1..-4 directions, 0..31 buttons
    // Nothing in the component reads or changes these: they hold 15, 4, 15, 4 from the
    // construction on and keep their place, so the class keeps the layout and the values a
    // game built against it may read.
    uint16_t auxValues[4];

    // Set while Rebuild runs, its failure warning included: the capture timer keeps polling
    // while the warning is up, and those reads must neither rebuild again nor stack warnings.
    bool bRebuilding;

    // Set when a creation has failed and warned, cleared by one that succeeds. A creation that
    // fails again meanwhile warns no more: the keyboard reads retry the rebuild on every tick
    // to recover the devices, and a box per tick would keep the user from OK and Cancel.
    bool bCreationFailed;

    // Off unless the game turns it on, before Create: ReadPad then also reads hat 0, the
    // point-of-view hat through which many pads report their D-pad, into the same four
    // direction flags (so a binding of the pad's up answers to the stick and to the D-pad).
    bool bReadHat;

    // Off unless the game turns it on, before Create. On, the pads that XInput reads are read
    // through XInput (xinput1_4.dll, else xinput1_3.dll, else xinput9_1_0.dll, loaded at run
    // time; with none of them, DirectInput as with the reader off): buttons 0..9 as
    // DirectInput numbers them, the triggers as buttons 10 (LT) and 11 (RT), the D-pad and the
    // left stick as the directions. Such a pad keeps the index its DirectInput view has, and
    // that view is not read as a pad of its own (input/cinput_xinput.cpp says how it is known).
    bool bReadXInput;
    CXInputPads* pXInputPads; // while the reader has XInput; null otherwise

private:
    bool CreateDevices(const char* pszKeyMapFile, DWORD dwCooperation, DWORD dwEnumFlags,
                       bool bTracePadCount);
    bool RebuildDevices(DWORD dwCooperation);
    void ReleaseDevices(bool bUnacquire);
    // XInput's part of a creation (cinput_xinput.cpp); throws as the creation does.
    void AttachXInputPads();
    // True when pad `index` is XInput's, with the flags read.
    bool ReadXInputPad(uint32_t index, BYTE (&dirFlags)[4], BYTE (&buttonFlags)[PAD_BUTTON_COUNT]);
};

// The program's one input system, for a program that keeps it here (the sample host does).
// The component itself uses only the CInput it is handed.
extern CInput* pCInput;
