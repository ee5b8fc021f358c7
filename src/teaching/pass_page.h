// The page writer: a simplex pass's page, every line of it, from the pass
// record the solver handed over. It decides nothing of its own: every page
// holds what the solving code computed or chose, and says where a choice was
// a tie or a pass moved no vertex.
#pragma once

#include "solver/pass_record.h"
#include "solver/solver_window.h"
#include "teaching/step_model.h"

namespace simpleks {

// How long numbers stand on a page: whole (a page written out at once, as
// the command line does), or cut to KeptNumberText (a page that is kept).
enum class PageNumbers { Whole, Shortened };

// How an exact run's numbers stand on its pages: as fractions, or rounded to
// 5 decimals as the report rounds them. The 32-bit run's are its decimals.
enum class ExactNumbers { Fractions, Decimals };

template <typename State>
StepPage PassPage(const PassRecord<State>& record, Sense sense, PageNumbers numbers,
                  ExactNumbers exact = ExactNumbers::Fractions);

// The starting tableau in numbers, for the picture.
template <typename State>
StartingModel StartOf(const State& state);

}  // namespace simpleks
