// Reads regions of the X screen as the player sees them, fast enough to be
// polled while the snake moves.
//
//   glidora_screen_probe [-c R0-R1,G0-G1,B0-B1] WxH+X+Y...
//
// Each region gives one line: the mean red, green and blue (0 to 255), a
// digest of its pixels, and how many pixels fall inside the colour box of
// -c with their bounding box in screen coordinates (-1s when none do).
// Without arguments it answers such queries line by line from standard
// input, so a test pays for starting it and connecting only once.
//
//   glidora_screen_probe track SECONDS -c R0-R1,G0-G1,B0-B1 WxH+X+Y
//
// reads one region again and again for that long, a read every few
// milliseconds (leaving the processor to the game), and prints for each read the monotonic clock in
// seconds when it returned, then the count and bounding box of the pixels
// inside the colour box: a record of where something moved and when, taken
// by the probe itself, so a test's own delays do not enter it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

// Reads the region from the screen and prints its line.
bool report(Display* x, const ScreenRegion& region, const ColourBox& box)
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
    std::printf("%.2f %.2f %.2f %016llx %ld %d %d %d %d\n", sums[0] / pixels, sums[1] / pixels, sums[2] / pixels,
                static_cast<unsigned long long>(digest), count, left, top, right, bottom);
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

// The colour box's pixels of one read: count and bounding box.
struct BoxRead {
    long count = 0;
    int left = -1, top = -1, right = -1, bottom = -1;
};

bool read_box(Display* x, const ScreenRegion& region, const ColourBox& box, BoxRead& found)
{
    XImage* image = XGetImage(x, DefaultRootWindow(x), region.x, region.y, region.width, region.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    const Channel channels[3] = {Channel(image->red_mask), Channel(image->green_mask), Channel(image->blue_mask)};
    found = BoxRead{};
    for (int y = 0; y < region.height; ++y) {
        for (int x_in = 0; x_in < region.width; ++x_in) {
            const unsigned long pixel = XGetPixel(image, x_in, y);
            bool inside = true;
            for (int c = 0; c < 3; ++c) {
                const int value = channels[c].of(pixel);
                inside = inside && value >= box.low[c] && value <= box.high[c];
            }
            if (!inside)
                continue;
            const int sx = region.x + x_in, sy = region.y + y;
            if (found.count++ == 0) {
                found.left = found.right = sx;
                found.top = found.bottom = sy;
            }
            found.left = sx < found.left ? sx : found.left;
            found.right = sx > found.right ? sx : found.right;
            found.top = sy < found.top ? sy : found.top;
            found.bottom = sy > found.bottom ? sy : found.bottom;
        }
    }
    XDestroyImage(image);
    return true;
}

double monotonic_seconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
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
    const double end = monotonic_seconds() + seconds;
    for (double now = monotonic_seconds(); now < end; now = monotonic_seconds()) {
        BoxRead found;
        if (!read_box(x, region, box, found))
            return 2;
        std::printf("%.6f %ld %d %d %d %d\n", monotonic_seconds(), found.count, found.left, found.top, found.right,
                    found.bottom);
        std::fflush(stdout);
        nanosleep(&TRACK_PAUSE, nullptr);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Display* x = XOpenDisplay(nullptr);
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
        if (count > 0)
            answer(x, count, words);
        std::fflush(stdout);
    }
    XCloseDisplay(x);
    return 0;
}
