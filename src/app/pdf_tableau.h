// The simplex tableaux of the steps PDF: each column as wide as its widest
// text, in smaller type where that makes the tableau fit the page, and in
// blocks of columns, each repeating the row labels, where it does not; a
// block split over pages repeats the c_j row and the header.
#pragma once

#include <QPageLayout>

#include "app/pdf_pages.h"
#include "app/tableau_model.h"

class QPdfWriter;

namespace simpleks {

// Landscape when some tableau of the run is wider than a portrait page even
// at the least size: its blocks of columns then take fewer pages.
QPageLayout::Orientation TableauOrientation(const StepModel& run, QPdfWriter& writer);

// The tableau below what stands on the page so far.
void PaintTableau(PdfPages& pages, const TableauGrid& grid);

}  // namespace simpleks
