#include "host/process_end.hpp"

#include <allegro5/allegro_audio.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void end_process(int status)
{
    // The sound device is closed, though: a driver that writes what it
    // plays to a file (OpenAL Soft's wave backend) finishes the file only
    // then, and a sound server is told the stream is over.
    if (al_is_audio_installed())
        al_uninstall_audio();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would have run at exit; a leak found ends the process
    // with the sanitizer's status.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
