// The component's version; the same as the CMake package's (find_package(keyconfig 1.0)).
#pragma once

#define KEYCONFIG_VERSION_MAJOR 1
#define KEYCONFIG_VERSION_MINOR 0
#define KEYCONFIG_VERSION_PATCH 0
#define KEYCONFIG_VERSION_STRING "1.0.0"
// One number that grows with every release: major * 10000 + minor * 100 + patch.
#define KEYCONFIG_VERSION                                                                          \
    (KEYCONFIG_VERSION_MAJOR * 10000 + KEYCONFIG_VERSION_MINOR * 100 + KEYCONFIG_VERSION_PATCH)
