/*
 * Keeps one progress line on a terminal, redrawn in place after a first delay and then no oftener
 * than a set interval; Continue always answers true.
 */
#include "cli/terminal_progress.h"

#include <string>

namespace simpleks {

TerminalProgress::TerminalProgress(std::FILE* terminal)
    : terminal_(terminal), start_(std::chrono::steady_clock::now()) {}

bool TerminalProgress::Continue(RunStage stage, int pass) {
  const auto now = std::chrono::steady_clock::now();
  if (now - start_ < kDelay || (showing_ && now - shown_ < kInterval)) return true;
  // Erasing to the line's end removes the tail of a longer earlier text.
  const std::string line = "\r" + ProgressText(stage, pass) + "\033[K";
  std::fputs(line.c_str(), terminal_);
  std::fflush(terminal_);
  shown_ = now;
  showing_ = true;
  return true;
}

void TerminalProgress::Clear() {
  if (!showing_) return;
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  showing_ = false;
}

}  // namespace simpleks
