#include "isolation/Isolation.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>

namespace isolation {

bool Inside()
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    in_addr device{};
    ::inet_pton(AF_INET, DeviceAddress, &device);
    // Every interface shows at least once (with its link-layer entry), whether it has an address
    // or not, and each entry carries the interface's flags.
    bool onlyLoopback = true;
    bool deviceOnLoopback = false;
    for (const ifaddrs *i = list; i; i = i->ifa_next) {
        if (!(i->ifa_flags & IFF_LOOPBACK)) {
            onlyLoopback = false;
            break;
        }
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP) &&
            reinterpret_cast<const sockaddr_in *>(i->ifa_addr)->sin_addr.s_addr == device.s_addr)
            deviceOnLoopback = true;
    }
    ::freeifaddrs(list);
    return onlyLoopback && deviceOnLoopback;
}

bool Require(const char *program, const char *why)
{
    if (Inside())
        return true;
    std::fprintf(stderr, "%s %s: run it through scripts/isolated\n", program, why);
    return false;
}

}  // namespace isolation
