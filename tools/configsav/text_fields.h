// Small pieces of line parsing shared by the text form's readers.
#pragma once

#include <string>

// The text without leading and trailing blanks (spaces and tabs).
std::string TrimBlanks(const std::string& text);

// A decimal number: an optional '-' and at most 6 digits, nothing else. False otherwise.
bool ParseNumber(const std::string& text, long* pValue);

// The text quoted for a message, control bytes written as \xNN.
std::string Quoted(const std::string& text);
