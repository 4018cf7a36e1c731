#pragma once
// Whether this process runs inside the private network namespace of scripts/isolated, where only
// loopback is up and the processor's default address 192.168.1.101 is one of its own. Everything
// that may listen on or connect to that address (the editor's network link, the simulated
// processor on it) asks first, so that nothing reaches a real processor on the user's network.
//
// The namespace is judged from itself, never from a mark a caller could set: every network
// interface this process can see must be a loopback interface, and loopback must be up and carry
// 192.168.1.101. A namespace with any other interface (a real network card, a veth pair, a
// tunnel) is outside, whatever addresses and routes it has.

namespace isolation {

// The processor's default address, which the namespace carries on loopback.
inline constexpr const char *DeviceAddress = "192.168.1.101";

// True inside such a namespace; false anywhere else, and when the interfaces cannot be listed.
bool Inside();

// True inside the namespace. Outside it, false after one line on stderr:
// "PROGRAM WHY: run it through scripts/isolated".
bool Require(const char *program, const char *why);

}  // namespace isolation
