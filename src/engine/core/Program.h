#pragma once

#include <cstdio>
#include <exception>

namespace gb {

/// Runs a program's body. An exception becomes one sentence on the terminal and exit code 1.
template <class Body>
int RunProgram(const char* name, Body&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace gb
