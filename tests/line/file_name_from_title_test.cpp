#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line/text/file_name_from_title.h"

#include "case_name.h"

namespace {

struct NameCase {
    std::string name;
    std::string title;
    std::string file;
};

class FileNameFromTitleTable : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameFromTitleTable, GivesTheName)
{
    EXPECT_EQ(FileNameFromTitle(GetParam().title), GetParam().file);
}

std::string Repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(Titles, FileNameFromTitleTable,
                         testing::ValuesIn(std::vector<NameCase>{
                             {"Address", "Склад, ул. Ленина, д. 5/2", "Склад, ул. Ленина, д. 5_2"},
                             {"EveryRefusedCharacter", R"(a/b\c:d*e?f"g<h>i|j)", "a_b_c_d_e_f_g_h_i_j"},
                             {"ControlCharacters",
                              "a\tb\nc\x7f"
                              "d\xc2\x85"
                              "e",
                              "a_b_c_d_e"},
                             {"TrailingDotsAndSpaces", "Склад 3. . ", "Склад 3"},
                             {"LeadingAndInnerDotsKept", "..a. b", "..a. b"},
                             {"NothingLeft", " . .", ""},
                             {"Empty", "", ""},
                             {"NotUtf8",
                              "a\xff"
                              "b\xd0",
                              "a_b_"},
                             {"OverlongSequence", "\xc0\xaf", "__"},
                             {"FourByteCharacter", "план \xf0\x9f\x94\x8c", "план \xf0\x9f\x94\x8c"},
                             // 150 characters of two bytes each, then the rest dropped.
                             {"CyrillicCutAtCharacters", Repeated("ж", 200), Repeated("ж", 150)},
                             {"FourByteCutWhole", Repeated("a", 149) + "\xf0\x9f\x94\x8c" + "b",
                              Repeated("a", 149) + "\xf0\x9f\x94\x8c"},
                             {"TrimmedAfterTheCut", Repeated("ж", 148) + " ...", Repeated("ж", 148)},
                             {"ShortKept", Repeated("я", 150), Repeated("я", 150)},
                         }),
                         CaseName<NameCase>);

}  // namespace
