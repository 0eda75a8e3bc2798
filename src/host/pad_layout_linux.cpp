#include "host/pad_layout.hpp"

#include <allegro5/allegro.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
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

static bool test_bit(const unsigned char* bits, int bit) { return bits[bit / 8] & (1 << (bit % 8)); }

// The driver asks for at most 99 characters of the name.
constexpr int DRIVER_NAME_SIZE = 100;

static int codes_of_device(const char* path, const char* name, int button_count, int codes[MAX_PAD_BUTTONS])
{
    const int device = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0)
        return 0;
    char device_name[DRIVER_NAME_SIZE] = {};
    unsigned char key_bits[KEY_CNT / 8 + 1] = {};
    int found = 0;
    if (ioctl(device, EVIOCGNAME(sizeof device_name), device_name) >= 0 &&
        std::strncmp(device_name, name, sizeof device_name - 1) == 0 &&
        ioctl(device, EVIOCGBIT(EV_KEY, sizeof key_bits), key_bits) >= 0) {
        for (int code = 0; code < KEY_CNT && found < MAX_PAD_BUTTONS; ++code)
            if (test_bit(key_bits, code) && driver_counts_button(code))
                codes[found++] = code;
    }
    close(device);
    return found == button_count ? found : 0;
}

// The driver opens the devices its configuration names ("device0", ... in
// the [joystick] section) and the event devices of /dev/input, directly or
// through their links in /dev/input/by-path.
constexpr int CONFIGURED_DEVICES = 32;
constexpr const char* INPUT_DEVICES = "/dev/input";

// Fills `codes` with the kernel code of each of a pad's buttons, in the
// driver's order, from the first device the driver could have opened
// whose name and count of buttons are the pad's. Returns how many it
// found: `button_count`, or 0 when no such device can be read.
static int pad_button_codes(const char* name, int button_count, int codes[MAX_PAD_BUTTONS])
{
    if (button_count <= 0 || button_count > MAX_PAD_BUTTONS)
        return 0;
    const ALLEGRO_CONFIG* config = al_get_system_config();
    for (int i = 0; i < CONFIGURED_DEVICES; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "device%d", i);
        const char* path = config ? al_get_config_value(config, "joystick", key) : nullptr;
        if (path && codes_of_device(path, name, button_count, codes))
            return button_count;
    }
    DIR* folder = opendir(INPUT_DEVICES);
    if (!folder)
        return 0;
    int found = 0;
    while (const dirent* entry = readdir(folder)) {
        if (std::strncmp(entry->d_name, "event", 5) != 0)
            continue;
        char path[sizeof "/dev/input/" + sizeof entry->d_name];
        std::snprintf(path, sizeof path, "%s/%s", INPUT_DEVICES, entry->d_name);
        found = codes_of_device(path, name, button_count, codes);
        if (found)
            break;
    }
    closedir(folder);
    return found;
}

// The buttons as the device itself names them; the driver pairs the axes
// into sticks in the order of their kernel codes.
PadLayout pad_layout(ALLEGRO_JOYSTICK* joystick)
{
    PadLayout pad = {{}, 0, -1, -1};
    pad.code_count =
        pad_button_codes(al_get_joystick_name(joystick), al_get_joystick_num_buttons(joystick), pad.codes);
    find_sticks_in_order(joystick, pad);
    return pad;
}
