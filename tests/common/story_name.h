// A test's name from its story, for the cases of a table: letters and digits kept, every
// other run of characters turned into one underscore.
#pragma once

#include <cctype>
#include <string>

inline std::string StoryName(const char* story) {
    std::string name;
    for (const char* p = story; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}
