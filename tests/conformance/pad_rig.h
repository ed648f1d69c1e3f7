// Test pads plugged in and pulled out for the conformance cases: natively through the
// stand-in's test driver (pad_rig_native.cpp), under Wine through the virtual pads of the Wine
// tests (pad_rig_wine.cpp; the program runs under tests/wine/with_pads.sh). Each call returns
// once DirectInput's enumeration of attached pads shows the change, or fails and says why.
#pragma once

#include <cstdint>
#include <string>

// A plain pad with two axes, twelve buttons and a hat, named pszName, with the vendor and
// product ids given. SLOT (1..16) is the test's own name for it.
bool PlugInPad(int slot, const char* pszName, uint16_t vendor, uint16_t product,
               std::string* pError);
bool PullOutPad(int slot, std::string* pError);
