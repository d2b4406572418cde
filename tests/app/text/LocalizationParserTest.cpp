/*
 * Feeds small texts to LocalizationParser::fill and checks both the table and the log. A string
 * line opens an entry and the next translation line closes it, so a faulty line can cost its
 * partner its place as well. The tests go from a well-formed file through a table of malformed
 * ones to the size limit, and end with the UTF-8 check and unescape called directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/text/LocalizationParser.h"
#include "engine/core/Log.h"

namespace {

using Brightfold::LocalizationParser;
using Table = LocalizationParser::Table;

Table parse(std::string_view text, size_t* added = nullptr) {
    Table t;
    const size_t n = LocalizationParser::fill(t, text, "Localization/Test");
    if (added) *added = n;
    return t;
}

TEST(LocalizationParserTest, ReadsPairsTrimmedWithLineBreaksAndInnerQuotes) {
    // The byte order mark, CRLF ends, indentation and a last line without a break must all pass
    // unnoticed. In the second pair the file holds a backslash and an n as two characters, which
    // become one line break.
    const std::string file =
        "\xEF\xBB\xBF# a comment\r\n"
        "string: \"app.title\"\r\n"
        "translation: \"Farm\"\r\n"
        "\n"
        "   string: \"two\"   \n"
        "\ttranslation: \"one\\ntwo\"\n"
        "string: \"say\"\n"
        "translation: \"the \"cow\" says moo\"\n"
        "string: \"empty\"\n"
        "translation: \"\"\n"
        "anything else: \"ignored\"";
    size_t added = 0;
    engine::LogCapture log;
    const Table t = parse(file, &added);
    // The empty text counts as a pair, while the comment, the blank line and the unknown last line
    // neither count nor log.
    EXPECT_EQ(added, 4u);
    EXPECT_EQ(t, (Table{{"app.title", "Farm"},
                        {"two", "one\ntwo"},
                        {"say", "the \"cow\" says moo"},
                        {"empty", ""}}));
    EXPECT_TRUE(log.lines().empty());
}

TEST(LocalizationParserTest, MalformedInputIsLoggedAndSkipped) {
    struct Case {
        const char* name;
        std::string text;
        Table expected;
        engine::LogLevel level;
        std::string logged;
    };
    // 9 bytes before the run, 9000 in it and a closing quote make 9010, past the limit of 8192.
    const std::string longLine = "string: \"" + std::string(9000, 'a') + "\"";
    // An array rather than a pointer: sizeof counts past the inner NUL, and less 1 it leaves out
    // the terminator, where a string built from a plain const char* would end at the first NUL.
    constexpr char kNul[] = "string: \"a\0b\"\ntranslation: \"A\"";
    const Case cases[] = {
        {"key after key",
         "string: \"a\"\nstring: \"b\"\ntranslation: \"B\"",
         {{"b", "B"}},
         engine::LogLevel::Error,
         "couldn't find translation of : a (Localization/Test line 1)"},
        {"text without key",
         "translation: \"orphan\"",
         {},
         engine::LogLevel::Error,
         "couldn't find key of : orphan (Localization/Test line 1)"},
        {"second text",
         "string: \"a\"\ntranslation: \"A\"\ntranslation: \"again\"",
         {{"a", "A"}},
         engine::LogLevel::Error,
         "couldn't find key of : again"},
        {"key at the end",
         "string: \"a\"\ntranslation: \"A\"\nstring: \"tail\"",
         {{"a", "A"}},
         engine::LogLevel::Error,
         "couldn't find translation of : tail (Localization/Test line 3)"},
        {"no closing quote",
         "string: \"a\ntranslation: \"A\"",
         {},
         engine::LogLevel::Warning,
         "Localization/Test line 1: no closing quote"},
        {"only the opening quote",
         "string: \"\ntranslation: \"A\"",
         {},
         engine::LogLevel::Warning,
         "line 1: no closing quote"},
        {"text without closing quote",
         "string: \"a\"\ntranslation: \"A",
         {},
         engine::LogLevel::Warning,
         "line 2: no closing quote"},
        {"empty key",
         "string: \"\"\ntranslation: \"A\"",
         {},
         engine::LogLevel::Warning,
         "line 1: empty key"},
        {"NUL byte",
         std::string(kNul, sizeof kNul - 1),
         {},
         engine::LogLevel::Warning,
         "line 1: line with a NUL byte"},
        {"stray byte",
         "string: \"a\xff\"\ntranslation: \"A\"",
         {},
         engine::LogLevel::Warning,
         "line 1: line with invalid UTF-8"},
        {"overlong form",
         "string: \"k\"\ntranslation: \"\xC0\xAF\"",
         {},
         engine::LogLevel::Warning,
         "line 2: line with invalid UTF-8"},
        {"surrogate",
         "string: \"k\"\ntranslation: \"\xED\xA0\x80\"",
         {},
         engine::LogLevel::Warning,
         "invalid UTF-8"},
        {"cut sequence",
         "string: \"k\"\ntranslation: \"\xE3\x81\"",
         {},
         engine::LogLevel::Warning,
         "invalid UTF-8"},
        {"very long line",
         longLine + "\ntranslation: \"A\"",
         {},
         engine::LogLevel::Warning,
         "line 1: line longer than 8192 bytes"},
        // A faulty key line ends the open entry: the next text has no key to land on.
        {"open entry, then a key without closing quote",
         "string: \"a\"\nstring: \"b\ntranslation: \"B\"",
         {},
         engine::LogLevel::Error,
         "couldn't find key of : B (Localization/Test line 3)"},
        {"open entry, then an empty key",
         "string: \"a\"\nstring: \"\"\ntranslation: \"B\"",
         {},
         engine::LogLevel::Error,
         "couldn't find translation of : a (Localization/Test line 1)"},
        {"open entry, then a key with a stray byte",
         "string: \"a\"\nstring: \"b\xff\"\ntranslation: \"B\"",
         {},
         engine::LogLevel::Error,
         "couldn't find key of : B"},
        {"open entry, then a key without its blank",
         "string: \"a\"\nstring:\"b\"\ntranslation: \"B\"",
         {},
         engine::LogLevel::Warning,
         "line 2: expected string: \"key\"; line skipped"},
        {"repeated key",
         "string: \"a\"\ntranslation: \"first\"\nstring: \"a\"\ntranslation: \"2\"",
         {{"a", "first"}},
         engine::LogLevel::Warning,
         "repeated key \"a\" keeps its first text (Localization/Test line 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_EQ(parse(c.text), c.expected);
        // One message per case is looked for, and part of it is enough; a faulty key line can also
        // leave the text after it without a key, which logs a message of its own.
        EXPECT_TRUE(log.contains(c.level, c.logged));
    }
}

TEST(LocalizationParserTest, RefusesAnOversizedFileWhole) {
    std::string big = "string: \"a\"\ntranslation: \"A\"\n";
    // One byte over the limit, padded as a comment after a valid pair; the empty table shows that
    // not even that pair is kept.
    big.resize(LocalizationParser::MAX_FILE_BYTES + 1, '#');
    engine::LogCapture log;
    EXPECT_TRUE(parse(big).empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Localization/Test: larger than"));
}

TEST(LocalizationParserTest, AcceptsEveryWellFormedUtf8Length) {
    // One character each of one, two, three and four bytes.
    EXPECT_TRUE(LocalizationParser::isValidUtf8("a\xC3\xA4\xE3\x81\x82\xF0\x9F\x90\x84"));
    EXPECT_FALSE(LocalizationParser::isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    // A continuation byte with no lead byte before it.
    EXPECT_FALSE(LocalizationParser::isValidUtf8("\x80"));
    // Only a backslash followed by n is replaced. In the doubled case the first backslash stays
    // and the second joins the n, and a lone one at the end is kept.
    EXPECT_EQ(LocalizationParser::unescape("a\\nb\\\\n\\"), "a\nb\\\n\\");
}

}  // namespace
