// Reads regions of the X screen as the player sees them, fast enough to be
// polled while the snake moves.
//
//   glidora_screen_probe [-c R0-R1,G0-G1,B0-B1] WxH+X+Y...
//
// Each region gives one line: the mean red, green and blue (0 to 255), a
// digest of its pixels, and how many pixels fall inside the colour box of
// -c with their bounding box in screen coordinates (-1s when none do).
// Without arguments it answers such queries line by line from standard
// input, so a test pays for starting it and connecting only once. There it
// also takes
//
//   watch SECONDS DIGEST WxH+X+Y
//
// and looks at the region again and again, without the pauses of a test
// script between its looks, until it shows the picture of that digest
// ("shown") or the time is up ("not shown"). A picture on the screen for
// a fraction of a second, such as a transition's, is seen even on a loaded
// machine, where a script's looks can lie a second apart.
//
//   glidora_screen_probe track SECONDS -c R0-R1,G0-G1,B0-B1 WxH+X+Y
//
// reads one region again and again for that long, a read every few
// milliseconds (leaving the processor to the game), and prints for each
// read the monotonic clock in seconds when it returned, then the count and bounding box of the pixels
// inside the colour box: a record of where something moved and when, taken
// by the probe itself, so a test's own delays do not enter it.
//
//   glidora_screen_probe clock
//
// prints the same monotonic clock, to time a key pressed against a track.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

struct ScreenRegion {
    int x, y, width, height;
};

struct ColourBox {
    int low[3] = {256, 256, 256};
    int high[3] = {-1, -1, -1};
};

bool parse_region(const char* text, ScreenRegion& region)
{
    char tail = 0;
    return std::sscanf(text, "%dx%d+%d+%d%c", &region.width, &region.height, &region.x, &region.y, &tail) == 4 &&
           region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0;
}

bool parse_colour_box(const char* text, ColourBox& box)
{
    char tail = 0;
    return std::sscanf(text, "%d-%d,%d-%d,%d-%d%c", &box.low[0], &box.high[0], &box.low[1], &box.high[1],
                       &box.low[2], &box.high[2], &tail) == 6;
}

// Where a channel lies in a pixel, whatever the visual's layout.
struct Channel {
    int shift = 0;
    unsigned long mask = 0;

    explicit Channel(unsigned long full_mask)
    {
        mask = full_mask;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
    }

    int of(unsigned long pixel) const { return mask ? static_cast<int>(((pixel >> shift) & mask) * 255 / mask) : 0; }
};

struct RegionReading {
    double means[3];
    std::uint64_t digest;
    long count;
    int left, top, right, bottom;
};

// Reads the region from the screen.
bool read_region(Display* x, const ScreenRegion& region, const ColourBox& box, RegionReading& reading)
{
    XImage* image = XGetImage(x, DefaultRootWindow(x), region.x, region.y, region.width, region.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    const Channel channels[3] = {Channel(image->red_mask), Channel(image->green_mask), Channel(image->blue_mask)};
    double sums[3] = {0, 0, 0};
    std::uint64_t digest = 1469598103934665603ull;
    long count = 0;
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int rgb[3] = {channels[0].of(pixel), channels[1].of(pixel), channels[2].of(pixel)};
            bool inside = true;
            for (int c = 0; c < 3; ++c) {
                sums[c] += rgb[c];
                digest = (digest ^ static_cast<std::uint64_t>(rgb[c])) * 1099511628211ull;
                inside = inside && rgb[c] >= box.low[c] && rgb[c] <= box.high[c];
            }
            if (!inside)
                continue;
            const int screen_x = region.x + x;
            const int screen_y = region.y + y;
            if (count++ == 0) {
                left = right = screen_x;
                top = bottom = screen_y;
            }
            left = screen_x < left ? screen_x : left;
            right = screen_x > right ? screen_x : right;
            top = screen_y < top ? screen_y : top;
            bottom = screen_y > bottom ? screen_y : bottom;
        }
    }
    XDestroyImage(image);
    const double pixels = static_cast<double>(region.width) * region.height;
    reading = {{sums[0] / pixels, sums[1] / pixels, sums[2] / pixels}, digest, count, left, top, right, bottom};
    return true;
}

std::string digest_text(std::uint64_t digest)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

// Reads the region from the screen and prints its line.
bool report(Display* x, const ScreenRegion& region, const ColourBox& box)
{
    RegionReading r;
    if (!read_region(x, region, box, r))
        return false;
    std::printf("%.2f %.2f %.2f %s %ld %d %d %d %d\n", r.means[0], r.means[1], r.means[2],
                digest_text(r.digest).c_str(), r.count, r.left, r.top, r.right, r.bottom);
    return true;
}

double seconds_now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// One look every millisecond or two: a flip of the game's window lasts
// longer than that, and a region of a cell costs the server next to nothing.
constexpr long WATCH_PAUSE_NANOSECONDS = 1000000;

bool watch(Display* x, int count, char** words)
{
    ScreenRegion region;
    char* end = nullptr;
    const double seconds = count == 4 ? std::strtod(words[1], &end) : 0;
    if (count != 4 || !end || *end || seconds <= 0 || !parse_region(words[3], region)) {
        std::fprintf(stderr, "screen_probe: watch SECONDS DIGEST WxH+X+Y\n");
        std::printf("error\n");
        return false;
    }
    const std::string wanted = words[2];
    const double deadline = seconds_now() + seconds;
    const timespec pause = {0, WATCH_PAUSE_NANOSECONDS};
    do {
        RegionReading reading;
        if (!read_region(x, region, ColourBox(), reading)) {
            std::fprintf(stderr, "screen_probe: cannot read region '%s'\n", words[3]);
            std::printf("error\n");
            return false;
        }
        if (digest_text(reading.digest) == wanted) {
            std::printf("shown\n");
            return true;
        }
        nanosleep(&pause, nullptr);
    } while (seconds_now() < deadline);
    std::printf("not shown\n");
    return true;
}

// One query: an optional colour box, then regions. Prints a line per
// region; a query that cannot be answered prints "error" once, so a reader
// waiting for lines is never left hanging.
bool answer(Display* x, int count, char** words)
{
    ColourBox box;
    int first = 0;
    if (count > 1 && std::strcmp(words[0], "-c") == 0) {
        if (!parse_colour_box(words[1], box)) {
            std::fprintf(stderr, "screen_probe: bad colour box '%s'\n", words[1]);
            std::printf("error\n");
            return false;
        }
        first = 2;
    }
    XWindowAttributes screen;
    XGetWindowAttributes(x, DefaultRootWindow(x), &screen);
    for (int i = first; i < count; ++i) {
        ScreenRegion region;
        if (!parse_region(words[i], region) || region.x + region.width > screen.width ||
            region.y + region.height > screen.height || !report(x, region, box)) {
            std::fprintf(stderr, "screen_probe: cannot read region '%s'\n", words[i]);
            std::printf("error\n");
            return false;
        }
    }
    return first < count;
}

constexpr timespec TRACK_PAUSE = {0, 4'000'000};

int track(Display* x, int count, char** words)
{
    ColourBox box;
    ScreenRegion region;
    const double seconds = count == 4 ? std::atof(words[0]) : 0.0;
    if (count != 4 || seconds <= 0 || std::strcmp(words[1], "-c") != 0 || !parse_colour_box(words[2], box) ||
        !parse_region(words[3], region)) {
        std::fprintf(stderr, "screen_probe: track SECONDS -c R0-R1,G0-G1,B0-B1 WxH+X+Y\n");
        return 2;
    }
    const double end = seconds_now() + seconds;
    while (seconds_now() < end) {
        RegionReading found;
        if (!read_region(x, region, box, found))
            return 2;
        std::printf("%.6f %ld %d %d %d %d\n", seconds_now(), found.count, found.left, found.top, found.right,
                    found.bottom);
        std::fflush(stdout);
        nanosleep(&TRACK_PAUSE, nullptr);
    }
    return 0;
}

// The display, asked again for a few seconds: a server that has just seen
// its last client leave resets, and on a loaded machine a client that
// knocks during the reset is turned away.
Display* open_display()
{
    const double deadline = seconds_now() + 10;
    const timespec pause = {0, 50 * WATCH_PAUSE_NANOSECONDS};
    Display* x = XOpenDisplay(nullptr);
    while (!x && seconds_now() < deadline) {
        nanosleep(&pause, nullptr);
        x = XOpenDisplay(nullptr);
    }
    return x;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "clock") == 0) {
        std::printf("%.6f\n", seconds_now());
        return 0;
    }
    Display* x = open_display();
    if (!x) {
        std::fprintf(stderr, "screen_probe: no X display\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "track") == 0) {
        const int status = track(x, argc - 2, argv + 2);
        XCloseDisplay(x);
        return status;
    }
    if (argc > 1) {
        const bool answered = answer(x, argc - 1, argv + 1);
        XCloseDisplay(x);
        return answered ? 0 : 2;
    }
    static char line[1 << 16];
    while (std::fgets(line, sizeof line, stdin)) {
        static char* words[2048];
        int count = 0;
        for (char* word = std::strtok(line, " \t\n"); word && count < 2048; word = std::strtok(nullptr, " \t\n"))
            words[count++] = word;
        if (count > 0 && std::strcmp(words[0], "watch") == 0)
            watch(x, count, words);
        else if (count > 0)
            answer(x, count, words);
        std::fflush(stdout);
    }
    XCloseDisplay(x);
    return 0;
}
