/*
 * Splits a stream of pages into a fixed beginning and a sliding end, so the memory held stays
 * bounded however long the run is. Pages arrive in pass order, and Take joins both ends around one
 * page that names the gap.
 */
#include "teaching/kept_pages.h"

#include <iterator>
#include <utility>

namespace simpleks {

void KeptPages::Add(StepPage page) {
  const std::size_t bytes = PageBytes(page);
  // Once set, the flag stays set: after a large page has gone to the tail, a smaller one put in
  // the head would come out before it.
  head_full_ = head_full_ || static_cast<int>(head_.size()) >= kHeadPages ||
               head_bytes_ + bytes > kHeadBytes;
  if (!head_full_) {
    head_bytes_ += bytes;
    head_.push_back(std::move(page));
    return;
  }
  tail_bytes_ += bytes;
  tail_.push_back(std::move(page));
  while (TailOverfull(tail_.size(), tail_bytes_)) {
    if (omitted_first_ == 0) omitted_first_ = tail_.front().pass;
    omitted_last_ = tail_.front().pass;
    tail_bytes_ -= PageBytes(tail_.front());
    tail_.pop_front();
  }
}

void KeptPages::LeaveOut(int first, int last) {
  // Pages still in the tail are older than the passes given, so the gap must start at the oldest
  // of them.
  if (!tail_.empty()) first = tail_.front().pass;
  tail_.clear();
  tail_bytes_ = 0;
  if (omitted_first_ == 0) omitted_first_ = first;
  omitted_last_ = last;
}

std::vector<StepPage> KeptPages::Take() {
  std::vector<StepPage> pages = std::move(head_);
  if (omitted_first_ > 0) {
    pages.push_back(OmittedPassesPage(omitted_first_, omitted_last_, static_cast<int>(pages.size()),
                                      static_cast<int>(tail_.size())));
  }
  pages.insert(pages.end(), std::make_move_iterator(tail_.begin()),
               std::make_move_iterator(tail_.end()));
  *this = KeptPages();
  return pages;
}

}  // namespace simpleks
