#pragma once
// Whether this process runs inside the private network namespace of scripts/isolated, where only
// loopback is up and the processor's default address 192.168.1.101 is one of its own. Everything
// that may listen on or connect to that address (the editor's network link, the simulated
// processor on it) asks first, so that nothing reaches a real processor on the user's network.
//
// The namespace is judged from itself, never from a mark a caller could set. It is the private one
// when loopback is up and carries 192.168.1.101 as an IPv4 address, and no other interface is up
// or carries an address of any family (a real network card, a veth pair, a tunnel: whatever
// addresses and routes the namespace has). Other interfaces that are down and carry no address
// may be there: a host with the ipip, sit or gre module loaded gives every new namespace its
// fallback devices (tunl0, sit0, gre0), which nobody can delete and which reach nothing.

#include <string>

namespace isolation {

// The processor's default address, which the namespace carries on loopback.
inline constexpr const char *DeviceAddress = "192.168.1.101";

// Why this process is not inside such a namespace, naming what makes it outside ("interface eth0
// is up", "interface tunl0 carries 10.0.0.1", "loopback does not carry 192.168.1.101"); empty
// inside it. When the interfaces cannot be listed it says so, and that counts as outside.
std::string WhyOutside();

// True inside such a namespace; false anywhere else, and when the interfaces cannot be listed.
bool Inside();

// True inside the namespace. Outside it, false after one line on stderr:
// "PROGRAM WHY: run it through scripts/isolated (here REASON)", REASON being WhyOutside().
bool Require(const char *program, const char *why);

}  // namespace isolation
