// Prints what XInput reads at each user index whenever it changes, until a controller that was
// there has gone, or SECONDS have passed:
//   xinput_probe.exe SECONDS
// one line per change: "user U: buttons=XXXX lt=N rt=N lx=N ly=N" or "user U: none".
#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

typedef DWORD(WINAPI* GetStateFunction)(DWORD, XINPUT_STATE*);

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    HMODULE hLibrary = LoadLibraryA("xinput1_4.dll");
    if (hLibrary == nullptr)
        hLibrary = LoadLibraryA("xinput1_3.dll");
    if (hLibrary == nullptr) {
        std::printf("no XInput\n");
        return 1;
    }
    GetStateFunction pGetState = reinterpret_cast<GetStateFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(hLibrary, "XInputGetState")));
    char last[XUSER_MAX_COUNT][96] = {};
    bool bSeen = false, bGone = false;
    DWORD end = GetTickCount() + DWORD(seconds) * 1000;
    while (GetTickCount() < end && !bGone) {
        for (DWORD user = 0; user < XUSER_MAX_COUNT; ++user) {
            XINPUT_STATE state;
            std::memset(&state, 0, sizeof state);
            char line[96];
            bool bThere = pGetState(user, &state) == ERROR_SUCCESS;
            bGone = bGone || (!bThere && std::strncmp(last[user], "buttons", 7) == 0);
            bSeen = bSeen || bThere;
            if (bThere)
                std::snprintf(line, sizeof line, "buttons=%04X lt=%d rt=%d lx=%d ly=%d",
                              state.Gamepad.wButtons, state.Gamepad.bLeftTrigger,
                              state.Gamepad.bRightTrigger, state.Gamepad.sThumbLX,
                              state.Gamepad.sThumbLY);
            else
                std::snprintf(line, sizeof line, "none");
            if (std::strcmp(line, last[user]) != 0) {
                std::printf("user %lu: %s\n", user, line);
                std::fflush(stdout);
                std::strcpy(last[user], line);
            }
        }
        Sleep(10);
    }
    return bSeen ? 0 : 2;
}
