// Preloaded into the game by window_frames: the first flip (the title's
// first picture) is let through, its clock sent down the pipe the benchmark
// names, and the process ends there.

#include <allegro5/allegro.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

extern "C" void al_flip_display(void)
{
    using Flip = void (*)(void);
    const auto real_flip = reinterpret_cast<Flip>(dlsym(RTLD_NEXT, "al_flip_display"));
    if (real_flip)
        real_flip();
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double seconds = static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
    const char* fd = std::getenv("GLIDORA_FIRST_FLIP_FD");
    if (fd && write(std::atoi(fd), &seconds, sizeof seconds) != sizeof seconds)
        _exit(2);
    _exit(0);
}
