// Gives a file new contents all at once: the bytes go to a fresh file beside it, which then
// takes its name. On any failure the file is as it was and no other file is left behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False with the reason in *pError.
bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* pError);
