/*
 * Turns manifest entries into mono float samples and packs such samples into the bytes of a WAV
 * file. A sound effect is computed one sample at a time: pitch drives a phase, the phase drives a
 * source, and grit, sub, low-pass, boom and envelope follow in that order. Music instead adds many
 * short notes and drum hits into one circular buffer, bar by bar. Both finish by scaling the whole
 * buffer to a fixed peak, so levels inside a mix matter only relative to each other. Noise and
 * random tune notes come from a generator seeded from the entry.
 */
#include "tools/assetgen/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "tools/assetgen/Painter.h"

namespace assetgen {

namespace {

constexpr float kTwoPi = 6.2831853f;

enum Wave { kSine, kSquare, kSaw, kTri };

// Any other name gives a sine, including "noise" and "voice", which synthesizeSound handles before
// it would use the result.
Wave waveKind(const std::string& name) {
    return name == "square" ? kSquare : name == "saw" ? kSaw : name == "tri" ? kTri : kSine;
}

// Only the fraction of the phase counts, so callers may let it grow. A saw at phase 2.75 gives 2 *
// 0.75 - 1 = 0.5.
float wave(Wave kind, float ph) {  // ph in cycles
    float f = ph - std::floor(ph);
    switch (kind) {
        case kSquare:
            return f < 0.5f ? 0.8f : -0.8f;
        case kSaw:
            return 2 * f - 1;
        case kTri:
            return f < 0.5f ? 4 * f - 1 : 3 - 4 * f;
        default:
            return std::sin(kTwoPi * f);
    }
}

// Empty items are dropped, so an empty string gives an empty list, which synthesizeSound takes to
// mean that there are no notes.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, sep))
        if (!item.empty()) out.push_back(item);
    return out;
}

// Here t runs from 0 to 1 over the whole sound, while the ramps are set in seconds: 4 ms in and 6
// ms out, which avoid clicks at the ends. In a sound of 0.5 s the attack is over at t = 0.008.
float envelope(const std::string& kind, float t, float seconds, int reps) {
    float attack = std::min(1.0f, t * seconds / 0.004f);
    float release = std::min(1.0f, (1 - t) * seconds / 0.006f);
    if (kind == "pluck") return attack * std::exp(-9 * t);
    if (kind == "flat") return attack * release;
    if (kind == "swell") return std::sin(3.14159265f * t);
    if (kind == "gate") {
        // Each repeat sounds for its first 70% and is silent for the rest, with a 4 ms ramp at
        // both edges. One second with 4 repeats gives 0.175 s of sound in every 0.25 s.
        float seg = t * reps, f = seg - std::floor(seg);
        float segLen = seconds / reps;
        if (f > 0.7f) return 0;
        return std::min(1.0f, f * segLen / 0.004f) * std::min(1.0f, (0.7f - f) * segLen / 0.004f);
    }
    return attack * std::exp(-4.5f * t) * release;  // decay
}

// A two-pole resonant band-pass (biquad), for the vowel formants of the voice.
struct BandPass {
    // The middle input coefficient of this filter is zero, so there is no b1. The x and y fields
    // hold the last two inputs and outputs.
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Changes the coefficients but keeps the history, so the filter can move to another vowel in
    // mid-sound without restarting. A higher q gives a narrower band.
    void set(float freq, float q, int rate) {
        float w = kTwoPi * freq / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float run(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Silence has no peak to scale by and stays as it is.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

}  // namespace

float noteFrequency(const std::string& note) {
    // Semitones above C, because octave numbers change at C and not at A.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.empty() || note[0] < 'A' || note[0] > 'G') return 0;
    int semi = semis[note[0] - 'A'];
    size_t i = 1;
    if (i < note.size() && note[i] == '#') {
        ++semi;
        ++i;
    } else if (i < note.size() && note[i] == 'b') {
        --semi;
        ++i;
    }
    // A single digit is read, and a name without one means octave 4. "C#5" gives 12 * 6 + 1 = 73,
    // four semitones above A4 (69), so about 554 Hz.
    int octave = i < note.size() ? note[i] - '0' : 4;
    int midi = 12 * (octave + 1) + semi;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::vector<float> synthesizeSound(const Entry& e, int rate) {
    const Hint& h = e.hint;
    float seconds = e.number;
    size_t n = static_cast<size_t>(seconds * rate);
    std::vector<float> out(n, 0.0f);
    std::string kind = h.shape.empty() ? "sine" : h.shape;
    std::string env = h.get("env", "decay");
    Wave wk = waveKind(kind);
    // At least 1, since the gate envelope divides by it.
    int reps = std::max(1, static_cast<int>(h.number("rep", 1)));
    float f0 = 440, f1 = 440;
    std::string f = h.get("f", "440");
    std::size_t arrow = f.find('>');
    // strtof stops at the '>', so "880>220" yields 880 here and 220 from the text after the arrow.
    // Without an arrow both ends are equal and the pitch stays constant.
    f0 = std::strtof(f.c_str(), nullptr);
    f1 = arrow == std::string::npos ? f0 : std::strtof(f.c_str() + arrow + 1, nullptr);
    std::vector<float> notes;
    for (const std::string& s : split(h.get("notes"), ',')) notes.push_back(noteFrequency(s));
    float lp = h.number("lp", 1.0f), vib = h.number("vib", 0), grit = h.number("grit", 0);
    std::string vowels = h.get("vowels", "aeo");
    Rng rng(static_cast<unsigned>(e.line * 7919 + 1));
    BandPass f1b, f2b;
    float phase = 0, subPhase = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / n;
        float freq;
        int seg = 0;
        if (!notes.empty()) {
            // The notes share the time equally. The cap keeps the index valid should t round up to
            // 1.
            seg = std::min(static_cast<int>(t * notes.size()), static_cast<int>(notes.size()) - 1);
            freq = notes[seg];
        } else {
            // Equal times cover equal musical intervals: 880>220 passes 440 at the halfway point.
            freq = f0 * std::pow(f1 / f0, t);  // exponential sweep
        }
        if (vib > 0) freq *= 1 + 0.03f * std::sin(kTwoPi * vib * i / rate);
        // Phase is summed step by step rather than computed as frequency times time, so a change
        // of pitch bends the wave without a jump.
        phase += freq / rate;
        subPhase += freq / 2 / rate;
        float noise = rng.next() * 2 - 1;
        float v;
        if (kind == "noise") {
            v = noise;
        } else if (kind == "voice") {
            // A buzzing source through two formants; each note is a syllable with its vowel.
            static const float formants[][2] = {
                {800, 1200}, {500, 1900}, {300, 2300}, {500, 900}, {350, 800}};
            // Vowels repeat when there are more notes than letters. Without notes seg stays 0 and
            // only the first vowel is heard.
            char vw = vowels[seg % vowels.size()];
            int k = vw == 'a' ? 0 : vw == 'e' ? 1 : vw == 'i' ? 2 : vw == 'o' ? 3 : 4;
            // Recomputing the filters every 64 samples saves trigonometry. The first sample always
            // sets them, and a new vowel starts at most 63 samples late.
            if (i % 64 == 0) {
                f1b.set(formants[k][0], 5, rate);
                f2b.set(formants[k][1], 7, rate);
            }
            float src = wave(kSaw, phase) + 0.1f * noise;
            v = 2.5f * f1b.run(src) + 1.8f * f2b.run(src);
            // Each syllable fades in over its first 8% and out over its last 15%, which separates
            // the notes. Without notes the whole sound is one syllable.
            float syl = t * std::max<size_t>(1, notes.size());
            float sf = syl - std::floor(syl);
            v *= std::min(1.0f, sf / 0.08f) * std::min(1.0f, (1 - sf) / 0.15f);
        } else {
            v = wave(wk, phase);
        }
        if (grit > 0) v = v * (1 - grit) + noise * grit;
        if (h.has("sub")) v += 0.5f * std::sin(kTwoPi * subPhase);
        low += lp * (v - low);  // one-pole low-pass; lp=1 passes everything
        v = low;
        // Added after the low-pass so that lp does not dull it. The phase makes the pitch fall
        // from 60 Hz to 20 Hz over the sound, whatever its length.
        if (h.has("boom"))
            v += 1.2f * std::sin(kTwoPi * (60 * t * seconds - 20 * t * t * seconds)) *
                 std::exp(-6 * t);
        out[i] = v * envelope(env, t, seconds, reps);
    }
    // The loudest sample ends at 0.9 times vol, however many layers were added.
    normalize(out, 0.9f * h.number("vol", 1.0f));
    return out;
}

std::vector<float> synthesizeMusic(const Entry& e, int rate) {
    const Hint& h = e.hint;
    float bpm = h.number("bpm", 110);
    std::vector<std::string> chords = split(h.get("chords", "Am,F,C,G"), ',');
    Wave lead = waveKind(h.get("lead", "square"));
    float beat = 60.0f / bpm, bar = 4 * beat;
    // Rounds to whole passes through the chords, at least one. At 120 bpm a bar lasts 2 s, so 30 s
    // with 4 chords is 3.75 passes, which becomes 4 passes, 16 bars and 32 s.
    int bars = std::max(static_cast<int>(chords.size()),
                        static_cast<int>(std::lround(e.number / bar / chords.size())) *
                            static_cast<int>(chords.size()));
    size_t n = static_cast<size_t>(bars * bar * rate);
    std::vector<float> out(n, 0.0f);
    Rng rng(static_cast<unsigned>(h.number("seed", 1)));
    // Adds a note into the loop; what runs past the end wraps to the start, so the loop is
    // seamless.
    auto note = [&](float start, float length, float freq, Wave kind, float vol, float decay) {
        size_t s0 = static_cast<size_t>(start * rate), len = static_cast<size_t>(length * rate);
        for (size_t i = 0; i < len; ++i) {
            float t = static_cast<float>(i) / rate;
            // Times are in seconds here, unlike in envelope(). The 10 ms rise and the 20 ms fall
            // to zero keep neighbouring notes from clicking.
            float env = std::min(1.0f, t / 0.01f) * std::exp(-decay * t) *
                        std::min(1.0f, (length - t) / 0.02f);
            out[(s0 + i) % n] += vol * env * wave(kind, freq * t);
        }
    };
    auto drum = [&](float start, bool kick) {
        size_t s0 = static_cast<size_t>(start * rate),
               len = static_cast<size_t>((kick ? 0.25f : 0.12f) * rate);
        float lowNoise = 0;
        for (size_t i = 0; i < len; ++i) {
            float t = static_cast<float>(i) / rate;
            float v;
            if (kick) {
                // The pitch drops from 110 Hz to 50 Hz during the 0.25 s of the kick.
                v = std::sin(kTwoPi * (110 * t - 120 * t * t)) * std::exp(-14 * t);
            } else {
                // Smoothed noise for the other drum. It draws from the same generator as the tune,
                // so switching drums on also changes the random tune notes of later bars.
                lowNoise += 0.5f * ((rng.next() * 2 - 1) - lowNoise);
                v = 0.35f * lowNoise * std::exp(-30 * t);
            }
            out[(s0 + i) % n] += 0.5f * v;
        }
    };
    for (int b = 0; b < bars; ++b) {
        const std::string& name = chords[b % chords.size()];
        // A trailing 'm' marks a minor chord and is removed before the octave is added: "Am"
        // becomes "A3", 220 Hz, with its third 3 semitones up instead of 4.
        bool minor = name.size() > 1 && name.back() == 'm';
        std::string rootName = minor ? name.substr(0, name.size() - 1) : name;
        float root = noteFrequency(rootName + "3");
        float third = root * std::pow(2.0f, (minor ? 3 : 4) / 12.0f),
              fifth = root * std::pow(2.0f, 7 / 12.0f);
        float t0 = b * bar;
        for (float f : {root, third, fifth}) note(t0, bar, f, kTri, 0.12f, 0.4f);  // pad
        for (int k = 0; k < 8; ++k)
            note(t0 + k * beat / 2, beat / 2, root / 2, kSaw, 0.14f, 6);  // bass
        if (h.has("arp")) {
            // The chord an octave up plus the root two octaves up. Adding b to the index starts
            // each bar's pattern one tone further on.
            float tones[] = {root * 2, third * 2, fifth * 2, root * 4};
            for (int k = 0; k < 16; ++k)
                note(t0 + k * beat / 4, beat / 4, tones[(k + b) % 4], lead, 0.07f, 10);
        } else {
            for (int k = 0; k < 4; ++k) {  // a simple tune on chord tones
                float tones[] = {root * 2, third * 2, fifth * 2, root * 4};
                // The remainder keeps the index within the four tones even for a draw of exactly
                // 1.
                note(t0 + k * beat, beat * 0.9f, tones[static_cast<int>(rng.next() * 4) % 4], lead,
                     0.08f, 2);
            }
        }
        if (h.has("drums")) {
            // Kicks fall on the first and third beats and noise hits on the other two; the next
            // loop puts softer-timed noise hits halfway between the eighth notes.
            for (int k = 0; k < 4; ++k) drum(t0 + k * beat, k % 2 == 0);
            for (int k = 0; k < 8; ++k) drum(t0 + k * beat / 2 + beat / 4, false);
        }
    }
    normalize(out, 0.85f);
    return out;
}

std::string wavBytes(const std::vector<float>& samples, int rate) {
    std::string s;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
    };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    s += "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, then the samples.
    put(36 + data, 4);
    s += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    s += "data";
    put(data, 4);
    for (float v : samples) {
        // Clamping comes first, as a value beyond 1 would wrap to the opposite sign in 16 bits.
        // -0.5 becomes -16384, stored as the bytes 00 C0.
        int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))), 2);
    }
    return s;
}

}  // namespace assetgen
