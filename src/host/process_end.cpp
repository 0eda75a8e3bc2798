#include "host/process_end.hpp"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void end_process(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    // The leak check would have run at exit; a leak found ends the process
    // with the sanitizer's status.
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}
