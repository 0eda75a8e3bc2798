#pragma once

// The host's clock, in seconds (host/host.hpp is the whole seam; the rules
// of play read only this of it: the game clock ticks by it).
double host_time();
