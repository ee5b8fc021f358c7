// The table file: what it reads, every refusal with its line and reason, the
// cell check the window shares, and the file written back.
#include <gtest/gtest.h>

#include <variant>

#include "transport/table_file.h"

namespace simpleks {
namespace table_file_test {

// Checks the table reader and writer through what they return. ReadTableFile gives a variant, a
// task or a refusal, and the file tests assert which one it holds before std::get, which throws on
// the wrong alternative. Accepted input is judged by its cells and by the text TableFileText
// writes from it, refused input by the whole sentence of RefusalText. The last test calls the
// check of a single value directly, with the role that decides what is allowed.
TEST(TableFile, ReadsCommentsBlankLinesTabsAndCrLf) {
  auto read =
      ReadTableFile("# a comment\r\n\r\nmax\r\n2\t2\r\n1.5 M 10\r\n  \r\n3 -2 5\r\n7 8\r\n");
  ASSERT_TRUE(std::holds_alternative<TableTask>(read));
  const TableTask& t = std::get<TableTask>(read);
  EXPECT_TRUE(t.maximize);
  EXPECT_EQ(t.kind, TableKind::Transport);
  EXPECT_EQ(CostText(t.costs[0][0]), "1.5");
  EXPECT_TRUE(IsForbidden(t.costs[0][1]));
  EXPECT_EQ(CostText(t.costs[1][1]), "-2");
  // The last number of each cost row is its supply, so 1.5 M 10 and 3 -2 5 give 10 and 5; the row
  // after the costs is the demand.
  EXPECT_EQ(t.supply, (std::vector<Rational>{10, 5}));
  EXPECT_EQ(t.demand, (std::vector<Rational>{7, 8}));
  EXPECT_EQ(TableFileText(t), "max\n2 2\n1.5 M 10\n3 -2 5\n7 8\n");
}

// An assignment row holds costs only, so 2 3 is followed by two rows of three numbers and no
// demand row. The first writing may change the spelling, 1e3 to 1000; reading that text and
// writing it again must change nothing.
TEST(TableFile, RoundTripsAnAssignmentTask) {
  const char* text = "min\nrasporedjivanje\n2 3\n0.25 1e3 M\n-4 0 7\n";
  auto read = ReadTableFile(text);
  ASSERT_TRUE(std::holds_alternative<TableTask>(read));
  const std::string written = TableFileText(std::get<TableTask>(read));
  EXPECT_EQ(written, "min\nrasporedjivanje\n2 3\n0.25 1000 M\n-4 0 7\n");
  auto again = ReadTableFile(written);
  ASSERT_TRUE(std::holds_alternative<TableTask>(again));
  EXPECT_EQ(TableFileText(std::get<TableTask>(again)), written);
}

TEST(TableFile, RefusesWithLineAndReason) {
  struct Case {
    const char* file;
    const char* refusal;
  };
  const Case kCases[] = {
      {"", "red 1: fajl je zavrsen prije reda 'm n' (broj redova i kolona)"},
      {"min\n2\n",
       "red 2: ocekuje se red 'm n': broj redova i broj kolona, cijeli brojevi od 1 do 20"},
      {"21 2\n",
       "red 1: ocekuje se red 'm n': broj redova i broj kolona, cijeli brojevi od 1 do 20"},
      {"0 2\n",
       "red 1: ocekuje se red 'm n': broj redova i broj kolona, cijeli brojevi od 1 do 20"},
      {"1 2\n1 2\n3 4\n", "red 2: ocekuje se troskovi reda i ponuda (3 brojeva), a u redu ih je 2"},
      {"1 2\n1 2,5 3\n3 4\n",
       "red 2: '2,5' nije broj (brojevi se pisu kao u zadatku, decimale s tackom)"},
      {"1 2\n1 1e39 3\n3 4\n", "red 2: '1e39' je prevelik broj (najveci je oko 3.4e38)"},
      {"1 2\n1 2 -3\n3 4\n", "red 2: ponuda ne moze biti negativna"},
      {"1 2\n1 2 M\n3 4\n", "red 2: ponuda ne moze biti M (M je samo trosak zabranjene rute)"},
      {"1 2\n1 2 3\n3 -4\n", "red 3: potraznja ne moze biti negativna"},
      {"1 2\n1 2 3\n", "red 3: fajl je zavrsen prije reda potraznje"},
      {"2 2\n1 2 3\n", "red 3: fajl je zavrsen prije 2. reda tabele"},
      {"1 2\n1 2 3\n3 4\n# x\n5\n", "red 5: visak: tabela je vec potpuna"},
      {"rasporedjivanje\n1 2\n1 2 3\n",
       "red 3: ocekuje se troskovi reda (2 brojeva), a u redu ih je 3"},
      {"\x7f"
       "ELF\x01\x02\n",
       "red 1: ocekuje se red 'm n': broj redova i broj kolona, cijeli brojevi od 1 do 20"},
      {"1 1\n\xff 1\n1\n",
       "red 2: vrijednost nije broj (brojevi se pisu kao u zadatku, decimale s tackom)"},
      {"edit1\r\n1\r\nmemo1\r\n",
       "red 1: ocekuje se red 'm n': broj redova i broj kolona, cijeli brojevi od 1 do 20"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    auto read = ReadTableFile(c.file);
    // Stops the whole test if a case is accepted, while a wrong sentence below lets the remaining
    // cases run.
    ASSERT_TRUE(std::holds_alternative<TableFileRefusal>(read));
    EXPECT_EQ(RefusalText(std::get<TableFileRefusal>(read)), c.refusal);
  }
}

TEST(TableFile, CellCheckOfTheWindow) {
  EXPECT_EQ(std::get<std::string>(ReadTableNumber("", NumberRole::Cost)), "celija je prazna");
  EXPECT_EQ(std::get<std::string>(ReadTableNumber("M", NumberRole::Demand)),
            "potraznja ne moze biti M (M je samo trosak zabranjene rute)");
  EXPECT_EQ(CostText(std::get<TableCost>(ReadTableNumber("1e-3", NumberRole::Supply))), "0.001");
  // A signed zero is no negative supply: it is accepted and written without its sign.
  EXPECT_EQ(CostText(std::get<TableCost>(ReadTableNumber("-0", NumberRole::Supply))), "0");
  EXPECT_TRUE(std::holds_alternative<std::string>(ReadTableNumber("1 2", NumberRole::Cost)));
}

}  // namespace table_file_test
}  // namespace simpleks
