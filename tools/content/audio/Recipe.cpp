/*
 * Parses the line-based text of a sound effect. Recipe::Read passes each line to ParseLine, which
 * skips it, sets room or level, or has ParseLayer build a layer from a voice and its name=value
 * words. The helpers throw messages without a place, and Read adds the file and line number.
 * Ranges are checked here, and BuildEffect divides by several of these values without checking
 * again.
 */
#include "Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "Timbre.h"

namespace gb {
namespace {

using Layer = Recipe::Layer;

// Ties an option's name to the field it sets and its inclusive range. The pointer takes only
// double fields, so times is a double as well.
struct Option {
    std::string_view name;
    double Layer::* field;
    double lowest;
    double highest;
};

// The lower limits of attack and focus stay above zero because the envelope and the noise filter
// divide by them.
constexpr Option OPTIONS[] = {
    {"at", &Layer::at, 0, 5},
    {"every", &Layer::every, 0, 2},
    {"times", &Layer::times, 1, 32},
    {"length", &Layer::length, 0.01, 5},
    {"attack", &Layer::attack, 0.001, 5},
    {"hold", &Layer::hold, 0, 5},
    {"gain", &Layer::gain, 0, 4},
    {"vibrato", &Layer::vibrato, 0, 100},
    {"depth", &Layer::depth, 0, 12},
    {"tremolo", &Layer::tremolo, 0, 100},
    {"focus", &Layer::focus, 0.3, 20},
};

// The whole text must be the number, so "12x", an empty text or a leading space is refused. The
// range test is written as a negation so that it turns away NaN too.
double ParseNumber(std::string_view name, std::string_view text, double lowest, double highest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= lowest && value <= highest)) {
        throw std::runtime_error(fmt::format("{} takes a number from {} to {}, not '{}'", name, lowest, highest, text));
    }
    return value;
}

/// "440", "A4" or "F#5".
double ParseHertz(std::string_view text) {
    // A letter's position is its number of semitones above C, with dots in place of the sharps: F
    // is at 5 and A at 9.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return ParseNumber("pitch", text, 20, 12000);
    const bool sharp = text.substr(1).starts_with('#');
    const double octave = ParseNumber("an octave", text.substr(sharp ? 2 : 1), 1, 8);
    // For F#5 this is 5 + 1 - 9 = -3, which with one octave up gives 440 * 2^0.75, about 740 Hz.
    const double semitonesAboveA = static_cast<double>(SCALE.find(text[0])) + sharp - 9;
    return 440 * std::exp2(octave - 4 + semitonesAboveA / 12);
}

/// "C5,E5,800>200".
std::vector<Recipe::Glide> ParseNotes(const std::string& text) {
    std::vector<Recipe::Glide> notes;
    std::istringstream list(text);
    for (std::string note; std::getline(list, note, ',');) {
        const std::size_t arrow = note.find('>');
        // Without an arrow the position is npos, so this takes the whole note and both ends of the
        // glide are equal.
        const double from = ParseHertz(note.substr(0, arrow));
        notes.push_back({from, arrow == std::string::npos ? from : ParseHertz(note.substr(arrow + 1))});
    }
    return notes;
}

// An option given twice keeps its last value. A word without an equals sign has an empty value,
// which ParseNumber refuses; an empty pitch leaves no notes, which ParseLayer refuses.
void SetOption(Layer& layer, const std::string& word) {
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
    if (name == "pitch") {
        layer.notes = ParseNotes(value);
        return;
    }
    const Option* option = std::ranges::find(OPTIONS, name, &Option::name);
    if (option == std::end(OPTIONS)) throw std::runtime_error(fmt::format("there is no option '{}'", name));
    layer.*option->field = ParseNumber(name, value, option->lowest, option->highest);
}

// The checks on notes and length wait until all words are read, because options may come in any
// order and depend on each other: hold=0.3 is too long for the default length of 0.2 but fits
// length=0.5.
Layer ParseLayer(const std::string& voice, std::istream& words) {
    Layer layer{.timbre = Timbre::Find(voice)};
    if (!layer.timbre) throw std::runtime_error(fmt::format("there is no voice '{}'", voice));
    for (std::string word; words >> word;) SetOption(layer, word);
    if (layer.notes.empty()) throw std::runtime_error("a layer needs a pitch");
    if (layer.attack + layer.hold >= layer.length) throw std::runtime_error("length must exceed attack plus hold");
    return layer;
}

// Reads the rest of the line as one value, so stray words after the number are an error rather
// than ignored.
double ParseSetting(std::string_view name, std::istream& words, double lowest, double highest) {
    std::string value;
    std::getline(words >> std::ws, value);
    // For a text of blanks alone, npos + 1 wraps to 0 and everything is erased.
    value.erase(value.find_last_not_of(" \t\r") + 1);
    return ParseNumber(name, value, lowest, highest);
}

// Only a # at the start of the first word makes a comment. The words room and level are tested
// before voices, so no voice can bear those names.
void ParseLine(Recipe& recipe, const std::string& line) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) return;
    if (first == "room") {
        recipe.room = ParseSetting(first, words, 0, 1);
    } else if (first == "level") {
        recipe.level = ParseSetting(first, words, -24, 3);
    } else {
        recipe.layers.push_back(ParseLayer(first, words));
    }
}

}  // namespace

Recipe Recipe::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot read {}.", file.string()));
    Recipe recipe;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        try {
            ParseLine(recipe, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}.", file.string(), number, error.what()));
        }
    }
    return recipe;
}

}  // namespace gb
