// print, check and write.
#include "tools/configsav/commands.h"

#include <cstdio>
#include <filesystem>

#include "input/xinput_pads.h"
#include "keyconfig/saved/config_image.h"
#include "tools/configsav/config_check.h"
#include "tools/configsav/config_json.h"
#include "tools/configsav/config_text.h"
#include "tools/configsav/text_encoding.h"
#include "tools/configsav/file_replace.h"
#include "tools/configsav/pad_file.h"
#include "tools/configsav/slot_text.h"

namespace {

// The loader's verdict on a file in *pCheck and what padFile says of its pads in *pPads;
// EXIT_LOADS, or the exit code with its words: a rejection on `rejected`, a file that could not
// be opened on err. The labels then name the buttons of the pads padFile says XInput read, as
// the dialog does (the label builder takes them from the input system; here there is none).
int LoadFile(const std::string& name, const FileContents& file, const FileContents& padFile,
             std::ostream& rejected, std::ostream& err, ConfigCheck* pCheck, PadFileCheck* pPads) {
    // Starts from no XInput pads, so a mask left by earlier work cannot colour the first check.
    // The early returns below leave it at 0, and the callers' CXInputPadsKept puts the old value
    // back.
    SetXInputPadMask(0);
    if (!file.bOpened) {
        err << name << ": cannot open the file\n";
        return EXIT_TROUBLE;
    }
    *pCheck = CheckConfigBytes(file.bytes, file.bReadFailed);
    // A file that opened but failed while being read also ends here or passes here, since
    // bReadFailed went into the check. Only a failed open gives EXIT_TROUBLE.
    if (!ConfigLoads(*pCheck)) {
        rejected << name << ": rejected: " << RejectionText(*pCheck, file.bytes.size()) << "\n";
        return EXIT_REJECTED;
    }
    *pPads = CheckPadFile(padFile, pCheck->table, pCheck->map);
    // The mask can be worked out only now: the pad check needs the table and map that the first
    // pass decoded. That is why the bytes may be checked twice.
    uint32_t xinputPads = XInputPadsOf(*pPads);
    if (xinputPads != 0) {
        // Again, for the conflict sentences.
        SetXInputPadMask(xinputPads);
        *pCheck = CheckConfigBytes(file.bytes, file.bReadFailed);
    }
    // The mask stays set on return, so what the callers format afterwards is labelled under it
    // too.
    return EXIT_LOADS;
}

// Keeps the label builder's XInput pads as they were before a command, which sets them.
class CXInputPadsKept {
public:
    CXInputPadsKept() : previous(XInputPadMask()) {}
    // Runs on every return path of a command, early ones included. The object must therefore be
    // declared before LoadFile is called, or it would save the changed mask.
    ~CXInputPadsKept() { SetXInputPadMask(previous); }
    // A copy would restore the mask a second time, at the end of its own life.
    CXInputPadsKept(const CXInputPadsKept&) = delete;
    CXInputPadsKept& operator=(const CXInputPadsKept&) = delete;

private:
    uint32_t previous;
};

} // namespace

FileContents ReadWholeFile(const std::string& path) {
    FileContents file{};
    std::error_code ignored;
    // Tested first because on some systems fopen opens a directory and only the read fails. With
    // the error_code overload a missing path does not throw: it counts as no directory, and fopen
    // then fails, leaving bOpened false.
    if (std::filesystem::is_directory(path, ignored))
        return file;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr)
        return file;
    file.bOpened = true;
    uint8_t chunk[65536];
    std::size_t count;
    // A file of 70000 bytes can arrive as 65536 and then 4464. A count of 0 means either the end
    // or an error, and bytes read before an error are kept.
    while ((count = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        file.bytes.insert(file.bytes.end(), chunk, chunk + count);
    // Tells an error from the end of the file, and has to be asked before fclose ends the stream.
    file.bReadFailed = std::ferror(stream) != 0;
    std::fclose(stream);
    return file;
}

int PrintCommand(const std::string& name, const FileContents& file, bool bJson, std::ostream& out,
                 std::ostream& err, const FileContents& padFile) {
    CXInputPadsKept kept;
    ConfigCheck check{};
    PadFileCheck pads{};
    // err is passed for rejections as well, so out receives nothing but a configuration that
    // loads.
    int status = LoadFile(name, file, padFile, err, err, &check, &pads);
    if (status != EXIT_LOADS)
        return status;
    out << (bJson ? FormatConfigJson(check.table, check.map, FormatPadJson(pads))
                  : FormatConfigText(check.table, check.map) + FormatPadText(pads));
    return status;
}

int CheckCommand(const std::string& name, const FileContents& file, std::ostream& out,
                 std::ostream& err, const FileContents& padFile) {
    CXInputPadsKept kept;
    ConfigCheck check{};
    PadFileCheck pads{};
    // Here a rejection is the answer asked for and goes to out, while a file that cannot be opened
    // still goes to err.
    int status = LoadFile(name, file, padFile, out, err, &check, &pads);
    if (status != EXIT_LOADS)
        return status;
    // Conflicts are warnings too: the file loads, but a player may not get what they expect.
    std::vector<std::string> warnings = check.warnings;
    warnings.insert(warnings.end(), check.conflicts.begin(), check.conflicts.end());
    PadFindings padFindings = FindPadProblems(pads, check.table);
    warnings.insert(warnings.end(), padFindings.warnings.begin(), padFindings.warnings.end());
    for (const std::string& warning : warnings)
        out << name << ": warning: " << warning << "\n";
    for (const std::string& note : padFindings.notes)
        out << name << ": note: " << note << "\n";
    // The closing line counts warnings but not notes: "loads", "loads, 1 warning" or "loads, 2
    // warnings". The exit code is the same for all three.
    out << name << ": loads";
    if (!warnings.empty())
        out << ", " << warnings.size() << (warnings.size() == 1 ? " warning" : " warnings");
    out << "\n";
    return EXIT_LOADS;
}

// Converts, parses and encodes in memory before outPath is touched, so a rejected text leaves an
// existing file there as it was. Faults in the text give EXIT_REJECTED, a failed write
// EXIT_TROUBLE.
int WriteCommand(const std::string& textName, const std::string& fileBytes,
                 const std::string& outPath, std::ostream& err) {
    std::string text;
    std::string reason;
    if (!TextFileToUtf8(fileBytes, &text, &reason)) {
        err << textName << ": " << reason << "\n";
        return EXIT_REJECTED;
    }
    KeyAssignTable table;
    PlayerSettingMap map;
    TextError error;
    if (!ParseConfigText(text, &table, &map, &error)) {
        err << textName << ":" << error.line << ": " << error.message << "\n";
        return EXIT_REJECTED;
    }
    uint8_t image[CONFIG_FILE_SIZE];
    EncodeConfigImage(table, map, image);
    if (!ReplaceFileContents(outPath, std::vector<uint8_t>(image, image + CONFIG_FILE_SIZE),
                             &reason)) {
        err << outPath << ": cannot write: " << reason << "\n";
        return EXIT_TROUBLE;
    }
    return EXIT_LOADS;
}

int KeysCommand(std::ostream& out) {
    out << "Keys by scan code, as print writes them and write reads them (names are "
           "case-sensitive):\n";
    // The counter must be wider than a byte: a uint8_t would wrap from 255 to 0 and the loop would
    // not end.
    for (int16_t code = 0; code < 256; ++code) {
        KeyAssign key{KEYASSIGN_KEYBOARD, code};
        if (!Utf8Label(key).empty()) {
            char number[8];
            // Five columns, two spaces and the terminator fill the 8 bytes exactly, so a wider
            // format needs a larger buffer.
            std::snprintf(number, sizeof number, "%5d  ", code);
            out << number << FormatSlotText(key) << "\n";
        }
    }
    out << "Other slot texts:\n"
           "  UNDEF            unassigned\n"
           "  PADn:Btn[m]      button m (1..32) of pad n\n"
        << "  " << ShiftJisToUtf8("PADn:↑ PADn:↓ PADn:← PADn:→")
        << "  up, down, left, right of pad n\n"
        << "  PADn:A PADn:B PADn:X PADn:Y PADn:LB PADn:RB PADn:Back PADn:Start PADn:LS PADn:RS\n"
           "  PADn:LT PADn:RT  buttons 1..12 of pad n (print's names for a pad read through "
           "XInput)\n"
        << "  (device code)    any stored value, alone or after its label\n";
    return EXIT_LOADS;
}
