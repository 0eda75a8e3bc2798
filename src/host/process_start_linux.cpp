/*
 * Fulfils the shared declaration with an empty body: Linux needs no preparation.
 */
#include "host/process_start.hpp"

void start_process() {}
