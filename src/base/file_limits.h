// The one bound on a file the program reads whole, and the words that say a
// file passed it. Every file read at all (a task file, the index, a model
// before or after decompression, standard input) is held in memory whole, so
// none may be larger than this; a task file has a few kilobytes, and an
// index of a million tasks stays under it.
#pragma once

#include <cstddef>

namespace simpleks {

inline constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Why a file over kMaxFileBytes was not read, to follow its name.
inline constexpr const char* kTooLargeReason = "veci je od 16 MiB";
static_assert(kMaxFileBytes == std::size_t{16} << 20, "kTooLargeReason names the limit");

}  // namespace simpleks
