// Process entry of native programs: calls WinMain with the program's module instance.
#include <cstring>
#include <string>

#include "platform/seam.h"
#include "platform/standin/module_resources.h"

int main(int argc, char** argv) {
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(standin::ProgramInstance(), nullptr, commandLine.data(), 1);
}
