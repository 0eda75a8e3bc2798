#pragma once

// Sleeps, then spins the last stretch on the library's clock, until
// al_get_time() reaches `moment`: a sleep alone can overshoot by a
// scheduler's tick, and a flip paced by it would miss its slot.
void rest_until(double moment);
