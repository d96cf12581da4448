// A test run under a German locale, in which the C library writes and reads numbers with a
// decimal comma ("1234,5"), as it does for a user of that locale once the Qt application object
// has put the user's locale in force. scripts/deps.sh makes the locale; a machine without it
// fails the test instead of passing it unseen.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace testsupport {

inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

// The locale in force while it lives; the "C" locale again afterwards.
class GermanLocale {
public:
    GermanLocale() : set_(std::setlocale(LC_ALL, kGermanLocale) != nullptr) {}
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    // Whether it is in force and writes a decimal comma; what is wrong otherwise.
    ::testing::AssertionResult inForce() const {
        if (!set_)
            return ::testing::AssertionFailure()
                   << kGermanLocale << " is not installed: scripts/deps.sh makes it";
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 1.5);
        if (std::string(written) != "1,5")
            return ::testing::AssertionFailure() << "the locale writes " << written;
        return ::testing::AssertionSuccess();
    }

private:
    bool set_;
};

// A test whose every line runs under the German locale.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(german_.inForce()); }

private:
    GermanLocale german_;
};

} // namespace testsupport
