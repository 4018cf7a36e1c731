// The main of the test executables that run inside the private network namespace of
// scripts/isolated (those labelled integration or desktop): they may start the editor, whose
// network link looks for the processor on 192.168.1.101, or listen on that address themselves.
// Started anywhere else they stop with one line on stderr, before any environment, fixture or test
// has run, and exit with 1. Listing the tests (--gtest_list_tests, which ctest's test discovery
// runs outside the namespace) and --help run nothing and so work anywhere.

#include "isolation/Isolation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Told only when tests are about to run, before the first global environment is set up.
class RefuseOutsideNamespace : public ::testing::EmptyTestEventListener {
public:
    explicit RefuseOutsideNamespace(std::string program) : program_(std::move(program)) {}

    void OnEnvironmentsSetUpStart(const ::testing::UnitTest &) override
    {
        if (!isolation::Require(program_.c_str(), "needs the private network namespace"))
            std::exit(1);
    }

private:
    std::string program_;
};

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The listeners own what is appended.
    ::testing::UnitTest::GetInstance()->listeners().Append(new RefuseOutsideNamespace(argv[0]));
    return RUN_ALL_TESTS();
}
