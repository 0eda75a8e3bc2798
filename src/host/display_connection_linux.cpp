#include "host/display_connection.hpp"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "host/translation.hpp"

// Set on whichever thread met the break, read by the game's own.
static_assert(std::atomic<bool>::is_always_lock_free);
static std::atomic<bool> connection_lost{false};
static std::atomic<bool> game_answers{false};

// The process goes on after a break: the X library has marked the
// connection broken, and from then on every call on it fails at once
// instead of waiting for the server.
static void carry_on(Display*, void*) {}

// The window system opens its two connections (one for its events, one for
// drawing) itself, and the X library fetches a connection's exit handler
// before it calls the error handler: the exit handler has to be there from
// the moment a connection opens. So every connection the process opens
// comes through here, the library's own XOpenDisplay wrapped.
extern "C" Display* XOpenDisplay(const char* name)
{
    using OpenDisplay = Display* (*)(const char*);
    static const auto open_display = reinterpret_cast<OpenDisplay>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    Display* connection = open_display ? open_display(name) : nullptr;
    if (connection)
        XSetIOErrorExitHandler(connection, carry_on, nullptr);
    return connection;
}

// Runs on whichever thread met the break, the window system's event thread
// as often as the game's own in a flip, with the connection locked for that
// thread alone. During start-up there is nothing to save, and the window
// being made could not go on without its server: the process ends here.
// Later the handler touches nothing of the play, only an atomic flag, so it
// races nothing; the game's own thread saves, with its own values, at its
// next key test. And it gives back the connection's lock, which the
// library, expecting its handler never to return, leaves taken: a broken
// connection answers every call at once, and no thread may be left waiting
// for this one.
static int note_lost_connection(Display* connection)
{
    if (!game_answers.load())
        leave_without_display();
    connection_lost.store(true);
    XUnlockDisplay(connection);
    return 0;
}

static XErrorHandler library_error_handler = nullptr;

// A broken connection makes the GL driver report its failed requests as
// protocol errors, and the library's handler would end the process for
// them. Before the break an error is the library's business, as ever.
static int pass_errors_until_lost(Display* connection, XErrorEvent* error)
{
    if (connection_lost.load())
        return 0;
    return library_error_handler(connection, error);
}

// The X library is told of the threads first, before any other call, as
// the library itself does when it starts.
void watch_display_connection()
{
    XInitThreads();
    XSetIOErrorHandler(note_lost_connection);
    library_error_handler = XSetErrorHandler(pass_errors_until_lost);
}

void answer_lost_display() { game_answers.store(true); }

bool display_lost() { return connection_lost.load(); }

void leave_without_display()
{
    std::fprintf(stderr, translate("glidora: the display %s: connection lost\n"), XDisplayName(nullptr));
    _exit(1);
}
