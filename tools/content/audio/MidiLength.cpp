/*
 * Works out how long a MIDI file plays by adding up the times between its events. MidiLength takes
 * the ticks per beat from the header chunk and passes each later chunk to ReadTrack, which returns
 * the track's ticks, its tempos and whether it has notes. All reading goes through Cursor::Take,
 * so a short file throws instead of being read past its end.
 */
#include "MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace gb {
namespace {

// A view that owns nothing. Take splits off the front as a separate cursor, so reading inside a
// chunk cannot run into the next one.
struct Cursor {
    std::string_view rest;

    Cursor Take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
        const Cursor taken{rest.substr(0, count)};
        rest.remove_prefix(count);
        return taken;
    }

    std::uint32_t Number(std::size_t size) {
        std::uint32_t value = 0;
        // The most significant byte comes first: 01 E0 gives 480.
        for (const unsigned char byte : Take(size).rest) value = value << 8 | byte;
        return value;
    }

    // Seven bits a byte, with the top bit set on all but the last: 83 60 gives 3 * 128 + 96 = 480.
    std::uint32_t VariableNumber() {
        for (std::uint32_t value = 0;;) {
            const std::uint32_t byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Cursor Chunk() {
        Take(4);
        return Take(Number(4));
    }
};

struct Track {
    std::uint32_t ticks = 0;
    bool hasNotes = false;
    std::set<std::uint32_t> microsecondsPerBeat;
};

/// abc2midi writes a status byte with every event, and no system-exclusive ones.
Track ReadTrack(Cursor events) {
    constexpr std::uint32_t META = 0xFF, TEMPO = 0x51, NOTE_ON = 0x9, PROGRAM = 0xC, PRESSURE = 0xD;
    Track track;
    while (!events.rest.empty()) {
        // Counts the time before every event, the closing meta event included, so a rest at the
        // end lengthens the tune.
        track.ticks += events.VariableNumber();
        const std::uint32_t status = events.Number(1);
        if (status == META) {
            const std::uint32_t type = events.Number(1);
            Cursor data = events.Take(events.VariableNumber());
            if (type == TEMPO) track.microsecondsPerBeat.insert(data.Number(3));
        } else {
            const std::uint32_t kind = status >> 4;
            track.hasNotes |= kind == NOTE_ON;
            // These two kinds carry one data byte and the other channel events two. A wrong count
            // would put every later event out of step.
            events.Take(kind == PROGRAM || kind == PRESSURE ? 1 : 2);
        }
    }
    return track;
}

}  // namespace

double MidiLength(std::string_view bytes) {
    Cursor file{bytes};
    Cursor header = file.Chunk();
    header.Take(4);  // format and track count
    const std::uint32_t ticksPerBeat = header.Number(2);
    if (ticksPerBeat == 0) throw std::runtime_error("the tune has no ticks per beat");

    std::set<std::uint32_t> tempos;
    std::uint32_t beats = 0;
    while (!file.rest.empty()) {
        Track track = ReadTrack(file.Chunk());
        tempos.merge(track.microsecondsPerBeat);
        // Rounds to the nearest beat: at 480 ticks a beat, 15350 ticks make 32 beats. Tracks
        // without notes do not count.
        if (track.hasNotes) beats = std::max(beats, (track.ticks + ticksPerBeat / 2) / ticksPerBeat);
    }
    if (beats == 0) throw std::runtime_error("the tune has no notes");
    if (tempos.size() != 1) throw std::runtime_error("a loop must keep one tempo");
    return 1e-6 * *tempos.begin() * beats;
}

}  // namespace gb
