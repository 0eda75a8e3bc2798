// Preloaded into the game by window_frames: the flips are let through up
// to the one the benchmark names (GLIDORA_TIMED_FLIP, counted from 1: the
// title's first picture comes after the flips of the back buffer's trial),
// whose clock is sent down the pipe the benchmark names; the process ends
// there.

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
    static int flips = 0;
    const char* timed = std::getenv("GLIDORA_TIMED_FLIP");
    if (++flips < (timed ? std::atoi(timed) : 1))
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double seconds = static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
    const char* fd = std::getenv("GLIDORA_FIRST_FLIP_FD");
    if (fd && write(std::atoi(fd), &seconds, sizeof seconds) != sizeof seconds)
        _exit(2);
    _exit(0);
}
