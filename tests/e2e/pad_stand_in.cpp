// Preloaded into the game by the gamepad test: a gamepad for a machine that
// has none. The device is a named pipe the test makes (GLIDORA_PAD_DEVICE)
// and names in the joystick section of Allegro's configuration; Allegro's
// own Linux driver opens it, asks it what it is through the evdev ioctls,
// which this library answers as a pad in the kernel's gamepad layout does,
// and then reads the kernel's input events from it, which the test writes
// into the pipe. The driver learns of pads coming and going by watching
// /dev/input; this library has it watch the test's folder instead
// (GLIDORA_PAD_INPUT_FOLDER), so a file made or removed there is a pad
// plugged in or pulled out.

#include <dlfcn.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A pad with analogue triggers and the two trigger buttons besides, so its
// Select and Start come later among its buttons than on a pad without.
constexpr const char* PAD_NAME = "GLIDORA Stand-in Gamepad";
constexpr input_id PAD_ID = {BUS_USB, 0x1209, 0x0001, 0x0111};
constexpr int PAD_BUTTONS[] = {BTN_SOUTH, BTN_EAST,  BTN_NORTH,  BTN_WEST, BTN_TL,     BTN_TR,     BTN_TL2,
                               BTN_TR2,   BTN_SELECT, BTN_START, BTN_MODE, BTN_THUMBL, BTN_THUMBR};
constexpr int PAD_AXES[] = {ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y};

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

bool is_stand_in(int fd)
{
    const char* device = std::getenv("GLIDORA_PAD_DEVICE");
    struct stat opened, named;
    return device && fstat(fd, &opened) == 0 && stat(device, &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

void set_bit(unsigned char* bits, int bit) { bits[bit / 8] |= static_cast<unsigned char>(1 << (bit % 8)); }

// EVIOCGBIT(type, size): the event types, or the codes of one type.
int answer_bits(int type, void* into, unsigned size)
{
    unsigned char bits[KEY_CNT / 8 + 1] = {};
    if (type == 0) {
        set_bit(bits, EV_SYN);
        set_bit(bits, EV_KEY);
        set_bit(bits, EV_ABS);
    } else if (type == EV_KEY) {
        for (int button : PAD_BUTTONS)
            set_bit(bits, button);
    } else if (type == EV_ABS) {
        for (int axis : PAD_AXES)
            set_bit(bits, axis);
    }
    const unsigned copied = size < sizeof bits ? size : sizeof bits;
    std::memcpy(into, bits, copied);
    return static_cast<int>(copied);
}

int answer(unsigned long request, void* into)
{
    const unsigned number = _IOC_NR(request);
    const unsigned size = _IOC_SIZE(request);
    if (number == _IOC_NR(EVIOCGVERSION)) {
        const int version = EV_VERSION;
        std::memcpy(into, &version, sizeof version);
        return 0;
    }
    if (number == _IOC_NR(EVIOCGID)) {
        std::memcpy(into, &PAD_ID, sizeof PAD_ID);
        return 0;
    }
    if (number == _IOC_NR(EVIOCGNAME(0))) {
        const unsigned length = static_cast<unsigned>(std::strlen(PAD_NAME)) + 1;
        const unsigned copied = size < length ? size : length;
        std::memcpy(into, PAD_NAME, copied);
        return static_cast<int>(copied);
    }
    if (number >= _IOC_NR(EVIOCGBIT(0, 0)) && number < _IOC_NR(EVIOCGBIT(EV_MAX + 1, 0)))
        return answer_bits(static_cast<int>(number - _IOC_NR(EVIOCGBIT(0, 0))), into, size);
    if (number >= _IOC_NR(EVIOCGABS(0)) && number < _IOC_NR(EVIOCGABS(ABS_MAX + 1))) {
        const input_absinfo info = axis_info(static_cast<int>(number - _IOC_NR(EVIOCGABS(0))));
        std::memcpy(into, &info, sizeof info);
        return 0;
    }
    // Every key up: a pad just plugged in.
    if (number == _IOC_NR(EVIOCGKEY(0))) {
        std::memset(into, 0, size);
        return static_cast<int>(size);
    }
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
    if (_IOC_TYPE(request) == 'E' && is_stand_in(fd))
        return answer(request, argument);
    return real_ioctl(fd, request, argument);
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
