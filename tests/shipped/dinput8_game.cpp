// A DirectInput 8 game: it chooses its version before any header, includes the component's
// headers, and uses both DirectInput 8 and the component's CInput (DirectInput 7). Built with
// -Werror; exit code 0 when both open the keyboard.
#define DIRECTINPUT_VERSION 0x0800

#include "app/app_state.h"
#include "input/cinput.h"
#include "keyconfig/run_key_config_dialog.h"

#include <dinput.h>
#include <stdio.h>

static_assert(DIRECTINPUT_VERSION == 0x0800, "the game keeps its own DirectInput version");

int main() {
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    IDirectInput8A* pDirectInput8 = nullptr;
    if (DirectInput8Create(hInstance, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                           reinterpret_cast<void**>(&pDirectInput8), nullptr) != DI_OK) {
        puts("FAIL: DirectInput8Create");
        return 1;
    }
    AppState.hInstance = hInstance;
    CInput input;
    bool bCreated = input.Create("sample.cfg") && input.pKeyboard != nullptr;
    pDirectInput8->Release();
    puts(bCreated ? "ok: DirectInput 8 and the component's keyboard" : "FAIL: CInput::Create");
    return bCreated ? 0 : 1;
}
