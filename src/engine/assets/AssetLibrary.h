#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetSource.h"

namespace gb {

/// The assets of one source, by path without extension, each loaded once. An asset type T has
///
///     static constexpr std::string_view EXTENSION = ".xml";
///     static std::shared_ptr<T> Load(AssetLibrary& library, const std::string& path);
///
/// and its errors are std::runtime_error that name the file.
class AssetLibrary {
public:
    explicit AssetLibrary(std::shared_ptr<const AssetSource> source) : source(std::move(source)) {}

    const std::shared_ptr<const AssetSource>& Source() const { return source; }

    /// Throws when it is missing or broken.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        Key key{typeid(T), std::string(path)};
        if (const auto found = loaded.find(key); found != loaded.end())
            return std::static_pointer_cast<T>(found->second);
        std::shared_ptr<T> asset = T::Load(*this, key.second);
        loaded[std::move(key)] = asset;
        return asset;
    }

    /// Null when there is no such file; throws when it is broken.
    template <class T>
    std::shared_ptr<T> Find(std::string_view path) {
        const bool exists =
            loaded.contains({typeid(T), std::string(path)}) || source->Contains(std::string(path).append(T::EXTENSION));
        return exists ? Load<T>(path) : nullptr;
    }

    /// The asset lives on for those who hold it.
    template <class T>
    void Release(std::string_view path) {
        loaded.erase({typeid(T), std::string(path)});
    }

    /// The .json, .tsv or .txt file of that path, or the file of exactly that name. Not kept.
    std::optional<std::string> FindText(std::string_view path) const;

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<const AssetSource> source;
    std::map<Key, std::shared_ptr<void>> loaded;
};

}  // namespace gb
