#include "host/session_signals.hpp"

#include <atomic>
#include <csignal>

#include "host/display_connection.hpp"

// Set by the handler on whatever thread the signal lands on, read by the
// game's: a lock-free atomic is all a handler may touch, and all another
// thread may read without a lock.
static_assert(std::atomic<bool>::is_always_lock_free);
static std::atomic<bool> signalled{false};

constexpr int SESSION_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

static void note_signal(int) { signalled.store(true); }

void watch_session_signals()
{
    struct sigaction action = {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART keeps the libraries' reads and writes from failing with
    // EINTR; SA_RESETHAND gives the second signal its default, fatal action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int session_signal : SESSION_SIGNALS) {
        // One ignored by whoever started the game stays ignored: nohup, or a
        // shell that runs the game in the background, asked for that.
        struct sigaction inherited = {};
        sigaction(session_signal, nullptr, &inherited);
        if (inherited.sa_handler != SIG_IGN)
            sigaction(session_signal, &action, nullptr);
    }
}

bool session_ending() { return signalled.load() || display_lost(); }

void forget_session_signals()
{
    signalled.store(false);
    for (int session_signal : SESSION_SIGNALS)
        std::signal(session_signal, SIG_DFL);
}
