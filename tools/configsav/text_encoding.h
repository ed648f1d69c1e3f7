// UTF-8, the text form's encoding, from the component's Shift-JIS texts and from text files.
#pragma once

#include <string>

std::string Utf16ToUtf8(const std::u16string& units);

// A character Shift-JIS has and UTF-8 not (none) or a byte that starts none: '?'.
std::string ShiftJisToUtf8(const std::string& sjis);

bool IsUtf8(const std::string& bytes);

// A text file's bytes as UTF-8: UTF-8 with or without a byte-order mark (which goes), or else
// Shift-JIS (code page 932), as an editor on a Japanese Windows saves it. A file is taken as
// UTF-8 whole when it is valid UTF-8; a Shift-JIS text with its arrows and kana is not. False
// for UTF-16 (byte-order mark FF FE or FE FF), with the reason in *pError.
bool TextFileToUtf8(const std::string& bytes, std::string* pText, std::string* pError);
