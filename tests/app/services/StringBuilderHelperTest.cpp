/*
 * Checks that the append helpers add to the builder they are given and return it, so that Flush
 * and the log calls can be chained on it. The argument count picks the form: AppendStrings breaks
 * the line only for a single text, AppendStringsLine for each count tried here.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/services/BF_StringBuilderHelper.h"
#include "engine/core/Log.h"
#include "tests/support/World.h"

using H = Brightfold::BF_StringBuilderHelper;

namespace {

TEST(StringBuilderHelper, OneTextEndsTheLineSeveralDoNot) {
    std::string sb;
    H::AppendStrings(sb, "one");
    EXPECT_EQ(sb, "one\n");
    H::Flush(sb);
    H::AppendStrings(sb, "a", std::string("b"));
    EXPECT_EQ(sb, "ab");
    H::Flush(sb);
    H::AppendStrings(sb, "1", "2", "3", "4", "5", "6", "7", "8");
    EXPECT_EQ(sb, "12345678");
}

TEST(StringBuilderHelper, AppendStringsLineEndsWithTheTailAndALineBreak) {
    std::string sb;
    H::AppendStringsLine(sb, "tail");
    H::AppendStringsLine(sb, "a", "b", "tail");
    H::AppendStringsLine(sb, "1", "2", "3", "4", "5", "6", "7", "t");
    EXPECT_EQ(sb, "tail\nabtail\n1234567t\n");
}

TEST(StringBuilderHelper, CallsChainOnTheSameBuilderAndLogAtTheirLevel) {
    testing_support::World w;
    engine::LogCapture log;
    std::string& sb = H::SB(w.engine);
    H::Flush(sb);
    H::Log(H::AppendStrings(sb, "x", "y"));
    EXPECT_EQ(&H::LogWarning(sb), &H::SB(w.engine));
    // Flush runs first, as the argument, so the error line carries empty text and the engine's
    // builder ends empty.
    H::LogError(H::Flush(sb));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "xy");
    EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[2].text, "");
    EXPECT_TRUE(H::SB(w.engine).empty());
}

}  // namespace
