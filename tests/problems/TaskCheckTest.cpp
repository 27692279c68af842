// The refusal texts of the one task check come from the text tables, so that
// a language file translates them like every other message.
#include "problems/TaskCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/WorkBound.h"
#include "problems/ProblemMessages.h"
#include "texts/keeled.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

// A language file whose general section has `count` entries: "m<n>" for the
// older ones, the translations for the refusal texts past them.
std::string LanguageFile(int count)
{
    std::string text = "186\r\nTestkeel\r\nabi.hlp\r\n1257\r\n[MSG]\r\n";
    for (int n = 0; n < count; ++n) {
        switch (n) {
        case 404: text += "Too long to check\r\n"; break;
        case 405: text += "The sides of the equation are equal\r\n"; break;
        case 406: text += "The sides of the inequality are equal\r\n"; break;
        case 407: text += "Cannot be solved with the rules of the type\r\n"; break;
        default: text += "m" + std::to_string(n) + "\r\n";
        }
    }
    return text;
}

class TaskCheckLanguage : public testing::Test {
protected:
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove(path_, ignored);
        SetDefaultTexts();
    }
    void Load(const std::string& bytes)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        LoadLanguage(path_.string());
        ASSERT_EQ(LanguageName, "Testkeel");
    }
    // Refused as too long: a task within a small outer work bound, which the
    // check's own bound defers to.
    static std::string TooLongReason()
    {
        std::string task = "x";
        for (int i = 0; i < 40; ++i)
            task += "+x";
        const TWorkBound small(300);
        return CheckTask(5, task, "").Reason;
    }

    fs::path path_ = fs::temp_directory_path() / ("kolvik_refusal_" + std::to_string(::getpid()) + ".mes");
};

TEST_F(TaskCheckLanguage, ALanguageFileTranslatesTheRefusalTexts)
{
    Load(LanguageFile(408));
    EXPECT_EQ(TooLongReason(), "Too long to check");
    EXPECT_EQ(CheckTask(3, "x=x", "").Reason, "m248 The sides of the equation are equal");
    EXPECT_EQ(CheckTask(29, "x<x", "").Reason, "m248 The sides of the inequality are equal");
    EXPECT_EQ(UnsolvableTaskText(1), "Cannot be solved with the rules of the type");
}

// An older language file, whose general section ends at 403, keeps the
// built-in texts of the later codes.
TEST_F(TaskCheckLanguage, AnOlderLanguageFileKeepsTheBuiltInTexts)
{
    Load(LanguageFile(404));
    EXPECT_EQ(MSG[403], "m403");
    EXPECT_EQ(TooLongReason(), "Ülesanne on kontrollimiseks liiga pikk");
    EXPECT_EQ(CheckTask(3, "x=x", "").Reason, "m248 Võrrandi pooled on võrdsed, neid ei saa vahetada");
    EXPECT_EQ(CheckTask(29, "x<x", "").Reason, "m248 Võrratuse pooled on võrdsed, neid ei saa vahetada");
    EXPECT_EQ(UnsolvableTaskText(1), "Ülesanne ei ole lõpuni lahenduv valitud ülesande tüübi reeglite abil");
}

}  // namespace
}  // namespace kolvik
