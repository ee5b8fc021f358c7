// A solve run as a PDF a student can print: the task, every pass with its
// tableau, the verdict, the analysis and the picture, on A4 pages that each
// name the task and the run. Painted page by page, so it may run on any
// thread and stays small and fast whatever the size of the task.
#pragma once

#include <atomic>

#include <QString>

#include "app/lesson_pages.h"

namespace simpleks {

// Shared between a write and whoever watches it: how far it got and
// whether to stop.
struct PdfProgress {
  std::atomic<int> done{0};
  std::atomic<int> total{0};
  std::atomic<bool> cancel{false};
};

enum class PdfOutcome { Written, Cancelled, Failed };

// "Zadatak broj 3 - koraci u razlomcima": the running head of every page.
QString PdfRunningHead(const Lesson& lesson, NumberMode mode);

// Writes the PDF whole or not at all: into a temporary file beside `path`
// that takes its name only when the write is complete. A cancelled or
// failed write leaves whatever was at `path` before.
PdfOutcome WriteLessonPdf(const Lesson& lesson, NumberMode mode, const QString& path,
                          PdfProgress* progress = nullptr);

}  // namespace simpleks
