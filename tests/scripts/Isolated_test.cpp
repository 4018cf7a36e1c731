// Runs inside scripts/isolated (the integration label wraps it): in the namespace, loopback must be
// the only interface that is up or carries an address, it must carry the processor's default
// address, nothing else may be reachable, and the namespace must be its own. Down, address-less
// interfaces may be there (the fallback tunnel devices some hosts give every namespace). Whether the
// guard refuses the namespaces it must refuse is checked by outside_namespace.

#include "isolation/Isolation.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

const char *const kDeviceAddress = isolation::DeviceAddress;

sockaddr_in Address(const char *ip, std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) close(fd); }
};

TEST(Isolated, OnlyLoopbackIsUpOrAddressedAndItCarriesTheDeviceAddress)
{
    ifaddrs *list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    // Link-layer entries (AF_PACKET) carry a hardware address, which reaches nothing by itself.
    std::set<std::string> live;
    bool deviceAddressOnLo = false;
    for (ifaddrs *i = list; i; i = i->ifa_next) {
        const std::string name = i->ifa_name;
        const bool address = i->ifa_addr && i->ifa_addr->sa_family != AF_PACKET;
        if (name != "lo" && ((i->ifa_flags & IFF_UP) || address))
            live.insert(name);
        if (address && i->ifa_addr->sa_family == AF_INET) {
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr, text, sizeof text);
            if (name == "lo" && std::string(text) == kDeviceAddress)
                deviceAddressOnLo = (i->ifa_flags & IFF_UP) != 0;
        }
    }
    freeifaddrs(list);
    EXPECT_EQ(live, std::set<std::string>{});
    EXPECT_TRUE(deviceAddressOnLo);
}

// The namespace this process runs in, as the kernel names it ("net:[4026532...]").
std::string NetworkNamespace(pid_t pid)
{
    char target[64] = {};
    const std::string link = "/proc/" + std::to_string(pid) + "/ns/net";
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

// Called from inside a namespace of its own, the script makes another for its command, so two
// commands never share one.
TEST(Isolated, TheScriptMakesANamespaceOfItsOwnInsideOneToo)
{
    const char *source = std::getenv("TROV_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string command = std::string(source) + "/scripts/isolated readlink /proc/self/ns/net";
    FILE *out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, out) != nullptr;
    EXPECT_EQ(::pclose(out), 0);
    ASSERT_TRUE(read);
    const std::string nested = std::string(line).substr(0, std::strcspn(line, "\n"));
    EXPECT_EQ(nested.rfind("net:[", 0), 0u) << nested;
    EXPECT_NE(nested, NetworkNamespace(::getpid()));
}

TEST(Isolated, ConnectToTheDeviceAddressReachesAListenerInside)
{
    Fd server(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in bindTo = Address(kDeviceAddress, 0);
    ASSERT_EQ(bind(server.fd, reinterpret_cast<sockaddr *>(&bindTo), sizeof bindTo), 0) << std::strerror(errno);
    ASSERT_EQ(listen(server.fd, 1), 0);
    socklen_t len = sizeof bindTo;
    getsockname(server.fd, reinterpret_cast<sockaddr *>(&bindTo), &len);

    Fd client(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in target = Address(kDeviceAddress, ntohs(bindTo.sin_port));
    ASSERT_EQ(connect(client.fd, reinterpret_cast<sockaddr *>(&target), sizeof target), 0) << std::strerror(errno);
    Fd accepted(accept(server.fd, nullptr, nullptr));
    ASSERT_GE(accepted.fd, 0);
    ASSERT_EQ(write(client.fd, "ok", 2), 2);
    char got[2] = {};
    ASSERT_EQ(read(accepted.fd, got, 2), 2);
    EXPECT_EQ(std::string(got, 2), "ok");
}

TEST(Isolated, OtherAddressesAreUnreachable)
{
    for (const char *ip : {"192.168.1.102", "10.0.0.1", "8.8.8.8"}) {
        Fd client(socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in target = Address(ip, 9761);
        EXPECT_NE(connect(client.fd, reinterpret_cast<sockaddr *>(&target), sizeof target), 0) << ip;
        EXPECT_EQ(errno, ENETUNREACH) << ip;
    }
}

}  // namespace
