// Preloaded into the game by the gamepad test: gamepads for a machine that
// has none. Each pad is a named pipe the test makes (GLIDORA_PAD_DEVICES,
// separated by colons) and names in the joystick section of Allegro's
// configuration; Allegro's own Linux driver opens it, asks it what it is
// through the evdev ioctls, which this library answers as a pad of the
// kernel's gamepad layout does (GLIDORA_PAD_LAYOUT: "hat", the default, or
// "dpad-buttons"), and then reads the kernel's input events from it, which
// the test writes into the pipe. The events read so far make the state of
// the pad's keys, as the kernel keeps it for EVIOCGKEY. The driver learns
// of pads coming and going by watching /dev/input; this library has it
// watch the test's folder instead (GLIDORA_PAD_INPUT_FOLDER), so a file
// made or removed there is a pad plugged in or pulled out.

#include <dlfcn.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

namespace {

// A pad with analogue triggers and the two trigger buttons besides, so its
// Select and Start come later among its buttons than on a pad without; its
// d-pad is a hat.
constexpr int HAT_PAD_BUTTONS[] = {BTN_SOUTH, BTN_EAST,   BTN_NORTH, BTN_WEST, BTN_TL,     BTN_TR,     BTN_TL2,
                                   BTN_TR2,   BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR};
constexpr int HAT_PAD_AXES[] = {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};

// A pad of the Nintendo layout, or a handheld's: digital triggers, two
// sticks, and the d-pad as four buttons, which the driver does not count.
constexpr int DPAD_BUTTONS_PAD_BUTTONS[] = {BTN_SOUTH,  BTN_EAST,    BTN_NORTH,     BTN_WEST,      BTN_TL,
                                            BTN_TR,     BTN_TL2,     BTN_TR2,       BTN_SELECT,    BTN_START,
                                            BTN_MODE,   BTN_THUMBL,  BTN_THUMBR,    BTN_DPAD_UP,   BTN_DPAD_DOWN,
                                            BTN_DPAD_LEFT, BTN_DPAD_RIGHT};
constexpr int DPAD_BUTTONS_PAD_AXES[] = {ABS_X, ABS_Y, ABS_RX, ABS_RY};

struct Layout {
    const char* name;
    input_id id;
    const int* buttons;
    int button_count;
    const int* axes;
    int axis_count;
};

constexpr Layout HAT_PAD = {"GLIDORA Stand-in Gamepad",
                            {BUS_USB, 0x1209, 0x0001, 0x0111},
                            HAT_PAD_BUTTONS,
                            static_cast<int>(std::size(HAT_PAD_BUTTONS)),
                            HAT_PAD_AXES,
                            static_cast<int>(std::size(HAT_PAD_AXES))};
constexpr Layout DPAD_BUTTONS_PAD = {"GLIDORA Stand-in Handheld",
                                     {BUS_USB, 0x1209, 0x0002, 0x0111},
                                     DPAD_BUTTONS_PAD_BUTTONS,
                                     static_cast<int>(std::size(DPAD_BUTTONS_PAD_BUTTONS)),
                                     DPAD_BUTTONS_PAD_AXES,
                                     static_cast<int>(std::size(DPAD_BUTTONS_PAD_AXES))};

const Layout& layout()
{
    static const Layout* chosen = [] {
        const char* name = std::getenv("GLIDORA_PAD_LAYOUT");
        return name && std::strcmp(name, "dpad-buttons") == 0 ? &DPAD_BUTTONS_PAD : &HAT_PAD;
    }();
    return *chosen;
}

input_absinfo axis_info(int axis)
{
    input_absinfo info = {};
    switch (axis) {
    case ABS_HAT0X:
    case ABS_HAT0Y:
        info.minimum = -1;
        info.maximum = 1;
        break;
    case ABS_Z:
    case ABS_RZ:
        info.maximum = 255;
        break;
    default:
        info.minimum = -32768;
        info.maximum = 32767;
        info.fuzz = 16;
        info.flat = 128;
        break;
    }
    return info;
}

using KeyBits = unsigned char[KEY_CNT / 8 + 1];

void set_bit(KeyBits bits, int bit, bool on)
{
    const auto mask = static_cast<unsigned char>(1 << (bit % 8));
    bits[bit / 8] = static_cast<unsigned char>(on ? bits[bit / 8] | mask : bits[bit / 8] & ~mask);
}

// The keys of each pad, from the events the driver has read from it. A
// pipe made anew is a pad plugged in again, with every key up.
constexpr int MAX_PADS = 8;
struct PadKeys {
    dev_t device;
    ino_t node;
    KeyBits down;
};
PadKeys pad_keys[MAX_PADS];
// The driver reads in a thread of its own; the game asks from its main one.
std::mutex pad_keys_lock;

// Read once: the driver's thread asks too, and the environment is not
// for two threads at once.
const std::string& pad_devices()
{
    static const std::string devices = [] {
        const char* named = std::getenv("GLIDORA_PAD_DEVICES");
        return std::string(named ? named : "");
    }();
    return devices;
}

// Which of the test's pads `fd` is open on (its place in the list), or -1.
// The pad's node is left in `node`.
int pad_of(int fd, struct stat& node)
{
    const char* devices = pad_devices().c_str();
    if (fstat(fd, &node) != 0 || !S_ISFIFO(node.st_mode))
        return -1;
    for (int pad = 0; pad < MAX_PADS && *devices; ++pad) {
        const char* end = std::strchr(devices, ':');
        const size_t length = end ? static_cast<size_t>(end - devices) : std::strlen(devices);
        char path[PATH_MAX] = {};
        std::memcpy(path, devices, length < sizeof path - 1 ? length : sizeof path - 1);
        struct stat named;
        if (stat(path, &named) == 0 && named.st_dev == node.st_dev && named.st_ino == node.st_ino)
            return pad;
        if (!end)
            break;
        devices = end + 1;
    }
    return -1;
}

PadKeys& keys_of(int pad, const struct stat& node)
{
    PadKeys& keys = pad_keys[pad];
    if (keys.device != node.st_dev || keys.node != node.st_ino)
        keys = PadKeys{node.st_dev, node.st_ino, {}};
    return keys;
}

void note_events(int fd, const void* read, size_t size)
{
    struct stat node;
    const int pad = pad_of(fd, node);
    if (pad < 0)
        return;
    const std::lock_guard<std::mutex> lock(pad_keys_lock);
    PadKeys& keys = keys_of(pad, node);
    const auto* events = static_cast<const input_event*>(read);
    for (size_t i = 0; i < size / sizeof(input_event); ++i)
        if (events[i].type == EV_KEY && events[i].code < KEY_CNT)
            set_bit(keys.down, events[i].code, events[i].value != 0);
}

// EVIOCGBIT(type, size): the event types, or the codes of one type.
int answer_bits(int type, void* into, unsigned size)
{
    KeyBits bits = {};
    const Layout& pad = layout();
    if (type == 0) {
        set_bit(bits, EV_SYN, true);
        set_bit(bits, EV_KEY, true);
        set_bit(bits, EV_ABS, true);
    } else if (type == EV_KEY) {
        for (int i = 0; i < pad.button_count; ++i)
            set_bit(bits, pad.buttons[i], true);
    } else if (type == EV_ABS) {
        for (int i = 0; i < pad.axis_count; ++i)
            set_bit(bits, pad.axes[i], true);
    }
    const unsigned copied = size < sizeof bits ? size : sizeof bits;
    std::memcpy(into, bits, copied);
    return static_cast<int>(copied);
}

int answer_keys(int pad, const struct stat& node, void* into, unsigned size)
{
    const std::lock_guard<std::mutex> lock(pad_keys_lock);
    const PadKeys& keys = keys_of(pad, node);
    const unsigned copied = size < sizeof keys.down ? size : sizeof keys.down;
    std::memcpy(into, keys.down, copied);
    return static_cast<int>(copied);
}

int answer(int pad, const struct stat& node, unsigned long request, void* into)
{
    const unsigned number = _IOC_NR(request);
    const unsigned size = _IOC_SIZE(request);
    if (number == _IOC_NR(EVIOCGVERSION)) {
        const int version = EV_VERSION;
        std::memcpy(into, &version, sizeof version);
        return 0;
    }
    if (number == _IOC_NR(EVIOCGID)) {
        std::memcpy(into, &layout().id, sizeof(input_id));
        return 0;
    }
    if (number == _IOC_NR(EVIOCGNAME(0))) {
        const char* name = layout().name;
        const unsigned length = static_cast<unsigned>(std::strlen(name)) + 1;
        const unsigned copied = size < length ? size : length;
        std::memcpy(into, name, copied);
        return static_cast<int>(copied);
    }
    if (number >= _IOC_NR(EVIOCGBIT(0, 0)) && number < _IOC_NR(EVIOCGBIT(EV_MAX + 1, 0)))
        return answer_bits(static_cast<int>(number - _IOC_NR(EVIOCGBIT(0, 0))), into, size);
    if (number >= _IOC_NR(EVIOCGABS(0)) && number < _IOC_NR(EVIOCGABS(ABS_MAX + 1))) {
        const input_absinfo info = axis_info(static_cast<int>(number - _IOC_NR(EVIOCGABS(0))));
        std::memcpy(into, &info, sizeof info);
        return 0;
    }
    if (number == _IOC_NR(EVIOCGKEY(0)))
        return answer_keys(pad, node, into, size);
    errno = EINVAL;
    return -1;
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    using Ioctl = int (*)(int, unsigned long, void*);
    static const auto real_ioctl = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    struct stat node;
    if (_IOC_TYPE(request) == 'E') {
        const int pad = pad_of(fd, node);
        if (pad >= 0)
            return answer(pad, node, request, argument);
    }
    return real_ioctl(fd, request, argument);
}

// The driver reads whole events.
extern "C" ssize_t read(int fd, void* into, size_t size)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto real_read = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    const ssize_t got = real_read(fd, into, size);
    if (got > 0 && got % sizeof(input_event) == 0)
        note_events(fd, into, static_cast<size_t>(got));
    return got;
}

extern "C" int inotify_add_watch(int fd, const char* path, uint32_t mask)
{
    using Watch = int (*)(int, const char*, uint32_t);
    static const auto real_watch = reinterpret_cast<Watch>(dlsym(RTLD_NEXT, "inotify_add_watch"));
    const char* folder = std::getenv("GLIDORA_PAD_INPUT_FOLDER");
    if (folder && std::strcmp(path, "/dev/input") == 0)
        path = folder;
    return real_watch(fd, path, mask);
}
