// Numbers as the task texts written here hold them.
#pragma once

#include <string>

#include "lp_files/decimal.h"

namespace simpleks {

// " + 2.5" or " - 2.5": a value added to what stands before it.
inline std::string SignedPart(const Decimal& value) {
  return value.Sign() < 0 ? " - " + (-value).Text() : " + " + value.Text();
}

}  // namespace simpleks
