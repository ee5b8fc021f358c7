// The pages a long run keeps for the window: the first kHeadPages (within
// kHeadBytes), the last kTailPages (within kTailBytes), and a page between
// them that says which passes were left out (step_model.h).
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "teaching/step_model.h"

namespace simpleks {

class KeptPages {
 public:
  // Keeps `page` in the head while the head has room, else in the tail,
  // which lets its oldest go when it is full.
  void Add(StepPage page);
  // Whether any further page is one of the tail.
  bool HeadFull() const { return head_full_ || static_cast<int>(head_.size()) >= kHeadPages; }
  // Passes `first` to `last` are left out, with any page of the tail so far:
  // the pages that follow are the tail.
  void LeaveOut(int first, int last);
  // The head, the page of those left out, and the tail, in order; the
  // keeper is empty after.
  std::vector<StepPage> Take();

 private:
  std::vector<StepPage> head_;
  std::size_t head_bytes_ = 0;
  bool head_full_ = false;
  std::deque<StepPage> tail_;
  std::size_t tail_bytes_ = 0;
  int omitted_first_ = 0;  // the passes left out between head and tail
  int omitted_last_ = 0;
};

}  // namespace simpleks
