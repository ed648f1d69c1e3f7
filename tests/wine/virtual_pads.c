/* Virtual game pads for the Wine tests: a Linux library preloaded (LD_PRELOAD) into a prefix's
 * processes. In Wine's device host (winedevice), once its HID bus has started SDL 2, a thread
 * of its own attaches SDL virtual joysticks, which the bus turns into HID pads, and sets their
 * state from one-line commands read from a FIFO. Every other process is left alone.
 *
 *   KEYCONFIG_PADS_FIFO  the FIFO the commands come from
 *   KEYCONFIG_PADS_LOG   where the library says what it did: "host PID", "ready PID", then one
 *                        line per command, "ok ..." or "error ..."
 *
 * Commands (SLOT is a small number the test picks, 1..16):
 *   attach SLOT VVVV:PPPP joystick|controller AXES BUTTONS HATS NAME...
 *   button SLOT N 0|1
 *   axis SLOT N VALUE              (-32768..32767)
 *   hat SLOT N centered|up|right|down|left|VALUE
 *   detach SLOT
 *
 * A plain joystick has one axis more than AXES, which the library moves all the time (see
 * REPORT_MS). SDL is the one the device host loaded; its functions are found with dlsym, so the
 * library links nothing but libc and libdl. */
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#define PAD_SLOTS 16
// A plain joystick gets one axis more than asked for, which moves by one step every
// REPORT_MS: the pad then reports all the time, as most USB pads do, and a program that has
// just acquired it reads its state at once (Wine's DirectInput reads a pad from its reports).
#define REPORT_MS 20

typedef struct SdlCalls {
    Uint32 (*WasInit)(Uint32);
    int (*AttachVirtualEx)(const SDL_VirtualJoystickDesc*);
    int (*DetachVirtual)(int);
    SDL_Joystick* (*Open)(int);
    void (*Close)(SDL_Joystick*);
    SDL_JoystickID (*InstanceID)(SDL_Joystick*);
    int (*NumJoysticks)(void);
    SDL_JoystickID (*DeviceInstanceID)(int);
    int (*SetVirtualAxis)(SDL_Joystick*, int, Sint16);
    int (*SetVirtualButton)(SDL_Joystick*, int, Uint8);
    int (*SetVirtualHat)(SDL_Joystick*, int, Uint8);
    const char* (*GetError)(void);
} SdlCalls;

static SdlCalls g_sdl;
static SDL_Joystick* g_pads[PAD_SLOTS + 1];
static int g_report_axis[PAD_SLOTS + 1]; // the extra axis, or -1 for a controller
static Sint16 g_report_value;
static char g_names[PAD_SLOTS + 1][128];
static FILE* g_log;

static void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(g_log, format, args);
    va_end(args);
    fputc('\n', g_log);
    fflush(g_log);
}

static void pause_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static int find_sdl(void) {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return 0;
#define FIND(member, name)                                                                         \
    if (!(*(void**)& g_sdl.member = dlsym(library, name))) {                                       \
        say("error: SDL has no %s (SDL 2.24 or later is needed)", name);                           \
        return -1;                                                                                 \
    }
    FIND(WasInit, "SDL_WasInit")
    FIND(AttachVirtualEx, "SDL_JoystickAttachVirtualEx")
    FIND(DetachVirtual, "SDL_JoystickDetachVirtual")
    FIND(Open, "SDL_JoystickOpen")
    FIND(Close, "SDL_JoystickClose")
    FIND(InstanceID, "SDL_JoystickInstanceID")
    FIND(NumJoysticks, "SDL_NumJoysticks")
    FIND(DeviceInstanceID, "SDL_JoystickGetDeviceInstanceID")
    FIND(SetVirtualAxis, "SDL_JoystickSetVirtualAxis")
    FIND(SetVirtualButton, "SDL_JoystickSetVirtualButton")
    FIND(SetVirtualHat, "SDL_JoystickSetVirtualHat")
    FIND(GetError, "SDL_GetError")
#undef FIND
    return 1;
}

static SDL_Joystick* slot_pad(const char* text, int* slot) {
    char* end;
    long n = strtol(text ? text : "", &end, 10);
    if (!text || *end || n < 1 || n > PAD_SLOTS)
        return NULL;
    *slot = (int)n;
    return g_pads[n];
}

static int parse_number(const char* text, long low, long high, long* value) {
    char* end;
    if (!text || !*text)
        return 0;
    errno = 0;
    *value = strtol(text, &end, 0);
    return !*end && !errno && *value >= low && *value <= high;
}

static int parse_hat(const char* text, long* value) {
    static const struct {
        const char* name;
        Uint8 value;
    } names[] = {{"centered", SDL_HAT_CENTERED},   {"up", SDL_HAT_UP},
                 {"right", SDL_HAT_RIGHT},         {"down", SDL_HAT_DOWN},
                 {"left", SDL_HAT_LEFT},           {"rightup", SDL_HAT_RIGHTUP},
                 {"rightdown", SDL_HAT_RIGHTDOWN}, {"leftup", SDL_HAT_LEFTUP},
                 {"leftdown", SDL_HAT_LEFTDOWN}};
    for (size_t i = 0; text && i < sizeof names / sizeof names[0]; i++) {
        if (!strcmp(text, names[i].name)) {
            *value = names[i].value;
            return 1;
        }
    }
    return parse_number(text, 0, 15, value);
}

static void attach(char* rest) {
    char* slot_text = strtok(rest, " ");
    char* ids = strtok(NULL, " ");
    char* type = strtok(NULL, " ");
    char* axes = strtok(NULL, " ");
    char* buttons = strtok(NULL, " ");
    char* hats = strtok(NULL, " ");
    char* name = strtok(NULL, "");
    int slot = 0;
    unsigned vendor, product;
    long naxes, nbuttons, nhats;
    char tail;
    if (slot_pad(slot_text, &slot) || !slot) {
        say("error attach: slot \"%s\" is taken or not 1..%d", slot_text ? slot_text : "",
            PAD_SLOTS);
        return;
    }
    if (!ids || sscanf(ids, "%4x:%4x%c", &vendor, &product, &tail) != 2 || !type ||
        (strcmp(type, "joystick") && strcmp(type, "controller")) ||
        !parse_number(axes, 0, 16, &naxes) || !parse_number(buttons, 0, 32, &nbuttons) ||
        !parse_number(hats, 0, 4, &nhats) || !name || !*name) {
        say("error attach: expected \"attach SLOT VVVV:PPPP joystick|controller AXES BUTTONS "
            "HATS NAME\"");
        return;
    }
    snprintf(g_names[slot], sizeof g_names[slot], "%s", name);
    SDL_VirtualJoystickDesc desc;
    memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type =
        strcmp(type, "controller") ? SDL_JOYSTICK_TYPE_UNKNOWN : SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    int controller = desc.type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // A controller's axes are those of its mapping: it gets no extra one.
    desc.naxes = (Uint16)(controller ? naxes : naxes + 1);
    desc.nbuttons = (Uint16)nbuttons;
    desc.nhats = (Uint16)nhats;
    desc.vendor_id = (Uint16)vendor;
    desc.product_id = (Uint16)product;
    desc.name = g_names[slot];
    int index = g_sdl.AttachVirtualEx(&desc);
    if (index < 0) {
        say("error attach %d: SDL_JoystickAttachVirtualEx: %s", slot, g_sdl.GetError());
        return;
    }
    SDL_Joystick* pad = g_sdl.Open(index);
    if (!pad) {
        say("error attach %d: SDL_JoystickOpen(%d): %s", slot, index, g_sdl.GetError());
        g_sdl.DetachVirtual(index);
        return;
    }
    g_pads[slot] = pad;
    g_report_axis[slot] = controller ? -1 : (int)naxes;
    say("ok attach %d %04x:%04x %s \"%s\"", slot, vendor, product, type, name);
}

static void detach(char* rest) {
    int slot = 0;
    SDL_Joystick* pad = slot_pad(strtok(rest, " "), &slot);
    if (!pad) {
        say("error detach: no pad in that slot");
        return;
    }
    // Device indexes move as pads come and go; the instance id stays.
    SDL_JoystickID id = g_sdl.InstanceID(pad);
    int count = g_sdl.NumJoysticks();
    for (int index = 0; index < count; index++) {
        if (g_sdl.DeviceInstanceID(index) == id) {
            // Closed first: a pad detached while the library still had it open, a button
            // held, kept the next pad attached from ever reaching Wine (measured).
            g_sdl.Close(pad);
            g_sdl.DetachVirtual(index);
            g_pads[slot] = NULL;
            say("ok detach %d", slot);
            return;
        }
    }
    say("error detach %d: SDL lists no joystick with instance %d", slot, (int)id);
}

static void set_state(const char* verb, char* rest) {
    int slot = 0;
    SDL_Joystick* pad = slot_pad(strtok(rest, " "), &slot);
    char* which = strtok(NULL, " ");
    char* value_text = strtok(NULL, " ");
    long n, value;
    int ok;
    if (!pad || !parse_number(which, 0, 31, &n)) {
        say("error %s: expected \"%s SLOT N VALUE\" with a pad in SLOT", verb, verb);
        return;
    }
    if (!strcmp(verb, "button"))
        ok = parse_number(value_text, 0, 1, &value) &&
             g_sdl.SetVirtualButton(pad, (int)n, (Uint8)value) == 0;
    else if (!strcmp(verb, "axis"))
        ok = parse_number(value_text, -32768, 32767, &value) &&
             g_sdl.SetVirtualAxis(pad, (int)n, (Sint16)value) == 0;
    else
        ok = parse_hat(value_text, &value) && g_sdl.SetVirtualHat(pad, (int)n, (Uint8)value) == 0;
    if (ok)
        say("ok %s %d %ld %ld", verb, slot, n, value);
    else
        say("error %s %d %ld %s: %s", verb, slot, n, value_text ? value_text : "",
            g_sdl.GetError());
}

static void send_reports(void) {
    g_report_value = (Sint16)!g_report_value;
    for (int slot = 1; slot <= PAD_SLOTS; slot++)
        if (g_pads[slot] && g_report_axis[slot] >= 0)
            g_sdl.SetVirtualAxis(g_pads[slot], g_report_axis[slot], g_report_value);
}

static void run_command(char* line) {
    char* verb = strtok(line, " ");
    char* rest = strtok(NULL, "");
    if (!verb)
        return;
    if (!strcmp(verb, "attach"))
        attach(rest);
    else if (!strcmp(verb, "detach"))
        detach(rest);
    else if (!strcmp(verb, "button") || !strcmp(verb, "axis") || !strcmp(verb, "hat"))
        set_state(verb, rest);
    else
        say("error: unknown command \"%s\"", verb);
}

static void* serve(void* fifo_path) {
    int found;
    // The bus loads SDL and starts its joystick subsystem on a thread of its own.
    while ((found = find_sdl()) == 0)
        pause_ms(50);
    if (found < 0)
        return NULL;
    while (!g_sdl.WasInit(SDL_INIT_JOYSTICK))
        pause_ms(50);
    // O_RDWR: the FIFO stays open between writers, so a read never sees an end of file.
    int fd = open((const char*)fifo_path, O_RDWR);
    if (fd < 0) {
        say("error: cannot open %s: %s", (const char*)fifo_path, strerror(errno));
        return NULL;
    }
    // One reader at a time: a device host that starts while another still reads waits for it
    // to end instead of taking half the commands.
    if (flock(fd, LOCK_EX) != 0) {
        say("error: cannot lock %s: %s", (const char*)fifo_path, strerror(errno));
        return NULL;
    }
    say("ready %d (SDL subsystems 0x%x)", (int)getpid(), (unsigned)g_sdl.WasInit(0));
    char line[512];
    size_t used = 0;
    struct pollfd wait = {fd, POLLIN, 0};
    for (;;) {
        int ready = poll(&wait, 1, REPORT_MS);
        if (ready == 0) {
            send_reports();
            continue;
        }
        if (ready < 0 && errno == EINTR)
            continue;
        ssize_t got = ready < 0 ? -1 : read(fd, line + used, sizeof line - 1 - used);
        if (got <= 0) {
            say("error: reading %s: %s", (const char*)fifo_path, got < 0 ? strerror(errno) : "end");
            return NULL;
        }
        used += (size_t)got;
        line[used] = 0;
        char* end;
        while ((end = strchr(line, '\n')) != NULL) {
            *end = 0;
            if (end > line && end[-1] == '\r')
                end[-1] = 0;
            run_command(line);
            used -= (size_t)(end + 1 - line);
            memmove(line, end + 1, used + 1);
        }
        if (used == sizeof line - 1) {
            say("error: a command longer than %d bytes", (int)sizeof line - 2);
            used = 0;
        }
    }
}

static int in_device_host(void) {
    char cmdline[4096];
    int fd = open("/proc/self/cmdline", O_RDONLY);
    if (fd < 0)
        return 0;
    ssize_t size = read(fd, cmdline, sizeof cmdline - 1);
    close(fd);
    if (size <= 0)
        return 0;
    for (ssize_t i = 0; i < size; i++)
        if (!cmdline[i])
            cmdline[i] = ' ';
    cmdline[size] = 0;
    return strstr(cmdline, "winedevice") != NULL;
}

__attribute__((constructor)) static void start(void) {
    const char* fifo = getenv("KEYCONFIG_PADS_FIFO");
    const char* log = getenv("KEYCONFIG_PADS_LOG");
    if (!fifo || !log || !in_device_host())
        return;
    g_log = fopen(log, "a");
    if (!g_log)
        return;
    say("host %d", (int)getpid());
    static char path[4096];
    snprintf(path, sizeof path, "%s", fifo);
    pthread_t thread;
    if (pthread_create(&thread, NULL, serve, path) != 0) {
        say("error: no thread");
        return;
    }
    pthread_detach(thread);
}
