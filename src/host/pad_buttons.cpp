#include "host/pad_buttons.hpp"

#include <allegro5/allegro.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

// The codes the driver counts as a joystick's or a gamepad's buttons:
// BTN_0 to BTN_9, the joystick and gamepad block up to BTN_THUMBR, the two
// gear buttons and the forty "trigger happy" extras. Anything else (the
// d-pad sent as buttons, a mouse's buttons) it leaves out, and so must we,
// or every later number would be off by one.
static bool driver_counts_button(int code)
{
    return (code >= BTN_0 && code <= BTN_9) || (code >= BTN_TRIGGER && code <= BTN_THUMBR) ||
           code == BTN_GEAR_DOWN || code == BTN_GEAR_UP ||
           (code >= BTN_TRIGGER_HAPPY1 && code <= BTN_TRIGGER_HAPPY40);
}

constexpr int DPAD_BUTTONS[] = {BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT, BTN_DPAD_RIGHT};

// One bit per key code, as the kernel fills it: the codes a device has
// (EVIOCGBIT), or those of them down now (EVIOCGKEY).
using KeyBits = unsigned char[KEY_CNT / 8 + 1];

static bool test_bit(const KeyBits bits, int bit) { return bits[bit / 8] & (1 << (bit % 8)); }

// Through a link in /dev/input/by-path or by its own name, a device is one
// node.
static bool same_device(int a, int b)
{
    struct stat node_a, node_b;
    return fstat(a, &node_a) == 0 && fstat(b, &node_b) == 0 && node_a.st_dev == node_b.st_dev &&
           node_a.st_ino == node_b.st_ino;
}

static bool held_already(int device, const int* held, int held_count)
{
    for (int i = 0; i < held_count; ++i)
        if (same_device(device, held[i]))
            return true;
    return false;
}

// The driver asks for at most 99 characters of the name.
constexpr int DRIVER_NAME_SIZE = 100;

// Fills `pad` from the device at `path` when it is the pad's and free.
static bool read_pad_device(const char* path, const char* name, int button_count, const int* held, int held_count,
                            PadDevice& pad)
{
    const int device = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0)
        return false;
    char device_name[DRIVER_NAME_SIZE] = {};
    KeyBits key_bits = {};
    int found = 0;
    bool dpad_buttons = false;
    if (!held_already(device, held, held_count) && ioctl(device, EVIOCGNAME(sizeof device_name), device_name) >= 0 &&
        std::strncmp(device_name, name, sizeof device_name - 1) == 0 &&
        ioctl(device, EVIOCGBIT(EV_KEY, sizeof key_bits), key_bits) >= 0) {
        for (int code = 0; code < KEY_CNT && found < MAX_PAD_BUTTONS; ++code)
            if (test_bit(key_bits, code) && driver_counts_button(code))
                pad.codes[found++] = code;
        for (int code : DPAD_BUTTONS)
            dpad_buttons = dpad_buttons || test_bit(key_bits, code);
    }
    if (found != button_count) {
        close(device);
        return false;
    }
    pad.code_count = found;
    if (dpad_buttons)
        pad.dpad_buttons = device;
    else
        close(device);
    return true;
}

// The driver opens the devices its configuration names ("device0", ... in
// the [joystick] section) and the event devices of /dev/input, directly or
// through their links in /dev/input/by-path.
constexpr int CONFIGURED_DEVICES = 32;
constexpr const char* INPUT_DEVICES = "/dev/input";

PadDevice open_pad_device(const char* name, int button_count, const int* held, int held_count)
{
    PadDevice pad = {{}, 0, -1};
    if (button_count <= 0 || button_count > MAX_PAD_BUTTONS)
        return pad;
    const ALLEGRO_CONFIG* config = al_get_system_config();
    for (int i = 0; i < CONFIGURED_DEVICES; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "device%d", i);
        const char* path = config ? al_get_config_value(config, "joystick", key) : nullptr;
        if (path && read_pad_device(path, name, button_count, held, held_count, pad))
            return pad;
    }
    DIR* folder = opendir(INPUT_DEVICES);
    if (!folder)
        return pad;
    while (const dirent* entry = readdir(folder)) {
        if (std::strncmp(entry->d_name, "event", 5) != 0)
            continue;
        char path[sizeof "/dev/input/" + sizeof entry->d_name];
        std::snprintf(path, sizeof path, "%s/%s", INPUT_DEVICES, entry->d_name);
        if (read_pad_device(path, name, button_count, held, held_count, pad))
            break;
    }
    closedir(folder);
    return pad;
}

// EVIOCGKEY asks for the state of the keys, which the kernel keeps for
// every reader: it takes no event from the driver's own reading.
void hold_dpad_buttons(const PadDevice& pad, std::bitset<KEY_CNT>& buttons)
{
    KeyBits down = {};
    if (pad.dpad_buttons < 0 || ioctl(pad.dpad_buttons, EVIOCGKEY(sizeof down), down) < 0)
        return;
    for (int code : DPAD_BUTTONS)
        if (test_bit(down, code))
            buttons.set(code);
}

void close_pad_device(PadDevice& pad)
{
    if (pad.dpad_buttons >= 0)
        close(pad.dpad_buttons);
    pad.dpad_buttons = -1;
}
