#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Singleton.h"

namespace gb {

/// The content that ships with the game: `Resources::Load<Template>("Prefab/Box/Cube")`. See AssetLibrary.
class Resources : public Singleton<Resources> {
public:
    explicit Resources(std::shared_ptr<const AssetSource> source) : library(std::move(source)) {}

    static AssetLibrary& Library() { return Instance().library; }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Library().Load<T>(path);
    }
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return Library().Find<T>(path);
    }
    static std::optional<std::string> FindText(std::string_view path) { return Library().FindText(path); }

private:
    AssetLibrary library;
};

template <class T>
concept Asset = requires { T::EXTENSION; };

/// In a template, an asset is written as its resource path; the empty text is none.
template <Asset T>
void ParseInto(std::string_view text, std::shared_ptr<T>& asset) {
    asset = text.empty() ? nullptr : Resources::Load<T>(text);
}

}  // namespace gb
