// A table file of a test, read; a refusal fails the test.
#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "transport/table_file.h"

namespace simpleks {

inline TableTask ReadTable(const char* text) {
  auto read = ReadTableFile(text);
  if (auto* refusal = std::get_if<TableFileRefusal>(&read)) ADD_FAILURE() << RefusalText(*refusal);
  return std::get<TableTask>(read);
}

}  // namespace simpleks
