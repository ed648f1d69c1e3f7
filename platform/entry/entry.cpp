// Process entry of native programs: in a terminal, the terminal front end shows the program's
// dialogs while WinMain runs. Without one there is nobody to show them to, so the program
// says so and ends rather than wait for input that cannot come.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/kernel/module_resources.h"
#include "platform/terminal/front_end.h"

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "program";
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr,
                     "%s: needs a terminal: run it with its input and output on a terminal "
                     "(over SSH: ssh -t)\n",
                     program);
        return 1;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C"); // numbers are written as the C runtime writes them
    if (!platform::terminal::StartFrontEnd()) {
        std::fprintf(stderr, "%s: cannot take the terminal over\n", program);
        return 1;
    }
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    int result = WinMain(platform::ProgramInstance(), nullptr, commandLine.data(), 1);
    platform::terminal::StopFrontEnd();
    return result;
}
