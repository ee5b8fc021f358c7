// The small text file of a transportation or assignment task, and the check
// of one number of the table, shared by the file reader and the window's
// cells.
//
//   [min|max]                 optional, min by default
//   [rasporedjivanje]         an assignment task
//   m n
//   c11 ... c1n s1            transportation: costs and the supply, m lines
//   d1 ... dn                 then the demands
//   c11 ... c1n               assignment: m lines of costs
//
// Numbers are separated by blanks or tabs; a cost M is a forbidden route;
// empty lines and lines starting with # are skipped; CR LF reads as LF.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "transport/table_task.h"

namespace simpleks {

enum class NumberRole { Cost, Supply, Demand };

// A number written as the task's numbers are (decimals with '.', within the
// range a float holds); a cost may also be M, a supply or demand is at least
// 0. Otherwise the reason, as a sentence part: "'7,5' nije broj".
std::variant<TableCost, std::string> ReadTableNumber(std::string_view text, NumberRole role);

struct TableFileRefusal {
  int line = 0;  // 1-based; the line after the last when the file ends early
  std::string reason;
};

std::variant<TableTask, TableFileRefusal> ReadTableFile(std::string_view bytes);

// The file's text, which ReadTableFile reads back to the same task.
std::string TableFileText(const TableTask& task);

// "red 4: ponuda ne moze biti negativna".
std::string RefusalText(const TableFileRefusal& refusal);

}  // namespace simpleks
