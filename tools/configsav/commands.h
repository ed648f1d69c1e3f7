// The three commands on contents already read, so that tests and fuzz runs call them as the
// program does. Each returns the program's exit code.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

constexpr int EXIT_LOADS = 0;    // printed, checked or written
constexpr int EXIT_REJECTED = 1; // the file or the text is not one
constexpr int EXIT_TROUBLE = 2;  // usage, or a file that cannot be opened or written

struct FileContents {
    bool bOpened;     // false: the file could not be opened
    bool bReadFailed; // opened, but not all of it could be read
    std::vector<uint8_t> bytes;
};

FileContents ReadWholeFile(const std::string& path);

// The text form (or JSON) on out, with the pads of padFile (config.pad beside the file; not
// opened: none); a rejection on err.
int PrintCommand(const std::string& name, const FileContents& file, bool bJson, std::ostream& out,
                 std::ostream& err, const FileContents& padFile = FileContents());

// Warnings, those of padFile too, its notes, and the verdict (which counts the warnings) on out.
int CheckCommand(const std::string& name, const FileContents& file, std::ostream& out,
                 std::ostream& err, const FileContents& padFile = FileContents());

// Makes outPath from the text form in a text file's bytes (UTF-8 with or without a byte-order
// mark, or Shift-JIS); errors as "textName:line: message" on err.
int WriteCommand(const std::string& textName, const std::string& fileBytes,
                 const std::string& outPath, std::ostream& err);

// The slot texts write takes: every key by scan code as print writes it, then the other forms.
int KeysCommand(std::ostream& out);
