#include "host/frame_pacing.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/host.hpp"
#include "host/picture_presenter.hpp"
#include "host/samples.hpp"

// The rhythm every timing of the game was made for: the snake moves a pixel
// a frame, so on a faster screen it would run faster, and the levels'
// countdowns were proven at this rate.
constexpr double FRAME_SLOT = 1.0 / 60.0;
// Drawing takes no time on the reference machine, yet some: a flip asked
// for exactly at a refresh (after a rest of three whole refreshes) is
// taken by the next one.
constexpr double REFERENCE_DRAWING = 1e-6;
// How far the game lets itself fall behind the step clock before it gives
// up the time lost: a stall of the machine longer than this (a suspended
// process, a swapping disk) is forgiven rather than made up in a rush of
// steps the player could not follow.
constexpr double LONGEST_CATCH_UP = 0.25;
// However far behind, a picture every eighth refresh at least: a late one
// is better than a screen that stands still while the game catches up, yet
// so few that a machine short of time can still afford them.
constexpr long long MOST_REFRESHES_WITHOUT_PICTURE = 8;
// A frame of play polls as late as its picture allows: what its drawing
// takes (as measured) and this margin before its flip. Never less than
// the floor: on a machine that draws in next to no time the poll then
// keeps one place in the refresh, whatever the measurements' jitter, and
// the clock's seconds fall on the same steps. A key that comes before
// then wakes the frame at once, and its picture is flipped as soon as it
// is drawn: a key reaches the screen sooner than a loop that draws at its
// next tick shows it.
constexpr double POLL_MARGIN = 0.001;
constexpr double POLL_LEAD_FLOOR = 0.002;
// How quickly the estimate of a picture's drawing follows what it measures.
constexpr double DRAWING_ESTIMATE_WEIGHT = 0.25;
// A wait sleeps until the keyboard, a pad or the window has news, so a
// key is answered as soon as it goes down, or until something it shows
// changes with time alone (poll_again_by). This bounds the sleep for what
// sends no news: a signal that ends the session is answered within it.
// Every wake costs the processor, so it is long.
constexpr double LONGEST_POLL_REST = 0.1;
constexpr double NOTHING_DUE = std::numeric_limits<double>::infinity();

// Refresh n comes at refresh_origin + n * FRAME_SLOT: the moment the first
// flip returned, then every sixtieth of a second. The refreshes are
// absolute, so nothing drifts.
static bool refreshes_started = false;
static double refresh_origin = 0.0;
static long long last_refresh = 0;
static long long last_refresh_shown = 0;
// Where the reference machine would be now, in the real clock's seconds.
static double step_clock = 0.0;

// This step was found too late to be shown.
static bool step_late = false;
static long drawn_count = 0;
// The last step's picture was left out; a wait shows it.
static bool picture_left_out = false;
// This step's picture is on screen already.
static bool step_unchanged = false;
static long changes_count = 0;
// The frame was woken before its poll's moment by a key (or other news):
// its picture goes on screen the moment it is drawn.
static bool flip_when_drawn = false;
// The step's one reading of the clock, taken as it starts, before any rule
// of its own reads the clock.
static bool step_begun = false;
static double step_began_at = 0.0;
// The earliest moment a wait asked to poll again by.
static double poll_due = NOTHING_DUE;

// How long a whole picture takes to draw here, measured from the start of
// a step that draws one to its flip, less the rests in between (which a
// quick machine sleeps through).
static double drawing_estimate = 0.0;
static bool measuring = false;
static double drawing_started_at = 0.0;
static double rested_since = 0.0;

void reset_frame_pacing()
{
    refreshes_started = false;
    step_begun = false;
    flip_when_drawn = false;
    step_late = picture_left_out = measuring = step_unchanged = false;
    ++changes_count;
    drawing_estimate = 0.0;
    poll_due = NOTHING_DUE;
}

static double refresh_moment(long long refresh) { return refresh_origin + static_cast<double>(refresh) * FRAME_SLOT; }

// The refresh at which the reference's flip would return if the step
// flipped now: the first after the step clock, its drawing taking no time.
static long long refresh_reached()
{
    const auto after_step_clock =
        static_cast<long long>(std::floor((step_clock + REFERENCE_DRAWING - refresh_origin) / FRAME_SLOT)) + 1;
    return std::max(last_refresh + 1, after_step_clock);
}

// A stall beyond the catch-up: the step clock jumps to the real one.
static void forgive_stall(double now)
{
    if (now - refresh_moment(refresh_reached()) > LONGEST_CATCH_UP)
        step_clock = std::max(step_clock, now);
}

static bool starved_of_pictures(long long refresh) { return refresh - last_refresh_shown >= MOST_REFRESHES_WITHOUT_PICTURE; }

void step_rest(double seconds)
{
    if (!refreshes_started) {
        host_wait_until(host_time() + seconds);
        return;
    }
    step_clock += seconds;
    rested_since += seconds;
    host_wait_until(step_clock);
}

void wait_for_poll_moment(bool woken_by_news)
{
    if (!refreshes_started)
        return;
    const double flip_asked = refresh_moment(refresh_reached()) - FRAME_SLOT / 2;
    const double poll_moment = flip_asked - std::max(POLL_LEAD_FLOOR, drawing_estimate + POLL_MARGIN);
    if (woken_by_news)
        flip_when_drawn = host_idle(FRAME_SLOT, poll_moment);
    else
        host_wait_until(poll_moment);
}

void begin_step_on_clock()
{
    step_begun = true;
    step_began_at = 0.0;
    if (!refreshes_started)
        return;
    step_began_at = host_time();
    forgive_stall(step_began_at);
    const long long refresh = refresh_reached();
    step_late = !starved_of_pictures(refresh) && step_began_at + drawing_estimate > refresh_moment(refresh);
}

bool draw_this_step(bool needed)
{
    if (!step_begun)
        begin_step_on_clock();
    step_begun = false;
    const bool drawn = needed || !step_late;
    if (drawn) {
        ++drawn_count;
        measuring = refreshes_started;
        drawing_started_at = step_began_at;
        rested_since = 0.0;
    }
    return drawn;
}

long steps_drawn() { return drawn_count; }

// The same reading of the clock as a step that draws, so a stall is
// forgiven at the same moment; whether the step would have been late to
// draw is no longer asked.
void keep_picture_on_screen()
{
    if (!step_begun && refreshes_started)
        forgive_stall(host_time());
    step_begun = false;
    step_late = false;
    step_unchanged = true;
}

void picture_shown_already() { step_unchanged = true; }

bool frame_on_screen() { return !picture_left_out; }

long screen_changes() { return changes_count; }

static void flip_new_picture()
{
    host_flip();
    ++changes_count;
}

static void measure_drawing(double now)
{
    if (!measuring)
        return;
    measuring = false;
    const double drawing = std::max(0.0, now - drawing_started_at - rested_since);
    drawing_estimate += DRAWING_ESTIMATE_WEIGHT * (drawing - drawing_estimate);
}

// The picture finished last, shown at the refresh the step clock has
// reached, or left out where that refresh has gone by, or already on
// screen. On a screen with vsync the first flip returns at a refresh, which
// the refreshes then follow. A flip is asked for half a refresh before its
// own, which leaves a 60 Hz screen's flips exactly where its vsync puts
// them, however the two clocks jitter.
static void present_at_refresh(bool drawn)
{
    const bool unchanged = step_unchanged;
    step_unchanged = false;
    const bool at_once = flip_when_drawn;
    flip_when_drawn = false;
    if (!refreshes_started) {
        flip_new_picture();
        refresh_origin = step_clock = host_time();
        last_refresh = last_refresh_shown = 0;
        refreshes_started = true;
        step_late = picture_left_out = measuring = false;
        return;
    }
    const double now = host_time();
    measure_drawing(now);
    forgive_stall(now);
    last_refresh = refresh_reached();
    const double refresh = refresh_moment(last_refresh);
    step_clock = refresh;
    if (unchanged) {
        picture_left_out = false;
        last_refresh_shown = last_refresh;
        rest_sound_when_silent();
        host_wait_until(refresh);
        return;
    }
    const bool too_late = now > refresh && !starved_of_pictures(last_refresh);
    picture_left_out = !drawn || step_late || too_late;
    step_late = false;
    if (picture_left_out)
        return;
    if (!at_once)
        host_wait_until(refresh - FRAME_SLOT / 2);
    flip_new_picture();
    last_refresh_shown = last_refresh;
}

void show_frame() { present_at_refresh(finish_picture()); }

// A wait is no drawing: a step that waits within it (the frame that ends
// with the wait for Enter) is not measured, or the time the player took
// would count as the drawing of every picture after it, and leave them out.
void begin_wait()
{
    measuring = false;
    if (picture_left_out) {
        flip_new_picture();
        last_refresh_shown = last_refresh;
    }
    picture_left_out = false;
}

void poll_again_by(double moment) { poll_due = std::min(poll_due, moment); }

void rest_between_polls()
{
    rest_sound_when_silent();
    host_idle(LONGEST_POLL_REST, poll_due);
    poll_due = NOTHING_DUE;
}

void end_wait()
{
    if (refreshes_started)
        step_clock = std::max(step_clock, host_time());
}

void show_frame_during_wait()
{
    end_wait();
    show_frame();
}

void show_again_during_wait()
{
    end_wait();
    present_at_refresh(true);
}
