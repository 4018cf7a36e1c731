#pragma once
// Whether this process runs inside the private network namespace of scripts/isolated, where only
// loopback is up and the processor's default address 192.168.1.101 is one of its own. Everything
// that may listen on or connect to that address (the editor's network link, the simulated
// processor on it) asks first, so that nothing reaches a real processor on the user's network.
// scripts/isolated marks the namespace with TROV_ISOLATED=1 in the environment.

namespace isolation {

// True inside the namespace of scripts/isolated.
bool Inside();

// True inside the namespace. Outside it, false after one line on stderr:
// "PROGRAM WHY: run it through scripts/isolated".
bool Require(const char *program, const char *why);

}  // namespace isolation
