/*
 * Loads small language files from a temporary folder and checks what they leave in the global text
 * tables. LoadLanguage fills the tables themselves, while ReadLanguageHeader sets the separate
 * ListedLanguage values. The tables are shared by the whole process, so the fixture puts back the
 * default texts before and after a test. Snapshots of the texts, compared with the defaults or
 * with an earlier snapshot, show whether a load changed more than it should.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "TextSnapshot.h"
#include "texts/LanguageFileLines.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

// prefix followed by the number n (and a line end).
std::string Numbered(const char* prefix, int n, const char* end = "") {
    std::string text(prefix);
    text.append(std::to_string(n));
    text.append(end);
    return text;
}

// The four lines of a header, in this order: character set, name, help file and code page. A
// section can follow directly.
const std::string kHeader = "186\r\nTestkeel\r\nabi.hlp\r\n1257\r\n";

// Writes language files into a fresh temporary folder.
class LanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("kolvik_texts_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir_);
        SetDefaultTexts();
    }
    void TearDown() override {
        // With an error_code a failed removal is not reported by an exception, so the default
        // texts are still restored below.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        SetDefaultTexts();
    }

    std::string Write(const std::string& bytes, const std::string& name = "keel.mes") {
        const fs::path path = dir_ / name;
        // The temporary stream is closed at the end of this statement, so the file is written out
        // before its path is handed on. A second call with the same name replaces the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    void Load(const std::string& bytes) { LoadLanguage(Write(bytes)); }

    fs::path dir_;
};

TEST_F(LanguageFileTest, BuiltInLanguageAndHeaderOnlyFile) {
    // Changed first, so that loading "-" has something to restore.
    MSG[5] = "changed";
    LoadLanguage("-");
    EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());

    // The comment after ## does not spoil the number, and the blanks and the tab around the name
    // are cut off.
    Load("238 ## Central European\r\n  Polski \t\r\nhelp\\n.hlp\r\n1250\r\n");
    EXPECT_EQ(LanguageCharset, 238);
    EXPECT_EQ(LanguageName, "Polski");
    EXPECT_EQ(LanguageHelpFile, "help\\n.hlp");  // no escapes in header lines
    EXPECT_EQ(LanguageCodePage, 1250);
    std::vector<std::string> tables = test::TextSnapshot();
    std::vector<std::string> defaults = test::DefaultSnapshot();
    EXPECT_EQ(std::vector<std::string>(tables.begin() + 4, tables.end()),
              std::vector<std::string>(defaults.begin() + 4, defaults.end()));
}

TEST_F(LanguageFileTest, EveryMalformedHeaderLeavesExactlyTheDefaults) {
    // Follows the bad headers: a loader that read on would store "üks" in MSG[1], and the snapshot
    // would differ. For the header of three lines it also supplies the fourth, "[MSG]", which is
    // no code page.
    const std::string body = "[MSG]\r\nnull\r\nüks\r\n";
    const std::string cases[] = {
        "300\r\nX\r\n\r\n1257\r\n",         // character set out of range
        "sõna\r\nX\r\n\r\n1257\r\n",        // character set not a number
        "\r\nX\r\n\r\n1257\r\n",            // empty character set
        "-1\r\nX\r\n\r\n1257\r\n",          // negative
        "0x10\r\nX\r\n\r\n1257\r\n",        // not decimal
        "186\r\nX\r\n\r\n70000\r\n",        // code page out of range
        "186\r\nX\r\n\r\n12 57\r\n",        // code page not a number
        "186\r\nX\r\n\r\n\r\n",             // empty code page
        "186\r\nX\r\n\r\n",                 // too short
        "186\r\nX\r\n\r\n4321\r\n",         // code page nobody knows
        "186\r\nX\r\n\r\n932\r\n",          // not a single-byte code page
    };
    for (const std::string& header : cases) {
        SCOPED_TRACE(header);
        Load(header + body);
        EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());
    }
    LoadLanguage((dir_ / "missing.mes").string());
    EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());
}

TEST_F(LanguageFileTest, EntriesCommentsEscapesAndSectionKeys) {
    const std::vector<std::string> builtIn = KymnendlahendMessages;
    // Lines before the first section are dropped, and section names match without regard to case.
    // Inside [msg] a blank line or a comment alone still takes an entry, so MSG[3] and MSG[4]
    // become empty, and a lone "[" is text. "[ MSG ]" with its spaces matches no table yet ends
    // the section, which leaves MSG[6] built in.
    Load(kHeader +
         "ignored before the first section\r\n"
         "[msg]\r\n"
         "null\r\n"
         "Esimene\\nTeine\r\n"
         "  L\xF5pus vahetus\\n   ## kommentaar\r\n"
         "## ainult kommentaar\r\n"
         "\r\n"
         "[\r\n"
         "[ MSG ]\r\n"
         "not stored\r\n"
         "[]\r\n"
         "not stored either\r\n"
         "[NO_SUCH_TABLE]\r\n"
         "ignored\r\n"
         "[KymnendlahendMessages]\r\n"
         "kept built in\r\n"
         "[Koonda_Errors]\r\n"
         "koondamise viga\r\n");
    EXPECT_EQ(MSG[0], "null");
    EXPECT_EQ(MSG[1], "Esimene\r\nTeine");
    EXPECT_EQ(MSG[2], "Lõpus vahetus\r\n");
    EXPECT_EQ(MSG[3], "");
    EXPECT_EQ(MSG[4], "");
    EXPECT_EQ(MSG[5], "[");
    EXPECT_EQ(MSG[6], "Salvesta kui");
    EXPECT_EQ(KymnendlahendMessages, builtIn);
    EXPECT_EQ(KOONDA_ERRORS[0], "koondamise viga");
    LoadLanguage("-");
    EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());
}

TEST_F(LanguageFileTest, SectionClosesAtItsSizeAndARepeatedKeyStartsAgain) {
    std::string file = kHeader + "[MSG]\r\n";
    // 410 lines for 404 entries: m404 to m409 are dropped and do not spill into the next table.
    // [QUEST] holds two, so q2 goes the same way. The second [MSG] starts again at entry 0 and
    // overwrites m0 alone.
    for (int i = 0; i <= 409; ++i) {
        file += Numbered("m", i, "\r\n");
    }
    file += "[QUEST]\r\nq0\r\nq1\r\nq2\r\n[ERRORS_SELECTION]\r\ne0\r\n[MSG]\r\nagain\r\n";
    Load(file);
    EXPECT_EQ(MSG[0], "again");
    EXPECT_EQ(MSG[1], "m1");
    EXPECT_EQ(MSG[403], "m403");
    EXPECT_EQ(QUEST, (std::vector<std::string>{"q0", "q1"}));
    EXPECT_EQ(ERRORS_SELECTION[0], "e0");
    EXPECT_EQ(ERRORS_SELECTION[1], "Valiku tühistamiseks märgi enne vastav osa sinisega!");
}

// The general table keeps its 404 entries: the lines after them in its
// section are ignored, and the texts that came later are filled from a
// section of their own; a file without that section, or whose section ends
// early, keeps the built-in texts of the rest.
TEST_F(LanguageFileTest, LaterGeneralTextsHaveASectionOfTheirOwn) {
    EXPECT_EQ(MSG.size(), 404u);
    const std::vector<std::string> builtIn = MSG_ADDED;
    // The checks below index the table by TAddedMsg, so the two must have the same size.
    ASSERT_EQ(builtIn.size(), static_cast<std::size_t>(TAddedMsg::Count));
    EXPECT_EQ(AddedMsg(TAddedMsg::TaskCheckTitle), "Ülesande kontrollimine");
    EXPECT_EQ(AddedMsg(TAddedMsg::NothingToExport), "Ülesannete nimekiri on tühi, pole midagi eksportida");

    std::string longGeneral = kHeader + "[MSG]\r\n";
    for (int i = 0; i < 410; ++i) {
        longGeneral += Numbered("m", i, "\r\n");
    }
    Load(longGeneral);
    EXPECT_EQ(MSG.size(), 404u);
    EXPECT_EQ(MSG[403], "m403");
    EXPECT_EQ(MSG_ADDED, builtIn);

    std::string added = kHeader + "[MSG_ADDED]\r\n";
    for (std::size_t i = 0; i <= builtIn.size(); ++i) {
        added += Numbered("a", static_cast<int>(i), "\r\n");
    }
    Load(added);
    for (std::size_t i = 0; i < builtIn.size(); ++i) {
        // A line is tied to its entry by position alone: changing the order of TAddedMsg would
        // shift the texts of existing language files.
        EXPECT_EQ(AddedMsg(static_cast<TAddedMsg>(i)), Numbered("a", static_cast<int>(i)));
    }
    EXPECT_EQ(MSG_ADDED.size(), builtIn.size());  // the line past the section is ignored

    Load(kHeader + "[MSG_ADDED]\r\nToo long\r\n");
    EXPECT_EQ(AddedMsg(TAddedMsg::TaskTooLong), "Too long");
    EXPECT_EQ(std::vector<std::string>(MSG_ADDED.begin() + 1, MSG_ADDED.end()),
              std::vector<std::string>(builtIn.begin() + 1, builtIn.end()));
}

TEST_F(LanguageFileTest, InstructionSectionTakesAllNineLinesOfEveryRule) {
    std::string file = kHeader + "[JUHIS_RULE]\r\n";
    // Rules 0 to 53 take nine lines each, 486 in all; the last of them, j485, belongs to rule 53,
    // and one line more follows it.
    for (int n = 0; n < 487; ++n) {
        file += Numbered("j", n, "\r\n");
    }
    Load(file);
    const int groups[] = {0, 0, 0, 1, 1, 1, 3, 3, 3};
    for (int rule : {0, 1, 52, 53}) {
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_EQ(JUHIS_RULE[rule][groups[slot]][slot % 3], Numbered("j", rule * 9 + slot));
        }
    }
    for (const auto& groupsOfRule : JUHIS_RULE) {
        for (const std::string& text : groupsOfRule[2]) {
            EXPECT_EQ(text, "");  // group 2 cannot be set
        }
    }
    LoadLanguage("-");
    EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());
}

TEST_F(LanguageFileTest, GeneratorLinesAreDealtOverTheTypes) {
    std::string file = kHeader + "[PROBLEM_TYPE_GENER_TEKST]\r\n";
    for (int n = 0; n < 360; ++n) {
        file += Numbered("g", n, "\r\n");
    }
    file += "[PROBLEM_TYPE_GENER_SELETUS]\r\ns0\r\ns1\r\ns2\r\ns3\r\n";
    // Copied before the load: the four lines of the second section suffice for type 1, so type 2
    // must still have this text.
    const std::vector<std::string> defaultSeletus2 = PROBLEM_TYPE_GENER_SELETUS[2];
    Load(file);
    EXPECT_TRUE(PROBLEM_TYPE_GENER_TEKST[0].empty());
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[1], (std::vector<std::string>{"g0", "g1", "g2", "g3"}));
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[2][0], "g4");
    // Four lines for each type in turn would end type 60 at g239, so g351 shows that the deal is
    // not four a type throughout.
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[60].back(), "g351");
    EXPECT_EQ(PROBLEM_TYPE_GENER_TEKST[60].size(), 4u);
    EXPECT_EQ(PROBLEM_TYPE_GENER_SELETUS[1], (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
    EXPECT_EQ(PROBLEM_TYPE_GENER_SELETUS[2], defaultSeletus2);
}

TEST_F(LanguageFileTest, AnyLineEndAndEndOfFileMarker) {
    const std::string ends[] = {"\n", "\r", "\r\n"};
    for (const std::string& eol : ends) {
        SCOPED_TRACE(eol.size());
        // The doubled line end leaves the help file empty, and the last line, "b", counts although
        // no line end follows it.
        Load("186" + eol + "Keel" + eol + eol + "1257" + eol + "[QUEST]" + eol + "a" + eol + "b");
        EXPECT_EQ(LanguageName, "Keel");
        EXPECT_EQ(QUEST, (std::vector<std::string>{"a", "b"}));
    }
    // A blank line ends with LF right after CR LF; byte 26 ends the file.
    Load(kHeader + "[QUEST]\r\n\nb\x1A\r\n[MSG]\r\nnot read\r\n");
    EXPECT_EQ(QUEST, (std::vector<std::string>{"", "b"}));
    // The section after the marker was not reached, so this is the built-in text.
    EXPECT_EQ(MSG[0], "");
}

TEST_F(LanguageFileTest, DecodesTheFileCodePage) {
    // "õ" and "Š" in code page 1257.
    Load("186\r\nEesti \xF5\r\n\r\n1257\r\n[MSG]\r\nL\xF5pp \xD0\r\n");
    EXPECT_EQ(LanguageName, "Eesti õ");
    EXPECT_EQ(MSG[0], "Lõpp Š");

    Load("204\r\n\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\n\r\n1251\r\n[MSG]\r\n\xC2\xE8\xE4\r\n");
    EXPECT_EQ(LanguageName, "Русский");
    EXPECT_EQ(MSG[0], "Вид");

    // The byte order mark must be dropped before the character set is read as a number. The
    // literal is split because the digits 186 would otherwise be read as part of the escape \xBF.
    Load("\xEF\xBB\xBF" "186\r\nEesti\r\n\r\n65001\r\n[MSG]\r\nL\xC3\xB5pp\r\n");
    EXPECT_EQ(MSG[0], "Lõpp");
    EXPECT_EQ(LanguageCodePage, 65001);
}

TEST_F(LanguageFileTest, StrayBytesCostOneCharacterNotTheLanguage) {
    Load("186\r\nX\r\n\r\n1257\r\n[MSG]\r\nfine\r\nbad \x81\r\n");  // undefined in 1257
    EXPECT_EQ(MSG[0], "fine");
    EXPECT_EQ(MSG[1], "bad \uFFFD");
    EXPECT_EQ(LanguageName, "X");
    Load("186\r\n\xF5\x81\r\n\r\n1257\r\n[MSG]\r\nfine\r\n");  // in the name too
    EXPECT_EQ(LanguageName, "õ\uFFFD");
    EXPECT_EQ(MSG[0], "fine");
    // The lead byte C3 expects another byte, but the line ends first: it is replaced by one
    // character, and the line end is not drawn into it.
    Load("186\r\nX\r\n\r\n65001\r\n[MSG]\r\nfine\r\nbad \xC3\r\n");  // truncated UTF-8
    EXPECT_EQ(MSG[1], "bad \uFFFD");
    // Bytes outside stored texts do not matter at all.
    Load("186\r\nX\r\n\r\n1257\r\n\x81\r\n[MSG]\r\nfine ## \x81\r\n[NONE]\r\n\x81\r\n");
    EXPECT_EQ(MSG[0], "fine");
}

TEST_F(LanguageFileTest, ReadLanguageHeaderTouchesOnlyTheListedValues) {
    Load(kHeader + "[MSG]\r\nkeep\r\n");
    const std::vector<std::string> loaded = test::TextSnapshot();

    ReadLanguageHeader(Write("161 ## kreeka\r\n\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC\r\n\r\n1253\r\n", "el.mes"));
    EXPECT_EQ(ListedLanguageCharset, 161);
    EXPECT_EQ(ListedLanguageName, "Ελληνικά");

    // One line without a line end is enough for a header. Character set 0 is valid and differs
    // from a failure, which gives 186 and "-".
    ReadLanguageHeader(Write("0", "one.mes"));
    EXPECT_EQ(ListedLanguageCharset, 0);
    EXPECT_EQ(ListedLanguageName, "");

    ReadLanguageHeader(Write("186\r\nEesti \xF5\r\n", "short.mes"));
    EXPECT_EQ(ListedLanguageName, "Eesti õ");  // decoded as 1257 without line 4

    const std::string failing[] = {(dir_ / "missing.mes").string(), Write("256\r\nX\r\n", "bad.mes")};
    for (const std::string& path : failing) {
        // Set to something else first: short.mes left 186 here, which would hide a failure that
        // sets nothing.
        ListedLanguageCharset = 1;
        ReadLanguageHeader(path);
        EXPECT_EQ(ListedLanguageCharset, 186);
        EXPECT_EQ(ListedLanguageName, "-");
    }
    EXPECT_EQ(test::TextSnapshot(), loaded);
}

// Only regular files up to the size bound are read: a folder, a pipe (which
// would be read forever) or an oversized file fails as a load and as a
// header, and leaves the defaults; a file of exactly the bound loads.
TEST_F(LanguageFileTest, OnlyRegularFilesWithinTheSizeBoundAreRead) {
    const std::string content = kHeader + "[MSG]\r\nfrom the file\r\n";
    const std::string atBound = Write(content, "at.mes");
    fs::resize_file(atBound, MaxLanguageFileSize);  // padded with zero bytes
    const std::string pastBound = Write(content, "past.mes");
    fs::resize_file(pastBound, MaxLanguageFileSize + 1);
    fs::create_directory(dir_ / "folder.mes");
    const std::string pipe = (dir_ / "pipe.mes").string();
    // Opening a pipe that has no writer for reading normally blocks, so a reader that did not
    // check the kind of file first would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const std::string& path : {pastBound, (dir_ / "folder.mes").string(), pipe}) {
        SCOPED_TRACE(path);
        LoadLanguage(path);
        EXPECT_EQ(test::TextSnapshot(), test::DefaultSnapshot());
        ListedLanguageCharset = 1;
        ReadLanguageHeader(path);
        EXPECT_EQ(ListedLanguageCharset, 186);
        EXPECT_EQ(ListedLanguageName, "-");
    }

    LoadLanguage(atBound);
    EXPECT_EQ(LanguageName, "Testkeel");
    EXPECT_EQ(MSG[0], "from the file");
    ReadLanguageHeader(atBound);
    EXPECT_EQ(ListedLanguageName, "Testkeel");

    const fs::path link = dir_ / "link.mes";
    // A link is judged by the file it points to, and the target's extension does not matter.
    fs::create_symlink(Write(content, "target.txt"), link);
    LoadLanguage(link.string());
    EXPECT_EQ(MSG[0], "from the file");
}

// The file is read in pieces; a line, or a CR LF, that straddles two pieces
// reads as if it did not.
TEST_F(LanguageFileTest, LinesStraddlingReadPieces) {
    // One byte short of 64 KiB: with CR LF the CR is the last byte of the first 64 KiB and the LF
    // the first of the next. The second line, 131070 bytes long, crosses another such boundary.
    const std::string longLine(64 * 1024 - 1, 'a');
    for (const std::string& eol : {std::string("\r\n"), std::string("\r"), std::string("\n")}) {
        SCOPED_TRACE(eol.size());
        LanguageFileLines file;
        ASSERT_TRUE(file.Open(Write(longLine + eol + longLine + longLine + eol + "last" + eol)));
        std::string line;
        std::vector<std::size_t> lengths;
        while (file.Next(line)) {
            lengths.push_back(line.size());
        }
        // The line end after "last" opens no fourth, empty line.
        EXPECT_EQ(lengths, (std::vector<std::size_t>{longLine.size(), 2 * longLine.size(), 4}));
        // Next returning false does not say why; this shows that it was the end of the file and
        // not an error.
        EXPECT_FALSE(file.Failed());
        EXPECT_EQ(line, "");
    }
}

}  // namespace
}  // namespace kolvik
