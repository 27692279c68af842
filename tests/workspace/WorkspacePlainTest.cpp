/*
 * Checks the workspace code that needs no window: one-time random seeding, the plan of the
 * language menu, message routing and the splitting of dialog filters. The seed function and the
 * message service are process-wide hooks, so the tests that install one put it back before they
 * end. The language menu tests work on small files in a temporary folder, built anew for each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "texts/keeled.h"
#include "workspace/FileDialog.h"
#include "workspace/LanguageMenuPlan.h"
#include "workspace/MessageService.h"
#include "workspace/RandomSeed.h"

namespace kolvik {
namespace {

namespace fs = std::filesystem;

int gSeedCalls = 0;
void CountingSeed() { ++gSeedCalls; }

// Relies on nothing else in the process having seeded before. The first call also shows that an
// attempt without a function does not use up the single seeding.
TEST(RandomSeedTest, SeedsOncePerProcess) {
    EXPECT_FALSE(SeedRandomOnce());  // nothing installed yet: nothing happens
    SetSeedRandomFunction(&CountingSeed);
    EXPECT_TRUE(SeedRandomOnce());
    EXPECT_FALSE(SeedRandomOnce());
    // The return values alone would not show that the installed function really ran, and ran just
    // once.
    EXPECT_EQ(gSeedCalls, 1);
    SetSeedRandomFunction(nullptr);
}

class LanguageMenuPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("kolvik_menu_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Line one becomes the item's charset and line two its caption. Binary mode keeps the \r\n
        // endings as written, and the temporary stream closes at the end of the statement, so the
        // file is complete before a plan reads it.
        std::ofstream(dir_ / "a.mes", std::ios::binary) << "186\r\nEnglish\r\n\r\n1252\r\n";
        std::ofstream(dir_ / "b.mes", std::ios::binary) << "204\r\nVene\r\n\r\n1251\r\n";
        std::ofstream(dir_ / "c.mes", std::ios::binary) << "not a number\r\n";
        // The order matters: Checked is an index into the items, which follow this list.
        files_ = {{"a.mes", dir_ / "a.mes"}, {"b.mes", dir_ / "b.mes"}, {"c.mes", dir_ / "c.mes"}};
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::vector<TLanguageFile> files_;
};

TEST_F(LanguageMenuPlanTest, WithoutFilesOnlyTheBuiltInTexts) {
    // A remembered "a.mes" makes no difference when the list of files is empty.
    for (const char* last : {"-", "a.mes"}) {
        const TLanguageMenuPlan plan = PlanLanguageMenu({}, last);
        ASSERT_EQ(plan.Items.size(), 1u);
        EXPECT_EQ(plan.Items[0].FileName, "-");
        EXPECT_EQ(plan.Items[0].Caption, "Programmi sisene");
        EXPECT_EQ(plan.Items[0].Charset, 186);
        EXPECT_EQ(plan.Checked, 0);
        EXPECT_FALSE(plan.SelectChecked);
    }
}

TEST_F(LanguageMenuPlanTest, FilesReplaceTheBuiltInItem) {
    struct Case {
        const char* last;
        int checked;
        bool select;
    };
    // The stored choice is checked; "-", a vanished file or another case of
    // a name check the first file, which is then chosen at once.
    for (const Case c : {Case{"b.mes", 1, false}, Case{"-", 0, true}, Case{"gone.mes", 0, true},
                         Case{"B.MES", 0, true}, Case{"a.mes", 0, false}}) {
        const TLanguageMenuPlan plan = PlanLanguageMenu(files_, c.last);
        ASSERT_EQ(plan.Items.size(), 3u);
        EXPECT_EQ(plan.Checked, c.checked) << c.last;
        EXPECT_EQ(plan.SelectChecked, c.select) << c.last;
    }
    const TLanguageMenuPlan plan = PlanLanguageMenu(files_, "a.mes");
    EXPECT_EQ(plan.Items[0].Caption, "English");
    EXPECT_EQ(plan.Items[1].Caption, "Vene");
    EXPECT_EQ(plan.Items[1].Charset, 204);
    // The unreadable file keeps its place, so item indexes still match files_.
    EXPECT_EQ(plan.Items[2].Caption, "-");  // a header that cannot be read
    EXPECT_EQ(plan.Items[2].Charset, 186);
}

TEST(MessageServiceTest, TestsAnswerEveryMessage) {
    auto owned = std::make_unique<TAnsweringMessageService>();
    // Ownership moves to SetMessageService below; this pointer is valid only while the service
    // stays installed.
    TAnsweringMessageService* service = owned.get();
    auto previous = SetMessageService(std::move(owned));
    // Answers are used up one per warning, so the second warning finds none and returns false.
    service->WarningAnswers = {true};
    service->DialogAnswers = {TModalResult::Yes};

    ShowErrorMessage("viga", 3);
    EXPECT_TRUE(ShowWarningMessage("hoiatus"));
    EXPECT_FALSE(ShowWarningMessage("hoiatus 2"));  // no answer left
    ShowHelpMessage("abi");
    EXPECT_EQ(MessageDlg("salvestada?", TMsgDlgType::Confirmation, mbYes | mbNo | mbCancel), TModalResult::Yes);
    // One error, two warnings, one help text and one dialog: the unanswered warning is recorded
    // too, which puts help at index 3.
    ASSERT_EQ(service->Shown.size(), 5u);
    EXPECT_EQ(service->Shown[0].Text, "viga");
    EXPECT_EQ(service->Shown[0].WaitSeconds, 3);
    EXPECT_EQ(service->Shown[3].MessageKind, TAnsweringMessageService::Kind::Help);
    EXPECT_EQ(service->Shown[4].Buttons, mbYes | mbNo | mbCancel);

    // Without a service nothing is shown and nothing goes on.
    SetMessageService(nullptr);
    ShowErrorMessage("x", 0);
    EXPECT_FALSE(ShowWarningMessage("x"));
    EXPECT_EQ(MessageDlg("x", TMsgDlgType::Warning, mbOK), TModalResult::Cancel);
    // Later tests get back the service that was installed before this one.
    SetMessageService(std::move(previous));
}

// The filter of the student's Open command and the forms other dialogs
// hand over: one entry per file type, in the dialog's own form.
TEST(DialogFilterEntriesTest, OneEntryPerFileType) {
    struct Case {
        std::string filter;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Ülesannete failid (*.yls)|*.yls|Teksti failid (*.txt)|*.txt|Lahenduste failid (*.lah)|*.lah",
         {"Ülesannete failid (*.yls)", "Teksti failid (*.txt)", "Lahenduste failid (*.lah)"}},
        {"Lahenduste failid (*.lah)|*.lah", {"Lahenduste failid (*.lah)"}},
        {"Lahenduste failid|*.lah", {"Lahenduste failid (*.lah)"}},  // the pattern is shown
        {"Ülesannete failid (*.yls)", {"Ülesannete failid (*.yls)"}},  // already in the dialog's form
        {"Word (*.docx)", {"Word (*.docx)"}},
        {"|*.yls", {"*.yls"}},
        {"", {}},
        {"a (*.x)|*.x||", {"a (*.x)"}},
    };
    // "Lahenduste failid|*.lah" gains its pattern in brackets, an empty caption leaves the bare
    // pattern, and the trailing "||" adds no entry.
    for (const Case& c : cases)
        EXPECT_EQ(DialogFilterEntries(c.filter), c.entries) << c.filter;
}

}  // namespace
}  // namespace kolvik
