// configsav: prints, checks and writes config.sav.
//   configsav print [--json] FILE
//   configsav check FILE
//   configsav write TEXT OUT
//   configsav keys
//   configsav --help
// print and check also read config.pad beside FILE; write leaves it alone. TEXT is UTF-8
// (with or without a byte-order mark) or Shift-JIS. Output: UTF-8, on Windows UTF-16 to a
// console. The loader's reasons are in the user's language.
#include <sstream>
#include <string>

#include "tools/configsav/commands.h"
#include "tools/configsav/console_text.h"
#include "tools/configsav/message_texts.h"
#include "tools/configsav/pad_file.h"

namespace {

const char USAGE[] =
    "usage: configsav print [--json] FILE   the settings, the player map and the pads\n"
    "       configsav check FILE            whether the dialog loads FILE\n"
    "       configsav write TEXT OUT        OUT from the text form that print writes\n"
    "       configsav keys                  the key names and slot texts write takes\n"
    "       configsav --help                this text\n"
    "exit codes: 0 done, 1 a file the dialog rejects or a text with an error, 2 usage or a\n"
    "file that cannot be opened or written\n";

// The command's exit code; its output, UTF-8, on out and err.
int RunCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::string command = argc > 1 ? argv[1] : "";
    if ((command == "--help" || command == "-h" || command == "help") && argc == 2) {
        out << USAGE;
        return EXIT_LOADS;
    }
    if (command == "keys" && argc == 2)
        return KeysCommand(out);
    if (command == "print" && argc == 3)
        return PrintCommand(argv[2], ReadWholeFile(argv[2]), false, out, err,
                            ReadWholeFile(PadFileBeside(argv[2])));
    if (command == "print" && argc == 4 && std::string(argv[2]) == "--json")
        return PrintCommand(argv[3], ReadWholeFile(argv[3]), true, out, err,
                            ReadWholeFile(PadFileBeside(argv[3])));
    if (command == "check" && argc == 3)
        return CheckCommand(argv[2], ReadWholeFile(argv[2]), out, err,
                            ReadWholeFile(PadFileBeside(argv[2])));
    if (command == "write" && argc == 4) {
        FileContents text = ReadWholeFile(argv[2]);
        if (!text.bOpened || text.bReadFailed) {
            err << argv[2] << ": cannot read the file\n";
            return EXIT_TROUBLE;
        }
        return WriteCommand(argv[2], std::string(text.bytes.begin(), text.bytes.end()), argv[3],
                            err);
    }
    err << USAGE;
    return EXIT_TROUBLE;
}

} // namespace

int main(int argc, char** argv) {
    SetMessageLanguage(KEYCONFIG_LANGUAGE_USER);
    std::ostringstream out;
    std::ostringstream err;
    int status = RunCommand(argc, argv, out, err);
    ShowText(CONSOLE_OUT, out.str());
    ShowText(CONSOLE_ERROR, err.str());
    return status;
}
