/*
 * Builds a linear program by drawing a point first and then fitting each row's right-hand side
 * around it, so the point stays a solution. GenerateTask draws from one Sequence and stores
 * numbers only; Memo1 and Edit2 turn them into text when asked, both through Terms. The order of
 * draws is part of the result: a draw added or moved changes the numbers after it.
 */
#include "generated_task.h"

#include <cstdint>

namespace simpleks::bench {
namespace {

// A fixed linear congruential sequence, so every run and every machine
// generates the same tasks.
class Sequence {
 public:
  explicit Sequence(std::uint64_t start) : state_(start) {}
  int Next(int low, int high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The shift keeps the top 31 bits, which fit an int and repeat far less soon than the low bits
    // of such a sequence.
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  std::uint64_t state_;
};

std::string Terms(const std::vector<int>& coefficients) {
  std::string text;
  for (std::size_t j = 0; j < coefficients.size(); ++j) {
    const int c = coefficients[j];
    // {3, -2, 0} gives "3x1-2x2+0x3": a zero keeps its term.
    if (c < 0) {
      text += "-";
    } else if (j > 0) {
      text += "+";
    }
    text += std::to_string(c < 0 ? -c : c) + "x" + std::to_string(j + 1);
  }
  return text;
}

}  // namespace

int GeneratedTask::Columns() const {
  int columns = variables;
  for (RelationKind relation : relations) columns += AddedColumns(relation);
  return columns;
}

std::string GeneratedTask::Memo1() const {
  std::string text;
  for (int i = 0; i < rows; ++i) {
    if (i > 0) text += "\r\n";
    text +=
        Terms(coefficients[i]) + std::string(RelationText(relations[i])) + std::to_string(rhs[i]);
  }
  return text;
}

std::string GeneratedTask::Edit2() const { return "F=" + Terms(costs); }

GeneratedTask GenerateTask(int rows, int variables, RowMix mix, Sense sense) {
  // Neither mix nor sense enters the start, so max and min tasks of one size and mix share their
  // rows.
  Sequence sequence(0x5EED0000ull + static_cast<std::uint64_t>(rows) * 1000 + variables);
  GeneratedTask task;
  task.rows = rows;
  task.variables = variables;
  task.sense = sense;
  std::vector<int> point(variables);
  for (int& x : point) x = sequence.Next(0, 3);
  point[0] = sequence.Next(1, 3);  // so every row's activity is at least 1
  for (int i = 0; i < rows; ++i) {
    std::vector<int> row(variables);
    int activity = 0;
    for (int j = 0; j < variables; ++j) {
      row[j] = sequence.Next(1, 9);
      activity += row[j] * point[j];
    }
    const RelationKind relation =
        mix == RowMix::LessEqualOnly ? RelationKind::LessEqual : static_cast<RelationKind>(i % 3);
    int rhs = activity;
    if (relation == RelationKind::LessEqual) rhs += sequence.Next(1, 10 * variables);
    // Activity 7 gives 1 to 6; activity 1 stays as it is, since Next(1, 0) would divide by 0.
    if (relation == RelationKind::GreaterEqual && activity > 1)
      rhs -= sequence.Next(1, activity - 1);
    task.coefficients.push_back(std::move(row));
    task.relations.push_back(relation);
    task.rhs.push_back(rhs);
  }
  const bool negative_costs = sense == Sense::Min && mix == RowMix::LessEqualOnly;
  for (int j = 0; j < variables; ++j) {
    const int cost = sequence.Next(1, 9);
    task.costs.push_back(negative_costs ? -cost : cost);
  }
  return task;
}

}  // namespace simpleks::bench
