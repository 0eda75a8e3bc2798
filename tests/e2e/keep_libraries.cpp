// Preloaded into the sanitizer soak: the X and GL stack unloads its drivers
// as the window closes, and LeakSanitizer can then name neither the module
// nor the function of what they left allocated, so the leak suppressions
// for that stack no longer match. Keeping every library loaded to the end
// of the process keeps those names.
extern "C" int dlclose(void*) { return 0; }
