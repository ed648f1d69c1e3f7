// A fresh, empty folder as the current directory of each test, removed afterwards, so that
// tests use plain relative names as the program does. Handles opened through Open are
// closed at the end of the test if the test did not close them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char previous[MAX_PATH];
        ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, previous), 0u);
        previousFolder = previous;
        std::random_device random;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        do
            folder = base / ("kernel-test-" + std::to_string(random()));
        while (!std::filesystem::create_directory(folder));
        ASSERT_TRUE(SetCurrentDirectoryA(folder.string().c_str()));
    }

    void TearDown() override {
        for (HANDLE hFile : handles)
            CloseHandle(hFile);
        SetCurrentDirectoryA(previousFolder.c_str());
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
            SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(folder, ignored);
    }

    HANDLE Open(const char* name, DWORD access, DWORD shareMode, DWORD disposition) {
        HANDLE hFile = CreateFileA(name, access, shareMode, nullptr, disposition,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile != INVALID_HANDLE_VALUE)
            handles.push_back(hFile);
        return hFile;
    }

    void Close(HANDLE hFile) {
        for (auto it = handles.begin(); it != handles.end(); ++it)
            if (*it == hFile) {
                handles.erase(it);
                break;
            }
        EXPECT_TRUE(CloseHandle(hFile));
    }

    // Plain file contents, written and read with the C++ library, not the calls under test.
    static void WriteBytes(const char* name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const char* name) {
        std::ifstream file(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    static bool Exists(const char* name) {
        return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES;
    }

    std::filesystem::path folder;

private:
    std::string previousFolder;
    std::vector<HANDLE> handles;
};
