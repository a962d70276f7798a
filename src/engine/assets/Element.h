#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ParseText.h"

namespace gb {

/// A mistake in content. The message starts with the file and the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An element of a content file, with includes, repeats, styles and variables already worked in.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// Null when it has no such attribute.
    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);

    template <class T>
    T Get(std::string_view name, T fallback) const {
        if (const std::string* text = Find(name)) Blame(name, [&] { ParseInto(*text, fallback); });
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        if (!Find(name)) Fail("needs the attribute " + std::string(name));
        return Get(name, T{});
    }

    /// Fails on any other attribute, so that a misspelt one is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `work`; what it throws becomes a ContentError about `subject` at this element.
    template <class Work>
    void Blame(std::string_view subject, Work&& work) const {
        try {
            work();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(std::string(subject) + ": " + error.what());
        }
    }

    /// What `make` returned the first time: every instance of a template shares one mesh or one set of clips.
    /// An element keeps one such thing.
    template <class T, class Make>
    std::shared_ptr<const T> Shared(Make&& make) const {
        if (!shared) shared = std::make_shared<const T>(make());
        return std::static_pointer_cast<const T>(shared);
    }

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string file;
    int line = 0;
    /// Which inclusion of which file it was written in.
    int scope = 0;
    /// For the root of an included file, the scope that included it; its ids are visible in both.
    int outerScope = 0;

private:
    mutable std::shared_ptr<const void> shared;
};

}  // namespace gb
