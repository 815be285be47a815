// Arrays numbered from 1 with checked access.
#include "platform/checked_array.h"

#include "tests/support/fatal_errors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CheckedArray;
using platform::CheckedArray2;

using CheckedArrayTest = qfdtest::FatalErrorTest;

// Elements are numbered 1..size, so a 20-element array takes 1 and 20 but not 0, and every element
// starts value-initialised: zero for int and float, the empty string for std::string.
TEST_F(CheckedArrayTest, OneBasedAndValueInitialised) {
    CheckedArray<int> sums(20);
    EXPECT_EQ(sums.size(), 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(sums(i), 0);
    sums(1) = 5;
    sums.at(20) = 7;
    EXPECT_EQ(sums.at(1), 5);
    EXPECT_EQ(sums(20), 7);

    sums.redim(3); // re-dimensioning drops the old values
    EXPECT_EQ(sums.size(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(sums(i), 0);

    CheckedArray<std::string> parts(2);
    parts(2) = "Requirements";
    // Changing element 2 of the copy leaves parts(2) as it was, so copying duplicates the elements
    // rather than sharing them.
    CheckedArray<std::string> copy = parts;
    copy(2) = "changed";
    EXPECT_EQ(parts(2), "Requirements");
    EXPECT_EQ(parts(1), "");

    CheckedArray<float> floats(15);
    EXPECT_EQ(floats(15), 0.0f);
}

// FatalMessage returns the text of the fatal error raised inside the lambda. The text names the
// bad index and the allowed range, as in "index 4 is outside 1..3", and an empty array reports the
// range 1..0.
TEST_F(CheckedArrayTest, BadIndexIsFatal) {
    CheckedArray<int> a(3);
    // Reading through a const reference checks that the const overload of operator() is
    // bounds-checked too.
    const CheckedArray<int>& ca = a;
    CheckedArray<int> empty;
    const std::string bounds = "outside 1..3";
    EXPECT_NE(FatalMessage([&] { (void)a(0); }).find("index 0 is " + bounds), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)a(4); }).find("index 4 is " + bounds), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)a.at(-1); }).find("index -1"), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)ca(4); }).find("index 4"), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)empty(1); }).find("outside 1..0"), std::string::npos);
    EXPECT_NE(FatalMessage([&] { a.redim(-1); }).find("negative"), std::string::npos);
}

// Indices are (row, column), each counted from 1. With 15 rows and 20 columns, (1, 20) and (15,
// 20) are valid, while (0, 1), (1, 21) and (16, 1) are fatal, and the message quotes the pair.
TEST_F(CheckedArrayTest, TwoDimensional) {
    CheckedArray2<int> relations(15, 20);
    EXPECT_EQ(relations.rows(), 15);
    EXPECT_EQ(relations.columns(), 20);
    relations(1, 20) = 9;
    relations(2, 1) = 3;
    relations(15, 20) = 1;
    EXPECT_EQ(relations(1, 20), 9);
    EXPECT_EQ(relations.at(2, 1), 3);
    EXPECT_EQ(relations(15, 20), 1);
    EXPECT_EQ(relations(1, 19), 0);

    EXPECT_NE(FatalMessage([&] { (void)relations(0, 1); }).find("(0, 1)"), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)relations(1, 21); }).find("(1, 21)"), std::string::npos);
    EXPECT_NE(FatalMessage([&] { (void)relations(16, 1); }).find("(16, 1)"), std::string::npos);

    // After redim to 10 by 8, (1, 9) is out of range although it was valid before, and the kept
    // corner (10, 8) reads zero.
    relations.redim(10, 8);
    EXPECT_EQ(relations(10, 8), 0);
    EXPECT_NE(FatalMessage([&] { (void)relations(1, 9); }).find("(1, 9)"), std::string::npos);
}

// Without a hook, a bad index ends the program.
TEST(CheckedArrayDeathTest, BadIndexEndsTheProgram) {
    // The threadsafe style re-executes the test binary to run the death statement instead of
    // forking the running process, so threads already started by the test environment do not
    // affect the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CheckedArray<int> a(2);
    EXPECT_DEATH((void)a(3), "index 3");
}

} // namespace
