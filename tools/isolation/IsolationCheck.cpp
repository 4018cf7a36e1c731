// isolation-check [PROGRAM [WHY...]]: whether it runs inside the private network namespace of
// scripts/isolated, for scripts that must not go on anywhere else. Exits 0 inside; elsewhere it
// prints "PROGRAM WHY: run it through scripts/isolated (here REASON)", REASON naming what makes the
// namespace outside (by default "isolation-check is not inside the private network namespace: ..."),
// and exits 1.

#include "isolation/Isolation.h"

#include <string>

int main(int argc, char **argv)
{
    const std::string program = argc > 1 ? argv[1] : "isolation-check";
    std::string why;
    for (int i = 2; i < argc; ++i)
        why += (i > 2 ? " " : "") + std::string(argv[i]);
    if (why.empty())
        why = "is not inside the private network namespace";
    return isolation::Require(program.c_str(), why.c_str()) ? 0 : 1;
}
