/*
 * Tests platform::string_list. set_text splits bytes into lines at LF, CR or CRLF. name and
 * value_from_index cut a line at its first '=' without trimming. value(name) gives the first line
 * whose name matches ignoring case. load_from_file replaces the lines with a file's raw bytes. Bad
 * indexes and unopenable files raise platform errors. Two local helpers build a list from text and
 * read its lines back through count and strings.
 */
#include "platform/core/runtime_errors.hpp"
#include "platform/lcl/string_list.hpp"
#include "tests/support/pinned_locale.hpp"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::string_list;

namespace {

std::vector<std::string> lines_of(const string_list& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(list.strings(i));
    }
    return lines;
}

string_list list_of(std::string_view text) {
    string_list list;
    list.set_text(text);
    return list;
}

} // namespace

// A terminator at the end adds no empty line, but each inner one does. In "a\r\r\nb" the CR ends
// "a" and the CRLF ends an empty line. NUL bytes stay inside their line.
TEST(StringList, SplitsLinesAtLfCrAndCrLf) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\tb \n", {"a\tb "}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines_of(list_of(c.text)), c.lines) << testing::PrintToString(c.text);
    }
}

// A line without '=' has an empty name and an empty value. Blanks around both stay.
TEST(StringList, NamesAreTheBytesBeforeTheFirstEqualsAndValuesThoseAfter) {
    const string_list list =
        list_of("Paris=FRXX0076\nno equals\n=FRXX0001\na=b=c\n Nice = FRXX0073\n");
    const std::vector<std::string> names = {"Paris", "", "", "a", " Nice "};
    const std::vector<std::string> values = {"FRXX0076", "", "FRXX0001", "b=c", " FRXX0073"};
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.name(i), names[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(list.value_from_index(i), values[static_cast<std::size_t>(i)]) << i;
    }
}

// add returns the new line's index, here 2 for a third line, so -1 and 3 both lie just outside the
// valid range.
TEST(StringList, IndexesOutsideTheLinesAreErrors) {
    string_list list = list_of("a=1\nb=2");
    EXPECT_EQ(list.add("c=3"), 2);
    for (int index : {-1, 3}) {
        try {
            (void)list.name(index);
            ADD_FAILURE() << index;
        } catch (const platform::list_index_error& error) {
            EXPECT_EQ(error.what(), "List index (" + std::to_string(index) + ") out of bounds");
        }
        EXPECT_THROW((void)list.strings(index), platform::list_index_error);
        EXPECT_THROW((void)list.value_from_index(index), platform::list_index_error);
    }
}

// Only case is ignored, and under C.UTF-8 that includes É. The name must otherwise match exactly:
// " nice " finds " Nice ", but "Nice" finds nothing, since the bare line "Nice" has no '='. An
// empty name gives "" even though "=empty name" has an empty name.
TEST(StringList, ValueComesFromTheFirstLineWithTheNameIgnoringCase) {
    const pinned_locale locale("C.UTF-8");
    const string_list list = list_of("[section]\n=empty name\nParis=first\nPARIS=second\nLyon=a=b\n"
                                     " Nice =blanks\nÉvry=FRXX0042\nNice\n");
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"paris", "first"},   {"Lyon", "a=b"},      {"Nice", ""}, {" nice ", "blanks"},
        {"ÉVRY", "FRXX0042"}, {"évry", "FRXX0042"}, {"", ""},     {"Marseille", ""},
        {"[section]", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.value(c.name), c.value) << c.name;
    }
}

// The CRLFs split the lines, and the byte-order mark stays at the front of the first line. The old
// line is gone.
TEST(StringList, LoadsAFileAsBytesReplacingTheLines) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("villes.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBFLyon=FRXX0055\r\nBesan\xC3\xA7on=FRXX0014\r\n");
    file.close();

    string_list list = list_of("old=line");
    list.load_from_file(path.toStdString());
    EXPECT_THAT(lines_of(list),
                testing::ElementsAre("\xEF\xBB\xBFLyon=FRXX0055", "Besan\xC3\xA7on=FRXX0014"));
    EXPECT_EQ(list.value("Lyon"), ""); // the byte-order mark belongs to the first name
}

// Both a missing file and a folder fail to load. The error carries the path in quotes in its
// message and as path().
TEST(StringList, AFileThatCannotBeOpenedNamesItself) {
    const QTemporaryDir folder;
    for (const std::string& path :
         {folder.filePath("missing.ini").toStdString(), folder.path().toStdString()}) {
        string_list list = list_of("kept");
        try {
            list.load_from_file(path);
            ADD_FAILURE() << path;
        } catch (const platform::file_access_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("\"" + path + "\""));
            EXPECT_EQ(error.path(), path);
        }
    }
}
