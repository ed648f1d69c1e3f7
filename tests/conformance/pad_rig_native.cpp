// Test pads on the stand-in: its test driver's virtual pads.
#include "tests/conformance/pad_rig.h"

#include <map>

#include "platform/dinput/dinput_driver.h"

namespace {

std::map<int, int> padOfSlot;

} // namespace

bool PlugInPad(int slot, const char* pszName, uint16_t vendor, uint16_t product,
               std::string* pError) {
    if (padOfSlot.count(slot) != 0) {
        *pError = "slot " + std::to_string(slot) + " is taken";
        return false;
    }
    int pad = platform::driver::AddPad();
    // The product GUID as the enumeration gives it: product and vendor ids in Data1.
    GUID productGuid{uint32_t(product) << 16 | vendor, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
    platform::driver::SetPadProduct(pad, productGuid, pszName);
    platform::driver::SetPadInstance(pad, platform::driver::PadInstanceGuid(pad), pszName);
    padOfSlot[slot] = pad;
    return true;
}

bool PullOutPad(int slot, std::string* pError) {
    auto found = padOfSlot.find(slot);
    if (found == padOfSlot.end()) {
        *pError = "no pad in slot " + std::to_string(slot);
        return false;
    }
    platform::driver::DetachPad(found->second);
    padOfSlot.erase(found);
    return true;
}
