/*
 * Builds a complete little AVI file in memory, so that its reader can be tested without a file on
 * disk. Headers for one picture stream and one sound stream come first, then a sound packet and a
 * picture for each frame, all nested in RIFF chunks.
 */
#pragma once

#include <string>

#include "engine/audio/Riff.h"

namespace gb::tiny_video {

inline constexpr int WIDTH = 4;
inline constexpr int FRAMES = 20;
inline constexpr int FRAMES_PER_SECOND = 10;

/// An uncompressed AVI, two pixels high, with a tone. The top row's red is its frame's number; the other row is blue.
inline std::string TinyVideo() {
    using namespace riff;
    const auto stream = [](const std::string& kind, int rate, int length, int sampleSize, const std::string& format) {
        // Time runs in units of 1 / rate, so the length counts frames for the pictures and samples
        // for the sound.
        const std::string header = kind + Numbers(4, {0, 0, 0, 0, 1, rate, 0, length, 0, 0, sampleSize, 0, 0});
        return Chunk("LIST", "strl" + Chunk("strh", header) + Chunk("strf", format));
    };
    const std::string headers =
        Chunk("avih", Numbers(4, {1'000'000 / FRAMES_PER_SECOND, 0, 0, 0, FRAMES, 0, 2, 0, WIDTH, 2, 0, 0, 0, 0})) +
        stream("vids", FRAMES_PER_SECOND, FRAMES, 0,
               Numbers(4, {40, WIDTH, 2}) + Numbers(2, {1, 24}) + Numbers(4, {0, 0, 0, 0, 0, 0})) +
        stream("auds", SAMPLE_RATE, SAMPLE_RATE * FRAMES / FRAMES_PER_SECOND, 2, SoundFormat());
    std::string packets;
    for (int frame = 0; frame < FRAMES; ++frame) {
        std::string bottomUpBgr;
        // A positive height means the bottom row is stored first, with blue, green and red in that
        // order. Rows must fill a multiple of 4 bytes: 4 pixels make 12, but another WIDTH could
        // need padding.
        for (int x = 0; x < WIDTH; ++x) bottomUpBgr += Numbers(1, {255, 0, 0});
        // The number is stored in one byte, so FRAMES can't go beyond 256.
        for (int x = 0; x < WIDTH; ++x) bottomUpBgr += Numbers(1, {0, 0, frame});
        // The digits are the stream's number in header order: 00 for the pictures, 01 for the
        // sound.
        packets += Chunk("01wb", Tone(1.0 / FRAMES_PER_SECOND)) + Chunk("00db", bottomUpBgr);
    }
    return Chunk("RIFF", "AVI " + Chunk("LIST", "hdrl" + headers) + Chunk("LIST", "movi" + packets));
}

}  // namespace gb::tiny_video
