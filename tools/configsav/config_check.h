// The loader's verdict on a file's bytes, with its reason, and warnings for values it takes
// as stored but the dialog cannot show as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyconfig/saved/config_image.h"

struct ConfigCheck {
    bool bReadFailed;           // the bytes could not all be read: the loader's read failure
    ConfigImageVerdict verdict; // when they were read
    KeyAssignTable table;       // as loaded, when the file loads
    PlayerSettingMap map;
    std::vector<std::string> warnings;
    std::vector<std::string> conflicts; // inputs bound twice, players sharing a setting
};

ConfigCheck CheckConfigBytes(const std::vector<uint8_t>& bytes, bool bReadFailed);

bool ConfigLoads(const ConfigCheck& check);

// The loader's message in UTF-8, in the message language (MessageText), and what exactly is
// wrong.
std::string RejectionText(const ConfigCheck& check, std::size_t size);
