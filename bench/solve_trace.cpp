// Prints everything a solve run lets anyone see, bit for bit: the fields it
// writes, its messages or fault, and every step the iteration reports, with
// a digest of the whole tableau before each pivot and at the end. Two builds
// of the solver that print the same trace for the same tasks give the same
// results; compare them after changing the solver for speed:
//   solve_trace FOLDER... > before.txt   (inputs in the solve_command fuzz
//   format: a sense byte, then Edit1, Memo1, Edit2 separated by 0x1F)
//   solve_trace --generated N > before.txt   (N random tasks)
// Either may start with --kernels avx2|sse2|x87 to run the 32-bit arithmetic
// on that path of float_kernels.h.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generated_task.h"
#include "solver/float_kernels.h"
#include "solver/memory_window.h"
#include "solver/pass_record.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"

namespace simpleks::bench {
namespace {

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// FNV-1a over the bits of Matrix and Rhs and the entries of `basis`.
std::uint64_t Digest(const SolverState& state, const std::vector<std::uint8_t>& basis) {
  std::uint64_t hash = 1469598103934665603ull;
  auto add = [&](std::uint32_t word) {
    for (int k = 0; k < 4; ++k) {
      hash ^= (word >> (8 * k)) & 0xFF;
      hash *= 1099511628211ull;
    }
  };
  for (int i = 0; i < state.RowCount; ++i) {
    if (static_cast<int>(state.Rhs.size()) > i) add(Bits(state.Rhs[i]));
    add(basis[i]);
    for (int j = 0; j < state.ColumnCount; ++j) add(Bits(state.Matrix(i, j)));
  }
  return hash;
}

void PrintPass(const FloatPassRecord& record) {
  const SolverState& state = record.Tableau();
  std::printf(" P%d%s", record.pass, record.rule == PassRule::Bland ? "b" : "");
  for (const auto& [column, d] : record.reduced_costs) std::printf(" d%d:%08x", column, Bits(d));
  if (record.entering >= 0) std::printf(" E%d:%08x", record.entering, Bits(record.best_delta));
  for (const auto& row : record.rows) {
    if (row.ratio) {
      std::printf(" r%d:%08x", row.row, Bits(*row.ratio));
    } else {
      std::printf(" s%d:%d", row.row, static_cast<int>(row.skip));
    }
  }
  if (record.leaving >= 0) {
    // The digest of the tableau as the pivot finds it, the new basic
    // variable in place.
    std::vector<std::uint8_t> basis = state.Basis;
    basis[record.leaving] = static_cast<std::uint8_t>(record.entering);
    std::printf(" L%d p%08x:%016llx", record.leaving, Bits(record.pivot),
                static_cast<unsigned long long>(Digest(state, basis)));
  }
  if (record.end)
    std::printf(" end%d:%016llx", static_cast<int>(*record.end),
                static_cast<unsigned long long>(Digest(state, state.Basis)));
}

void Trace(const std::string& name, const std::string& edit1, const std::string& memo1,
           const std::string& edit2, Sense sense) {
  std::printf("== %s\n", name.c_str());
  MemoryWindow window(edit1, memo1, edit2, sense);
  std::printf("steps:");
  bool replaced = false;
  try {
    replaced = RunSolveCommand(window, {.on_float_pass = PrintPass}).exact_replaced;
    std::printf("\n");
  } catch (const SolverFault& fault) {
    std::printf("\nfault: %s\n", fault.what());
  }
  for (Field field : {Field::Memo1, Field::Memo3, Field::Memo4, Field::Edit4}) {
    for (const std::string& line : window.Lines(field))
      std::printf("%d|%s\n", static_cast<int>(field), line.c_str());
  }
  for (const auto& [kind, text] : window.Messages())
    std::printf("message %d: %s\n", static_cast<int>(kind), text.c_str());
  // The fields above are then the exact method's; the steps stay the 32-bit run's.
  if (replaced) std::printf("exact result shown\n");
}

// Exponents only where a whole text is converted: in right-hand sides.
std::string Number(Random& random, bool exponent = false) {
  switch (random.Next(0, exponent ? 4 : 3)) {
    case 0: return std::to_string(random.Next(0, 9));
    case 1: return std::to_string(random.Next(1, 99)) + "." + std::to_string(random.Next(0, 99));
    case 2: return "0." + std::to_string(random.Next(1, 999));
    case 3: return std::to_string(random.Next(1, 20));
    default: {  // now and then large enough to overflow in a pivot
      const int power = random.Next(0, 9) == 0 ? random.Next(30, 38) : random.Next(-3, 3);
      return std::to_string(random.Next(1, 9)) + "e" + std::to_string(power);
    }
  }
}

// Tasks with decimal, negative and zero coefficients, zero right-hand
// sides and all three relations, up to 99 columns.
void TraceRandom(int count) {
  for (int n = 0; n < count; ++n) {
    Random random(n);
    const int variables = random.Next(1, 40);
    const int rows = random.Next(1, std::min(30, (99 - variables) / 2));
    std::string memo1;
    for (int i = 0; i < rows; ++i) {
      if (i > 0) memo1 += "\r\n";
      for (int j = 0; j < variables; ++j) {
        const bool negative = random.Next(0, 4) == 0;
        if (negative)
          memo1 += "-";
        else if (j > 0)
          memo1 += "+";
        memo1 += Number(random) + "x" + std::to_string(j + 1);
      }
      const char* signs[] = {"<=", ">=", "=", "=<", "=>"};
      memo1 += signs[random.Next(0, 4)];
      memo1 += random.Next(0, 5) == 0 ? "0" : Number(random, true);
    }
    std::string edit2 = "F=";
    for (int j = 0; j < variables; ++j) {
      if (random.Next(0, 3) == 0)
        edit2 += "-";
      else if (j > 0)
        edit2 += "+";
      edit2 += Number(random) + "x" + std::to_string(j + 1);
    }
    Trace("random " + std::to_string(n), "1", memo1, edit2,
          random.Next(0, 1) ? Sense::Min : Sense::Max);
  }
  // And the benchmark's own tasks.
  for (int size = 2; size <= 49; size += 3) {
    for (RowMix mix : {RowMix::LessEqualOnly, RowMix::Mixed}) {
      for (Sense sense : {Sense::Max, Sense::Min}) {
        const int variables = mix == RowMix::Mixed ? std::min(size, 99 - size - size / 3 - 1)
                                                   : std::min(size, 99 - size);
        const GeneratedTask task = GenerateTask(size, variables, mix, sense);
        Trace("generated " + std::to_string(size), "1", task.Memo1(), task.Edit2(), sense);
      }
    }
  }
}

void TraceFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return;
  std::string fields[3];
  std::size_t start = 1;
  for (int f = 0; f < 3; ++f) {
    const std::size_t cut = f < 2 ? bytes.find('\x1f', start) : std::string::npos;
    fields[f] = bytes.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  Trace(path.filename().string(), fields[0], fields[1], fields[2],
        (bytes[0] & 1) ? Sense::Min : Sense::Max);
}

}  // namespace
}  // namespace simpleks::bench

int main(int argc, char** argv) {
  using namespace simpleks::bench;
  if (argc >= 3 && std::string(argv[1]) == "--kernels") {
    if (!simpleks::SelectFloatKernels(argv[2])) {
      std::fprintf(stderr, "solve_trace: no such float kernels here: %s\n", argv[2]);
      return 2;
    }
    argv += 2;
    argc -= 2;
  }
  if (argc == 3 && std::string(argv[1]) == "--generated") {
    TraceRandom(std::stoi(argv[2]));
    return 0;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i)
    for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) TraceFile(path);
  return 0;
}
