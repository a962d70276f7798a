#pragma once

#include <string>

namespace gb {

/// The calls that led here, innermost first, one a line as "function (file.cpp:line)", leaving out the log's own.
/// Lines without a known place keep the function alone. Any thread.
std::string CaptureStackTrace();

}  // namespace gb
