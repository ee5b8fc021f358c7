// Shared by the task-store tests: a fresh temporary working directory per
// test, the texts a recording sink was shown, and raw file bytes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message_sink.h"
#include "store/task_dialogs.h"
#include "store/task_file.h"

namespace simpleks {

// The texts the sink was shown, all of which must have been Information.
inline std::vector<std::string> InformationTexts(const MessageRecord& sink) {
  std::vector<std::string> texts;
  for (const auto& [kind, text] : sink.messages) {
    EXPECT_EQ(kind, MessageKind::Information) << text;
    texts.push_back(text);
  }
  return texts;
}

// The list a dialog fills from these index lines, by the load-and-delete
// dialog's rule (both rules agree on lines "zad" + number + ".txt").
inline TaskList ListOf(std::vector<std::string> lines) {
  TaskList list;
  for (const std::string& line : lines) list.entries.push_back(IndexFile::PozoviEntryOf(line));
  list.lines = std::move(lines);
  return list;
}

// Every test runs in its own empty folder, since the store works on relative
// file names in the current directory.
class TempWorkDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "simpleks-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static void WriteBytes(const std::string& name, std::string_view bytes) {
    std::ofstream file(name, std::ios::binary);
    file << bytes;
  }
  static std::string ReadBytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }
  // The names in the working directory, sorted.
  static std::vector<std::string> DirectoryNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};

}  // namespace simpleks
