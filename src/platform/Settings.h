#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/ParseText.h"
#include "engine/core/Record.h"

namespace gb {

/// Moves the settings that are named after the record's fields into it, leaving the others. An ill-typed one throws
/// std::runtime_error that names it.
template <Record T>
void TakeSettings(std::map<std::string, std::string>& settings, T& record) {
    ForEachField(record, [&](std::string_view name, auto& field) {
        const auto setting = settings.extract(std::string(name));
        try {
            if (setting) ParseInto(setting.mapped(), field);
        } catch (const std::exception& error) {
            throw std::runtime_error("the setting " + setting.key() + ": " + error.what());
        }
    });
}

}  // namespace gb
