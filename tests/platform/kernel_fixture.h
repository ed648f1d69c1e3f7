// A fresh platform and a scratch folder as the current directory, for tests of the stand-in's
// kernel services and the driver's hold on them.
#pragma once

#include "tests/common/scratch_folder.h"
#include "platform/common/platform_reset.h"

class KernelTest : public ScratchFolder {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        ScratchFolder::SetUp();
    }

    // Writes bytes through WriteFile and returns what the call reported.
    struct Outcome {
        BOOL bOk;
        DWORD done;
        DWORD error;
    };
    static Outcome Write(HANDLE hFile, const std::string& bytes) {
        DWORD done = 99;
        SetLastError(ERROR_SUCCESS);
        BOOL bOk = WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &done, nullptr);
        return {bOk, done, GetLastError()};
    }
    static Outcome Read(HANDLE hFile, std::string& bytes, DWORD count) {
        DWORD done = 99;
        bytes.assign(count, '\0');
        SetLastError(ERROR_SUCCESS);
        BOOL bOk = ReadFile(hFile, &bytes[0], count, &done, nullptr);
        bytes.resize(bOk ? done : 0);
        return {bOk, done, GetLastError()};
    }
};
