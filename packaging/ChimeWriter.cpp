// Writes beep1.wav, the completion sound a fresh start plays: a two-tone chime (E6 falling to C6,
// each struck like a small bell) as 16-bit mono PCM at 44.1 kHz, 0.9 s long. The sound is
// computed here and nowhere recorded, so it is Norvane's own work under the project's licence,
// like the rest of this source.
// Usage: chime_writer <output path>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double lengthSeconds = 0.9;
// The two notes together peak near -4 dBFS: clearly heard, never clipped.
constexpr double loudness = 0.45;

struct Strike {
    double startSeconds;
    double frequency;
};
constexpr Strike strikes[] = {{0.0, 1318.51}, {0.3, 1046.50}};

// A bell partial: its frequency ratio to the note, its loudness and how fast it dies away.
struct Partial {
    double ratio;
    double amplitude;
    double decayPerSecond;
};
constexpr Partial partials[] = {{1.0, 1.0, 4.0}, {2.0, 0.35, 7.0}, {3.01, 0.12, 11.0}};

// Each strike rises over a few milliseconds and the sound fades out before its last sample, so
// no click starts a note or ends the sound.
constexpr double riseSeconds = 0.004;
constexpr double fadeOutSeconds = 0.08;

double strikeAt(const Strike &strike, double t) {
    const double since = t - strike.startSeconds;
    if (since < 0)
        return 0;
    double sum = 0;
    for (const Partial &p : partials)
        sum += p.amplitude * std::exp(-p.decayPerSecond * since) *
               std::sin(2 * std::numbers::pi * strike.frequency * p.ratio * since);
    return sum * std::min(1.0, since / riseSeconds);
}

std::vector<std::int16_t> chimeSamples() {
    const int count = int(lengthSeconds * sampleRate);
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double fadeOut = std::clamp((lengthSeconds - t) / fadeOutSeconds, 0.0, 1.0);
        double value = 0;
        for (const Strike &strike : strikes)
            value += strikeAt(strike, t);
        samples[i] = std::int16_t(std::lround(std::clamp(loudness * value * fadeOut, -1.0, 1.0) * 32767));
    }
    return samples;
}

// RIFF fields are little-endian whatever machine runs the build.
void putLittleEndian(std::ostream &out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

void writeWave(std::ostream &out, const std::vector<std::int16_t> &samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);             // format chunk size
    putLittleEndian(out, 1, 2);              // PCM
    putLittleEndian(out, 1, 2);              // mono
    putLittleEndian(out, sampleRate, 4);     // samples per second
    putLittleEndian(out, sampleRate * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);              // bytes per frame
    putLittleEndian(out, 16, 2);             // bits per sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        putLittleEndian(out, std::uint16_t(sample), 2);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: chime_writer <output path>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    writeWave(out, chimeSamples());
    out.close();
    if (!out) {
        std::cerr << "chime_writer: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
