#pragma once
// Catching the program's fatal error in a test: while a FatalErrorTest runs,
// platform::FatalError throws FatalCalled with its message instead of ending
// the process, so a test can check the message and go on.

#include "platform/fatal.h"

#include <gtest/gtest.h>

#include <string>

namespace qfdtest {

struct FatalCalled {
    std::string message;
};

class FatalErrorTest : public ::testing::Test {
protected:
    void SetUp() override { CatchFatalErrors(); }
    void TearDown() override { platform::SetFatalErrorHookForTesting(nullptr); }

    // Installs the throwing hook again, e.g. after a reset of the program cleared it.
    static void CatchFatalErrors() {
        platform::SetFatalErrorHookForTesting([](const std::string& m) { throw FatalCalled{m}; });
    }

    // The message of the fatal error f ends in, or "no fatal error".
    template <class F> static std::string FatalMessage(F&& f) {
        try {
            f();
        } catch (const FatalCalled& e) {
            return e.message;
        }
        return "no fatal error";
    }
};

} // namespace qfdtest
