#include "isolation/Isolation.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace isolation {

namespace {

// An interface's network address as ip(8) writes it, or its family where there is no text form.
std::string AddressText(const sockaddr *address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr, text, sizeof text);
    else
        return "an address of family " + std::to_string(address->sa_family);
    return text;
}

}  // namespace

std::string WhyOutside()
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return std::string("the network interfaces cannot be listed: ") + std::strerror(errno);
    in_addr device{};
    ::inet_pton(AF_INET, DeviceAddress, &device);
    // Every interface shows once with its link-layer entry (AF_PACKET, whose hardware address is
    // no network address), then once for each network address it carries; every entry carries the
    // interface's flags. The link entries come first, so an interface that is up is named as such
    // before one that only carries an address.
    std::string reason;
    bool loopbackUp = false;
    bool deviceOnLoopback = false;
    for (const ifaddrs *i = list; i && reason.empty(); i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) != 0;
        const bool networkAddress = i->ifa_addr && i->ifa_addr->sa_family != AF_PACKET;
        if (!(i->ifa_flags & IFF_LOOPBACK)) {
            if (up)
                reason = std::string("interface ") + i->ifa_name + " is up";
            else if (networkAddress)
                reason = std::string("interface ") + i->ifa_name + " carries " + AddressText(i->ifa_addr);
            continue;
        }
        loopbackUp = loopbackUp || up;
        if (networkAddress && i->ifa_addr->sa_family == AF_INET &&
            reinterpret_cast<const sockaddr_in *>(i->ifa_addr)->sin_addr.s_addr == device.s_addr)
            deviceOnLoopback = true;
    }
    ::freeifaddrs(list);
    if (!reason.empty())
        return reason;
    if (!deviceOnLoopback)
        return std::string("loopback does not carry ") + DeviceAddress;
    if (!loopbackUp)
        return "loopback is down";
    return {};
}

bool Inside()
{
    return WhyOutside().empty();
}

bool Require(const char *program, const char *why)
{
    const std::string reason = WhyOutside();
    if (reason.empty())
        return true;
    std::fprintf(stderr, "%s %s: run it through scripts/isolated (here %s)\n", program, why, reason.c_str());
    return false;
}

}  // namespace isolation
