// The teaching tests' one way to run a task as a lesson: task 7 (a number
// no default holds), the window's default lesson unless options are given.
#pragma once

#include "solver/memory_window.h"
#include "teaching/lesson.h"

namespace simpleks::testing {

inline constexpr const char* kTaskNumber = "7";

inline Lesson Teach(const char* memo1, const char* edit2, Sense sense = Sense::Max,
                    const LessonOptions& options = {}) {
  MemoryWindow window(kTaskNumber, memo1, edit2, sense);
  return RunLesson(window, options);
}

}  // namespace simpleks::testing
