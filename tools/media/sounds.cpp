// The five sound effects. Each is designed for the speed the game plays it at, noted with it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "media.hpp"
#include "sample_files.hpp"
#include "synth.hpp"

namespace media {
namespace {

constexpr float kPeakDbfs = -3.0f;
// Vorbis rings a little past the source's peak; this lands the decoded file near kPeakDbfs.
constexpr float kVorbisPeakDbfs = kPeakDbfs - 0.5f;
// Played with gain 1.3, so it leaves itself the headroom.
constexpr float kLifeLostPeakDbfs = -6.0f;

float note(int semitones_from_a4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones_from_a4) / 12.0f); }

// Heard at 0.3 and 0.4 speed: the quick bright blip becomes a rounded rising "pling".
Samples eat_or_pick_up() {
    Samples s = silence(0.14f);
    add_tone(
        s, 0.0f, 0.14f, [](float t) { return 1100.0f * std::pow(2.0f, std::min(t, 0.045f) / 0.045f); },
        [](float t) { return strike(t, 0.004f, 0.04f); }, {1.0f, 0.22f, 0.06f});
    add_tone(
        s, 0.028f, 0.11f, [](float) { return 3300.0f; }, [](float t) { return 0.22f * strike(t, 0.003f, 0.03f); },
        {1.0f});
    finish(s, kVorbisPeakDbfs);
    return s;
}

// Heard at 1.3 speed and often several copies at once: one short body blow, no ringing tail.
Samples crash() {
    Samples s = silence(0.36f);
    add_tone(
        s, 0.0f, 0.36f, [](float t) { return 48.0f + 130.0f * std::exp(-t / 0.07f); },
        [](float t) { return strike(t, 0.002f, 0.085f); }, {1.0f, 0.3f});
    add_noise(
        s, 0.0f, 0.3f, 101u, [](float t) { return 300.0f + 3200.0f * std::exp(-t / 0.04f); },
        [](float t) { return 1.6f * strike(t, 0.001f, 0.055f); });
    add_band_noise(s, 0.0f, 0.06f, 102u, 1700.0f, 1.2f, [](float t) { return 1.1f * strike(t, 0.0008f, 0.012f); });
    for (float& v : s) v = std::tanh(1.6f * v);
    // The saturation adds grit; above this it would only hiss.
    low_pass(s, 7000.0f);
    finish(s, kPeakDbfs);
    return s;
}

// Heard at 0.7 speed: three falling notes, the last one sagging.
Samples life_lost() {
    Samples s = silence(0.66f);
    const std::vector<float> soft_reed = {1.0f, 0.3f, 0.14f, 0.05f};
    struct Step {
        float start, length, pitch, sag;
    };
    const Step steps[] = {
        {0.0f, 0.19f, note(14), 0.0f}, {0.17f, 0.19f, note(10), 0.0f}, {0.34f, 0.32f, note(7), 0.06f}};
    for (const Step& st : steps) {
        const auto pitch = [st](float t) {
            const float vibrato = 1.0f + 0.006f * sine(5.5f, t) * std::min(1.0f, t / 0.1f);
            return st.pitch * vibrato * (1.0f - st.sag * std::max(0.0f, (t - 0.08f) / st.length));
        };
        const auto level = [st](float t) {
            const float release = std::min(1.0f, std::max(0.0f, (st.length - t) / 0.05f));
            return strike(t, 0.012f, 0.35f) * release;
        };
        add_tone(s, st.start, st.length, pitch, level, soft_reed);
        add_tone(
            s, st.start, st.length, [pitch](float t) { return pitch(t) * 1.004f; },
            [level](float t) { return 0.35f * level(t); }, {1.0f, 0.2f});
    }
    low_pass(s, 5000.0f);
    finish(s, kLifeLostPeakDbfs);
    return s;
}

// Restarted every frame while shown, so copies pile up ~16 ms apart: soft attacks and
// nearly pure tones keep the pile sounding like one brighter fanfare, not a comb.
Samples level_cleared() {
    constexpr float step = 0.085f;
    constexpr float chord_start = 0.43f;
    constexpr float chord_length = 0.82f;
    Samples s = silence(chord_start + chord_length);
    const std::vector<float> mellow = {1.0f, 0.28f, 0.08f};
    const int arpeggio[] = {3, 7, 10, 15, 19};
    float start = 0.0f;
    for (const int semitones : arpeggio) {
        const float f = note(semitones);
        add_tone(
            s, start, 0.45f, [f](float) { return f; }, [](float t) { return 0.6f * strike(t, 0.02f, 0.13f); },
            mellow);
        start += step;
    }
    // Each chord note wobbles at its own rate, so the held chord shimmers instead of beating.
    const int chord[] = {15, 19, 22, 27};
    for (int i = 0; i < 4; ++i) {
        const float f = note(chord[i]);
        const float depth = 0.003f + 0.001f * static_cast<float>(i);
        const float rate = 4.6f + 0.7f * static_cast<float>(i);
        const float level = i == 3 ? 0.25f : 0.42f;
        add_tone(
            s, chord_start, chord_length, [f, depth, rate](float t) { return f * (1.0f + depth * sine(rate, t)); },
            [level](float t) {
                const float tail = std::min(1.0f, std::max(0.0f, (chord_length - t) / 0.25f));
                return level * strike(t, 0.04f, 0.45f) * tail;
            },
            mellow);
    }
    finish(s, kPeakDbfs);
    return s;
}

constexpr float kAlarmStrikesPerSecond = 18.0f;
constexpr float kAlarmRingSeconds = 0.62f;
constexpr float kAlarmLength = 0.82f;

// An old alarm clock's bell: a hammer rattling between two small bells for most of a second.
// Bells are not harmonic: their upper partials sit at 2.76 and 5.4 times the strike tone, and
// die away faster than it.
Samples time_up() {
    Samples s = silence(kAlarmLength);
    struct Partial {
        float ratio, level, decay;
    };
    const Partial partials[] = {{1.0f, 1.0f, 0.05f}, {2.76f, 0.28f, 0.025f}, {5.4f, 0.07f, 0.012f}};
    const float bells[] = {note(19), note(22)};
    for (int b = 0; b < 2; ++b) {
        const float first = static_cast<float>(b) / kAlarmStrikesPerSecond;
        for (const Partial& partial : partials) {
            const float f = bells[b] * partial.ratio;
            add_tone(
                s, first, kAlarmLength - first, [f](float) { return f; },
                [partial](float t) {
                    float level = 0.0f;
                    for (float hit = 0.0f; hit <= std::min(t, kAlarmRingSeconds);
                         hit += 2.0f / kAlarmStrikesPerSecond) {
                        level += strike(t - hit, 0.002f, partial.decay);
                    }
                    return partial.level * std::min(level, 1.5f);
                },
                {1.0f});
        }
    }
    low_pass(s, 6000.0f);
    finish(s, kPeakDbfs);
    return s;
}

}  // namespace

void write_sounds(const std::string& media_dir) {
    write_ogg(media_dir + "/s15.ogg", eat_or_pick_up());
    write_wav(media_dir + "/s3.wav", crash());
    write_wav(media_dir + "/s4.wav", life_lost());
    write_wav(media_dir + "/s5.wav", level_cleared());
    write_wav(media_dir + "/brakczasu.wav", time_up());
}

}  // namespace media
