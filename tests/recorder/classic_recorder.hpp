#pragma once

#include <string>

// Records a classic play: the snake steered to each piece of food in turn
// until it has eaten a few, then left to run into the edge, the banner of
// the crash closed with Enter and the next play begun. Writes `path`; false,
// with the reason on standard error, when the play went otherwise.
bool record_classic(const std::string& path);
