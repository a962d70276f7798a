/*
 * Replaces each $ form in a text by its value, computing as it reads without building a tree.
 * Parsing works on one shared view of the unread text, and each step removes what it has used from
 * the front. Run copies plain text and hands each $ to Replacement; expressions descend from
 * Bracketed through Sum, Product and Factor to Operand, so the deeper a method, the tighter its
 * operators bind. The view points into the caller's text, which must outlive the run.
 */
#include "engine/assets/Expression.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ParseText.h"
#include "engine/core/Random.h"

namespace gb {
namespace {

class Substitution {
public:
    Substitution(std::string_view text, const VariableLookup& lookup) : rest(text), lookup(lookup) {}

    std::string Run() {
        std::string result;
        for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
            result += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            result += Replacement();
        }
        return result.append(rest);
    }

private:
    // Braces end a name early: with size = 4, "${size}px" gives "4px", while "$sizepx" looks up
    // sizepx. "$$" gives a plain dollar sign.
    std::string Replacement() {
        if (Take('$')) return "$";
        if (Take('(')) return Print(Bracketed());
        const bool braced = Take('{');
        const std::string value = lookup(Word());
        if (braced) Expect('}');
        return value;
    }

    static std::string Print(double value) {
        // Catches results such as 1/0 and sqrt(-1), which floating point lets through.
        if (!std::isfinite(value)) throw std::runtime_error("the result is not a number");
        // Rounded, so that cos(90) is 0 and whole results read as integers; adding 0 turns -0 into 0.
        return fmt::format("{}", std::round(value * 1e6) / 1e6 + 0.0);
    }

    // Expects the opening bracket to be taken already and takes the closing one. A comparison
    // yields 1 or 0, so (n>2)*5 is 5 or 0.
    double Bracketed() {
        double value = Sum();
        if (Take('<')) value = value < Sum();
        if (Take('>')) value = value > Sum();
        if (Take('=')) value = value == Sum();
        Expect(')');
        return value;
    }

    // The sign is only looked at here and is taken by Factor, so subtraction adds a negative
    // product: 5-2*3 is 5 + (-2*3) = -1.
    double Sum() {
        double value = Product();
        while (rest.starts_with('+') || rest.starts_with('-')) value += Product();
        return value;
    }

    double Product() {
        // Works from left to right, so 12/2*3 is 18. The remainder keeps the sign of its left
        // side: -7%3 is -1.
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        SkipBlanks();
        if (Take('+')) return Factor();
        if (Take('-')) return -Factor();
        const double value = Take('(') ? Bracketed() : Operand();
        // Blanks after a value go here, so that the callers find the next operator or bracket at
        // the front.
        SkipBlanks();
        return value;
    }

    double Operand() {
        // A number has to start with a digit: 0.5 is read, .5 is not.
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            return ParseText<double>(TakeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; }));
        }
        const std::string_view name = Word();
        // A name directly followed by a bracket is a function; otherwise it is a variable whose
        // text must read as a number.
        return Take('(') ? Apply(name, Bracketed()) : ParseText<double>(lookup(name));
    }

    static double Apply(std::string_view function, double x) {
        if (function == "sin") return std::sin(glm::radians(x));
        if (function == "cos") return std::cos(glm::radians(x));
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        if (function == "sqrt") return std::sqrt(x);
        // The argument, to three decimals, is the seed: rand(1.5) uses 1500 and gives the same
        // number each time, so content varies but stays repeatable.
        if (function == "rand") return RandomStream(std::llround(x * 1000)).Range(0.0f, 1.0f);
        throw std::runtime_error(fmt::format("there is no function {}", function));
    }

    std::string_view Word() {
        const std::string_view word = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (word.empty()) throw std::runtime_error(fmt::format("expected a name or number at \"{}\"", rest));
        return word;
    }

    // Taking unsigned char keeps bytes above 127 from reaching the character tests as negative
    // values, which those do not allow.
    std::string_view TakeWhile(bool (*belongs)(unsigned char)) {
        size_t length = 0;
        while (length < rest.size() && belongs(rest[length])) ++length;
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }

    void SkipBlanks() {
        TakeWhile([](unsigned char c) { return c == ' '; });
    }

    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char c) {
        if (!Take(c)) throw std::runtime_error(fmt::format("expected {} at \"{}\"", c, rest));
    }

    std::string_view rest;
    const VariableLookup& lookup;
};

}  // namespace

std::string Substitute(std::string_view text, const VariableLookup& lookup) {
    return Substitution(text, lookup).Run();
}

}  // namespace gb
