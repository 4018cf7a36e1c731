#include "isolation/Isolation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace isolation {

bool Inside()
{
    const char *isolated = std::getenv("TROV_ISOLATED");
    return isolated && std::strcmp(isolated, "1") == 0;
}

bool Require(const char *program, const char *why)
{
    if (Inside())
        return true;
    std::fprintf(stderr, "%s %s: run it through scripts/isolated\n", program, why);
    return false;
}

}  // namespace isolation
