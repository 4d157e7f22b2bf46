/*
 * Gives each save test a private folder and a reset store, and offers raw access to the files
 * behind the store's back. SetUp derives the folder from the process id and the test name, and
 * TearDown removes it. The text helpers bypass the store's cache, so a test can plant damaged
 * files or see what was really written. Nothing creates the folder up front, so a test can also
 * check that it stayed absent.
 */
#pragma once
// A fresh save folder per test under the system's temporary folder, removed
// afterwards, so tests never touch the working directory or each other.

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/save/save_game_store.h"
#include "engine/save/save_state.h"

namespace engine::save_test {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterised tests contain slashes, which would turn one folder name into
        // nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test programs that run at the same time apart.
        root_ = std::filesystem::temp_directory_path() / ("kestrun-save-" + std::to_string(::getpid()));
        folder_ = root_ / name / "saves";
        std::filesystem::remove_all(folder_);
        // The reset has to come first: it returns the store to its default folder and would undo
        // SetFolder.
        ResetSaveState();
        SaveGameStore::SetFolder(folder_);
    }

    void TearDown() override {
        ResetSaveState();
        std::filesystem::remove_all(root_);
    }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(std::string_view file) const { return folder_ / std::string(file); }

    std::string ReadText(std::string_view file) const {
        // Binary mode keeps line endings unchanged. A missing file reads as an empty string.
        std::ifstream in(PathOf(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteText(std::string_view file, std::string_view text) const {
        // A test may plant a file before any save has created the folder.
        std::filesystem::create_directories(folder_);
        std::ofstream out(PathOf(file), std::ios::binary);
        out << text;
    }

    // Every file name in the save folder, sorted.
    std::vector<std::string> FolderListing() const {
        std::vector<std::string> names;
        // Iterating over a missing directory would throw. A folder that was never created counts
        // as empty.
        if (!std::filesystem::exists(folder_)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no specified order, and tests compare the list exactly.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path folder_;
};

} // namespace engine::save_test
