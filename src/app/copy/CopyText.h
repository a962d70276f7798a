#pragma once

#include <string>

#include "app/copy/CopyEnum.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "engine/core/Format.h"

namespace gb {

/// That text in the current language, with its numbered places filled.
template <class... Values>
std::string CopyText(CopyEnum key, const Values&... values) {
    return Format(Orvel::Copy().GetCopy(key), values...);
}

}  // namespace gb
