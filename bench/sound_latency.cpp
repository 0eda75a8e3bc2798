// How long after its event each of the game's sounds starts, heard where
// the sound tests hear it: in what OpenAL Soft's wave backend records, or
// (below) through a sound server, the path players with one get. The
// six sound events of view/sounds.hpp go through the game's own sound
// start-up and the host the game ships with, each at a moment this program
// notes, first after a silence of two seconds (as most sounds of a play
// come) and then while an inaudible sound (gain 0) still plays (as the
// life lost comes after the time up). Between the events the program
// waits as the game's waits do, through the pacing's rests between polls.
//
// The backend mixes a period of sound each time the real clock has gone
// past its end and writes it to the file, and only what was started by
// then can be in it. The program follows the file's size: a frame that
// reached the file with a write at moment w, n frames after that write's
// first, would be played at w + n / rate on a device with no buffer of its
// own (what a real device's buffer adds is the device's). A sound's start
// is its first frame that is not silent, less the silence its sample
// begins with. The period is the first argument, in frames at 44100 a
// second: OpenAL Soft's own 1024 (23.2 ms) makes a start up to a period
// late by its own steps, so 512 (11.6 ms) unless told otherwise; a shorter
// one would not tell more, as the backend's buffered writes reach the file
// 4 kB (512 frames) at a time.
// The recording is kept where the second argument says, to be listened to.
//     build/bench/sound_latency [PERIOD [RECORDING]]
// With `pulse` in place of the period, the same events go through
// Allegro's PulseAudio driver instead, the one players with a sound server
// get, and the server's default sink is recorded through its monitor
// (PulseAudio's parec, a read every millisecond or so), each read stamped
// as it arrives; the recording is raw 32-bit float stereo at 44100.
//     build/bench/sound_latency pulse [RECORDING]

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/frame_pacing.hpp"
#include "host/host.hpp"
#include "host/samples.hpp"
#include "view/sounds.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double FRAME = 1.0 / 60.0;
constexpr double SILENCE_BEFORE = 2.0;
constexpr double HEARD_FOR = 2.5;
// Anything above this is sound: the recording of silence is exact zeros.
constexpr float AUDIBLE = 1e-5f;

double seconds_now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Waits as the game's waits do.
void pass_time(double seconds)
{
    for (const double until = host_time() + seconds; host_time() < until;)
        rest_between_polls();
}

struct Growth {
    double at;
    long long size;
};

// Notes every moment the recording's file grows.
struct FileWatch {
    std::string path;
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::vector<Growth> growths;
    std::thread thread;

    void run()
    {
        long long last = -1;
        while (!stop) {
            struct stat st;
            if (::stat(path.c_str(), &st) == 0 && st.st_size != last) {
                last = st.st_size;
                const std::lock_guard<std::mutex> held(lock);
                growths.push_back({seconds_now(), last});
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

// Records the sound server's default sink as it plays, through its
// monitor and PulseAudio's own recorder (parec), in 32-bit float stereo
// at 44100 frames a second, noting the moment each read brought more.
struct SinkWatch {
    pid_t recorder = -1;
    int from_recorder = -1;
    std::vector<Growth> growths;
    std::string bytes;
    std::thread thread;

    bool start()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const char* args[] = {"parec",     "--raw",          "--format=float32le", "--rate=44100", "--channels=2",
                              "--latency-msec=1", "-d", "@DEFAULT_MONITOR@", nullptr};
        const bool spawned =
            posix_spawnp(&recorder, args[0], &actions, nullptr, const_cast<char**>(args), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        from_recorder = ends[0];
        if (spawned)
            thread = std::thread([this] { run(); });
        return spawned;
    }

    void run()
    {
        char buffer[65536];
        for (ssize_t got; (got = ::read(from_recorder, buffer, sizeof buffer)) > 0;) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            growths.push_back({seconds_now(), static_cast<long long>(bytes.size())});
        }
    }

    void stop()
    {
        kill(recorder, SIGTERM);
        thread.join();
        waitpid(recorder, nullptr, 0);
        close(from_recorder);
    }
};

struct Recording {
    int rate = 0;
    int channels = 0;
    std::vector<float> frames;  // interleaved
    std::size_t data_offset = 0;  // where the frames begin in the file
};

std::uint32_t word(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The backend writes 32-bit float samples, in a plain or an extensible
// WAVE header.
bool read_recording(const std::string& path, Recording& recording)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = word(bytes, at + 4, 4);
        if (id == "fmt ") {
            recording.channels = static_cast<int>(word(bytes, at + 10, 2));
            recording.rate = static_cast<int>(word(bytes, at + 12, 4));
            bits = static_cast<int>(word(bytes, at + 22, 2));
        } else if (id == "data") {
            const std::size_t available = std::min(size, bytes.size() - at - 8);
            if (bits != 32 || recording.channels < 1)
                return false;
            recording.frames.resize(available / 4);
            recording.data_offset = at + 8;
            std::memcpy(recording.frames.data(), bytes.data() + at + 8, recording.frames.size() * 4);
            return recording.rate > 0;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

// The frames the file held at `moment`: a sound started then is after them.
long frame_written_before(const std::vector<Growth>& growths, const Recording& recording, double moment)
{
    long long size = 0;
    for (const Growth& growth : growths) {
        if (growth.at <= moment)
            size = growth.size;
    }
    const long long frames = (size - static_cast<long long>(recording.data_offset)) / (4 * recording.channels);
    return static_cast<long>(std::max(0LL, frames));
}

// How long the sample sounds silent at its start, played at `speed`.
double sample_lead_in(SampleId id, float gain, float speed)
{
    ALLEGRO_SAMPLE* sample = *SAMPLE_FILES[id].loaded;
    const unsigned int length = al_get_sample_length(sample);
    const int channels = static_cast<int>(al_get_channel_count(al_get_sample_channels(sample)));
    const ALLEGRO_AUDIO_DEPTH depth = al_get_sample_depth(sample);
    const void* data = al_get_sample_data(sample);
    for (unsigned int frame = 0; frame < length; ++frame) {
        for (int c = 0; c < channels; ++c) {
            const std::size_t i = static_cast<std::size_t>(frame) * channels + c;
            float value = 0.0f;
            if (depth == ALLEGRO_AUDIO_DEPTH_INT16)
                value = static_cast<const std::int16_t*>(data)[i] / 32768.0f;
            else if (depth == ALLEGRO_AUDIO_DEPTH_FLOAT32)
                value = static_cast<const float*>(data)[i];
            else if (depth == ALLEGRO_AUDIO_DEPTH_UINT8)
                value = (static_cast<const std::uint8_t*>(data)[i] - 128) / 128.0f;
            if (std::fabs(value * gain) > AUDIBLE)
                return frame / (al_get_sample_frequency(sample) * speed);
        }
    }
    return 0.0;
}

struct Event {
    const char* name;
    SoundEvent play;
    SampleId sample;
    float gain;
    float speed;
};

const Event EVENTS[] = {
    {"eating", SOUND_EAT, SAMPLE_S15, 0.6f, 0.3f},
    {"an item", SOUND_PICKUP, SAMPLE_S15, 0.3f, 0.4f},
    {"a crash", SOUND_CRASH, SAMPLE_S3, 1.0f, 1.3f},
    {"a level cleared", SOUND_LEVEL_CLEARED, SAMPLE_S5, 1.0f, 1.0f},
    {"the time up", SOUND_TIME_UP, SAMPLE_TIME_UP, 1.0f, 1.0f},
    {"a life lost", SOUND_LIFE_LOST, SAMPLE_S4, 1.3f, 0.7f},
};

struct Heard {
    const Event* event;
    bool while_sounding;
    double at;
    double lead_in;
};

}  // namespace

int main(int argc, char** argv)
{
    char folder_name[] = "/tmp/glidora-latency-XXXXXX";
    if (!mkdtemp(folder_name))
        return 1;
    const std::string folder = folder_name;
    const std::string recording_path = folder + "/heard.wav";
    const bool through_pulse = argc > 1 && std::strcmp(argv[1], "pulse") == 0;
    const int period_frames = argc > 1 && !through_pulse ? std::atoi(argv[1]) : 512;
    if (period_frames < 64 || period_frames > 8192) {
        std::fprintf(stderr, "sound_latency: a period of 64 to 8192 frames\n");
        return 1;
    }
    std::ofstream(folder + "/alsoft.conf") << "drivers = wave\nfrequency = 44100\nperiod_size = " << period_frames
                                           << "\n[wave]\nfile = " << recording_path << "\n";
    setenv("ALSOFT_CONF", (folder + "/alsoft.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    if (chdir(SOURCE_DIR) != 0 || !al_init())
        return 1;

    FileWatch watch;
    SinkWatch sink_watch;
    if (through_pulse) {
        al_set_config_value(al_get_system_config(), "audio", "driver", "pulseaudio");
        if (!sink_watch.start()) {
            std::fprintf(stderr, "sound_latency: parec cannot be started\n");
            return 1;
        }
    } else {
        watch.path = recording_path;
        watch.thread = std::thread([&] { watch.run(); });
    }
    start_sound();
    for (const SampleFile& sample : SAMPLE_FILES)
        *sample.loaded = al_load_sample(sample.file);
    if (!al_get_default_mixer()) {
        std::fprintf(stderr, "sound_latency: no sound through OpenAL Soft's wave backend\n");
        return 1;
    }

    std::vector<Heard> heard;
    pass_time(1.0);
    for (bool while_sounding : {false, true}) {
        for (const Event& event : EVENTS) {
            pass_time(SILENCE_BEFORE);
            if (while_sounding) {
                host_play_sample(SAMPLE_S5, 0.0f, 0.5f);
                pass_time(0.3);
            }
            const double lead_in = sample_lead_in(event.sample, event.gain, event.speed);
            heard.push_back({&event, while_sounding, seconds_now(), lead_in});
            play_sound(event.play);
            pass_time(HEARD_FOR);
        }
    }
    pass_time(0.5);
    al_uninstall_audio();
    Recording recording;
    bool recorded = true;
    if (through_pulse) {
        sink_watch.stop();
        recording.rate = 44100;
        recording.channels = 2;
        recording.frames.resize(sink_watch.bytes.size() / 4);
        std::memcpy(recording.frames.data(), sink_watch.bytes.data(), recording.frames.size() * 4);
        std::ofstream(recording_path, std::ios::binary) << sink_watch.bytes;
    } else {
        watch.stop = true;
        watch.thread.join();
        recorded = read_recording(recording_path, recording);
    }
    const std::vector<Growth>& growths = through_pulse ? sink_watch.growths : watch.growths;
    if (!recorded || growths.size() < 10) {
        std::fprintf(stderr, "sound_latency: the recording %s cannot be read\n", recording_path.c_str());
        return 1;
    }
    if (argc > 2)
        fs::copy_file(recording_path, argv[2], fs::copy_options::overwrite_existing);
    fs::remove_all(folder);

    const int frame_bytes = 4 * recording.channels;
    const double period = static_cast<double>(period_frames) / recording.rate;
    if (through_pulse)
        std::printf("Allegro's PulseAudio driver, the server's default sink; each sound's start after its event\n");
    else
        std::printf("OpenAL Soft's wave backend, %d Hz, a period of %.1f ms; each sound's start after its event\n",
                    recording.rate, 1000.0 * period);
    const long total = static_cast<long>(recording.frames.size()) / recording.channels;
    for (const Heard& h : heard) {
        const long from = frame_written_before(growths, recording, h.at);
        long onset = -1;
        for (long frame = std::max(0L, from); frame < total && onset < 0; ++frame)
            for (int c = 0; c < recording.channels; ++c)
                if (std::fabs(recording.frames[frame * recording.channels + c]) > AUDIBLE)
                    onset = frame;
        const char* when = h.while_sounding ? "while a sound plays" : "after a silence";
        if (onset < 0) {
            std::printf("  %-16s %-20s not heard\n", h.event->name, when);
            continue;
        }
        // The write that brought the onset into the file.
        const long long byte = static_cast<long long>(recording.data_offset) + static_cast<long long>(onset) * frame_bytes;
        std::size_t write = 1;
        while (write < growths.size() && growths[write].size <= byte)
            ++write;
        if (write == growths.size()) {
            std::printf("  %-16s %-20s not seen reaching the file\n", h.event->name, when);
            continue;
        }
        const long long first = std::max(growths[write - 1].size, static_cast<long long>(recording.data_offset));
        const double into_write = static_cast<double>((byte - first) / frame_bytes) / recording.rate;
        const double latency = growths[write].at + into_write - h.lead_in - h.at;
        std::printf("  %-16s %-20s %6.1f ms  %4.2f frames\n", h.event->name, when, 1000.0 * latency,
                    latency / FRAME);
    }
    return 0;
}
