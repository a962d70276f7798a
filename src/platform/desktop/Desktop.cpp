/*
 * Starts the desktop's opener as a child process and looks through the network interfaces for a
 * running one.
 */
#include "platform/desktop/Desktop.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace gb {

bool OpenWithDesktop(const std::string& target) {
    // xdg-open would take a leading dash for an option.
    if (target.empty() || target.starts_with('-')) return false;
    const char* arguments[] = {"xdg-open", target.c_str(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        return false;
    // It may live as long as the browser that it starts.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // Says that xdg-open was started, not that it could open the target.
    return true;
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the game counts as online.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace gb
