#pragma once

#include <filesystem>
#include <vector>

namespace gb {

struct Timbre;

/// A sound effect as written in a .sfx file. docs/content.md explains the fields; times are in seconds.
struct Recipe {
    /// Hertz at the start and at the end of a note.
    struct Glide {
        double from;
        double to;
    };

    struct Layer {
        const Timbre* timbre = nullptr;
        std::vector<Glide> notes;
        double at = 0;
        double every = 0;
        double times = 1;
        double length = 0.2;
        double attack = 0.002;
        double hold = 0;
        double gain = 1;
        double vibrato = 0;
        double depth = 0.5;
        double tremolo = 0;
        double focus = 0.8;
    };

    std::vector<Layer> layers;
    double room = 0;
    double level = 0;

    /// Throws an error that names the file and the line.
    static Recipe Read(const std::filesystem::path& file);
};

}  // namespace gb
