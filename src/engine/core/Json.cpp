#include "engine/core/Json.h"

#include <iterator>
#include <stdexcept>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace gb {
namespace {

constexpr int MAX_DEPTH = 64;

/// The place of a value: the keys and the indexes that lead to it from the root.
using Path = std::vector<std::variant<std::string, size_t>>;

/// Thrown through the parser, which would otherwise wrap it.
struct TooDeep {};

std::string Prefixed(std::string_view file, std::string_view problem) {
    return file.empty() ? std::string(problem) : fmt::format("{}: {}", file, problem);
}

/// Errors name the file, when there is one.
Json Parse(std::string_view text, std::string_view file) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw TooDeep();
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a token. Its byte counts from 1.
        if (file.empty()) throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte));
        throw std::runtime_error(fmt::format("{}:{}: malformed JSON", file, LineAt(text, error.byte - 1)));
    } catch (const TooDeep&) {
        throw std::runtime_error(Prefixed(file, "JSON is nested too deeply"));
    } catch (const Json::exception&) {
        throw std::runtime_error(Prefixed(file, "JSON holds a number out of range"));
    }
}

bool FindPath(const Json& at, const Json& value, Path& path) {
    if (&at == &value) return true;
    if (at.is_object()) {
        for (const auto& member : at.items()) {
            path.emplace_back(member.key());
            if (FindPath(member.value(), value, path)) return true;
            path.pop_back();
        }
    } else if (at.is_array()) {
        for (size_t i = 0; i < at.size(); ++i) {
            path.emplace_back(i);
            if (FindPath(at[i], value, path)) return true;
            path.pop_back();
        }
    }
    return false;
}

/// Hands the text to the parser a byte at a time, and notes how far it has read.
struct TrackedReader {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    TrackedReader& operator++() {
        *reached = ++at;
        return *this;
    }
    TrackedReader operator++(int) {
        TrackedReader before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedReader& other) const { return at == other.at; }

    const char* at;
    const char** reached;
};

/// Walks the parse until the value at `target` has been read.
class PathFollower : public nlohmann::json_sax<Json> {
public:
    explicit PathFollower(Path target) : target(std::move(target)) {}

    bool null() override { return Leaf(); }
    bool boolean(bool) override { return Leaf(); }
    bool number_integer(number_integer_t) override { return Leaf(); }
    bool number_unsigned(number_unsigned_t) override { return Leaf(); }
    bool number_float(number_float_t, const string_t&) override { return Leaf(); }
    bool string(string_t&) override { return Leaf(); }
    bool binary(binary_t&) override { return Leaf(); }
    bool start_object(size_t) override { return Open(); }
    bool key(string_t& name) override {
        path.back() = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool found = false;

private:
    bool Leaf() {
        if (path == target) return !(found = true);
        Next();
        return true;
    }
    bool Open() {
        if (path == target) return !(found = true);
        path.emplace_back(size_t{0});
        return true;
    }
    bool Close() {
        path.pop_back();
        Next();
        return true;
    }
    /// Array indexes count on; an object's next key replaces this one.
    void Next() {
        if (path.empty()) return;
        if (size_t* index = std::get_if<size_t>(&path.back())) ++*index;
    }

    Path target;
    Path path;
};

}  // namespace

Json ParseJson(std::string_view text) {
    return Parse(text, {});
}

Json ParseJsonFile(std::string_view text, std::string_view file) {
    return Parse(text, file);
}

int LineOfJson(std::string_view text, const Json& root, const Json& value) {
    Path path;
    if (!FindPath(root, value, path)) return 0;
    PathFollower follower(std::move(path));
    const char* begin = text.data();
    const char* reached = begin;
    Json::sax_parse(TrackedReader{begin, &reached}, TrackedReader{begin + text.size(), &reached}, &follower);
    if (!follower.found) return 0;
    // The reader may have gone one byte past a number, into the blanks after it.
    size_t end = reached - begin;
    while (end > 1 && BLANKS.find(text[end - 1]) != std::string_view::npos) --end;
    return LineAt(text, end - 1);
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gb
