/*
 * Helpers for vectors and map-like containers that answer a missing element, a reversed range or a
 * null pointer with a default or empty result instead of an error. Lookups return copies, so
 * changing a result does not change the container.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <type_traits>
#include <vector>

namespace gb::Util {

/// From `start` up to but not including `end`.
inline std::vector<int> CreateIntArray(int start, int end) {
    // From 2 to 5 gives 2, 3, 4. A reversed range gives an empty vector, where a negative size
    // would turn into a huge one.
    std::vector<int> numbers(start < end ? end - start : 0);
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

template <class T>
std::vector<T> CreateArray(const T& value, int count) {
    // A negative count gives an empty vector.
    return std::vector<T>(std::max(count, 0), value);
}

template <class T, class Convert>
auto ToArray(const std::vector<T>& items, Convert convert) {
    // The element type follows from what `convert` returns, so the caller need not name it.
    std::vector<std::invoke_result_t<Convert, const T&>> converted;
    converted.reserve(items.size());
    for (const T& item : items) converted.push_back(convert(item));
    return converted;
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* items) {
    return !items || items->empty();
}

/// A default value when there is no such element.
template <class T>
T SafeGet(const std::vector<T>& items, int index) {
    // Compares with the signed size, so that an index of -1 is not turned into a large unsigned
    // number.
    return index >= 0 && index < std::ssize(items) ? items[index] : T{};
}

template <class Dictionary>
typename Dictionary::mapped_type SafeGet(const Dictionary& dictionary, const typename Dictionary::key_type& key) {
    // Uses find because operator[] would insert the missing key. A stored default value and a
    // missing key look the same to the caller.
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Dictionary::mapped_type{} : found->second;
}

template <class Dictionary>
void SafeSet(Dictionary& dictionary, const typename Dictionary::key_type& key, typename Dictionary::mapped_type value) {
    dictionary.insert_or_assign(key, std::move(value));
}

/// Unless it is there already.
template <class T>
void SafeAdd(std::vector<T>& items, const std::type_identity_t<T>& item) {
    // T is deduced from the vector alone, so a string literal can be added to a vector of strings.
    // The search is linear.
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

/// Keys that `into` has keep their values.
template <class Dictionary>
Dictionary& AddDictionary(Dictionary& into, const Dictionary& from) {
    into.insert(from.begin(), from.end());
    return into;
}

}  // namespace gb::Util
