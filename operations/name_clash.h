// The answer of the Overwrite/Skip prompt, read by the jobs that store records.
#pragma once

#include <cstdint>

// 1 after "Overwrite": storing a record rewrites the destination's ul.cfg from the record
// listing with the same-named record replaced; 0 after "Skip" and before each clash check.
extern uint8_t OverwriteFlag;
