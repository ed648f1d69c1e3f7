#include "platform/terminal/terminal_mode.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define STANDIN_HAS_SANITIZER 1
#endif

namespace platform::terminal {
namespace {

// Alternate screen, cursor hidden, no line wrap, keypad application mode, whole screen clear.
const char kEnterSequence[] = "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b=\x1b[0m\x1b[2J";
const char kLeaveSequence[] = "\x1b[0m\x1b(B\x1b>\x1b[?7h\x1b[?25h\x1b[?1049l";

volatile std::sig_atomic_t entered = 0;
volatile std::sig_atomic_t repaintRequested = 0;
volatile std::sig_atomic_t pendingEndSignal = 0;
int wakeUp[2] = {-1, -1}; // a byte is written to [1] when an end signal is held
struct termios savedMode;
int savedStderr = -1; // the real stderr while messages are held back
int heldBack = -1;    // the temporary file that takes them

const int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[65];
bool handlersInstalled = false;

void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t done = ::write(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return;
        data += done;
        size -= std::size_t(done);
    }
}

// The raw mode: bytes as they come, no echo; Ctrl+C, Ctrl+\ and Ctrl+Z keep their signals.
void ApplyMode() {
    struct termios raw = savedMode;
    raw.c_iflag &= ~tcflag_t(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON | PARMRK);
    raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    WriteAll(STDOUT_FILENO, kEnterSequence, sizeof kEnterSequence - 1);
}

void RestoreMode() {
    WriteAll(STDOUT_FILENO, kLeaveSequence, sizeof kLeaveSequence - 1);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedMode);
}

// Puts the real stderr back and writes what was held back to it.
void ReleaseStderr() {
    if (heldBack < 0)
        return;
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    savedStderr = -1;
    char buffer[512];
    if (lseek(heldBack, 0, SEEK_SET) == 0)
        for (;;) {
            ssize_t got = ::read(heldBack, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            WriteAll(STDERR_FILENO, buffer, std::size_t(got));
        }
    close(heldBack);
    heldBack = -1;
}

void HoldBackStderr() {
    std::fflush(stderr);
    const char* folder = std::getenv("TMPDIR");
    char path[512];
    std::snprintf(path, sizeof path, "%s/platform-stderr-XXXXXX",
                  folder && *folder ? folder : "/tmp");
    int fd = mkstemp(path);
    if (fd < 0)
        return; // messages then go to the terminal as they come
    unlink(path);
    savedStderr = dup(STDERR_FILENO);
    if (savedStderr < 0) {
        close(fd);
        return;
    }
    dup2(fd, STDERR_FILENO);
    heldBack = fd;
}

void Reinstate(int signal) {
    sigaction(signal, &previousActions[signal], nullptr);
}

// SIGINT, SIGTERM, SIGHUP: held while the terminal is taken over (the front end ends the
// program between two messages). SIGQUIT (Ctrl+\) is the way out of a program that no
// longer answers: the terminal is given back and the program ends at once, as it does for
// every end signal while the terminal is not taken over.
void OnEndSignal(int signal) {
    if (!entered || signal == SIGQUIT) {
        LeaveTerminalMode();
        Reinstate(signal);
        raise(signal);
        return;
    }
    if (pendingEndSignal == 0)
        pendingEndSignal = signal;
    int savedErrno = errno;
    if (wakeUp[1] >= 0) {
        ssize_t written = ::write(wakeUp[1], "!", 1); // a full pipe has a wake-up waiting
        (void)written;
    }
    errno = savedErrno;
}

// A crash: give the terminal back and let the fault happen again under the handler that
// was there before (a sanitizer's, or the default one), so it is reported as usual.
void OnCrashSignal(int signal, siginfo_t* info, void*) {
    LeaveTerminalMode();
    Reinstate(signal);
    if (info == nullptr || info->si_code <= 0)
        raise(signal); // sent, not caused: it would not come back by itself
}

void OnSuspend(int) {
    int savedErrno = errno;
    if (entered)
        RestoreMode();
    signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP); // stops here until SIGCONT
    struct sigaction action {};
    action.sa_handler = &OnSuspend;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
    errno = savedErrno;
}

void OnContinue(int) {
    int savedErrno = errno;
    if (entered)
        ApplyMode();
    repaintRequested = 1;
    errno = savedErrno;
}

void OnResize(int) {
    repaintRequested = 1;
}

void InstallHandlers() {
    if (handlersInstalled)
        return;
    handlersInstalled = true;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    if (pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        wakeUp[0] = wakeUp[1] = -1;
    for (int signal : kEndSignals) {
        action.sa_handler = &OnEndSignal;
        action.sa_flags = SA_RESTART; // a held signal lets the work in hand go on
        sigaction(signal, &action, &previousActions[signal]);
        if (previousActions[signal].sa_handler == SIG_IGN)
            Reinstate(signal); // ignored by whoever started us (nohup): it stays ignored
    }
    for (int signal : kCrashSignals) {
        action.sa_sigaction = &OnCrashSignal;
        action.sa_flags = SA_SIGINFO;
        sigaction(signal, &action, &previousActions[signal]);
    }
    action.sa_flags = SA_RESTART;
    action.sa_handler = &OnSuspend;
    sigaction(SIGTSTP, &action, nullptr);
    action.sa_handler = &OnContinue;
    sigaction(SIGCONT, &action, nullptr);
    action.sa_handler = &OnResize;
    sigaction(SIGWINCH, &action, nullptr);
    std::atexit(&LeaveTerminalMode);
#ifdef STANDIN_HAS_SANITIZER
    __sanitizer_set_death_callback(&LeaveTerminalMode);
#endif
}

} // namespace

bool EnterTerminalMode() {
    if (entered)
        return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return false;
    if (tcgetattr(STDIN_FILENO, &savedMode) != 0)
        return false;
    InstallHandlers();
    HoldBackStderr();
    entered = 1;
    ApplyMode();
    repaintRequested = 1;
    return true;
}

void LeaveTerminalMode() {
    if (!entered)
        return;
    entered = 0;
    RestoreMode();
    ReleaseStderr();
}

bool TerminalSize(int& cols, int& rows) {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return false;
    cols = size.ws_col;
    rows = size.ws_row;
    return true;
}

bool TakeRepaintRequest() {
    if (!repaintRequested)
        return false;
    repaintRequested = 0;
    return true;
}

long HeldBackMessageBytes() {
    struct stat status {};
    if (heldBack < 0 || fstat(heldBack, &status) != 0)
        return 0;
    return long(status.st_size);
}

void WriteToTerminal(const std::string& bytes) {
    WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

int PendingEndSignal() {
    return pendingEndSignal;
}

int EndSignalDescriptor() {
    return wakeUp[0];
}

void EndBySignal(int signal) {
    LeaveTerminalMode();
    Reinstate(signal);
    raise(signal);
    // Still here: the handler before ours let the program go on. End as the default would.
    std::signal(signal, SIG_DFL);
    raise(signal);
    _exit(128 + signal);
}

} // namespace platform::terminal
