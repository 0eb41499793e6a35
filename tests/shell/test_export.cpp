// Exporting a table: the name asked for, Cancel, the question before a file is replaced,
// a write that fails leaving the old file whole, and the message of success.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/export.h"
#include "shell/settings.h"
#include "support/text.h"
#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;

// A screen with a table and one command that exports it.
class Exporter : public tk::Form {
  public:
    // The handler captures nothing and works on static members, so a test can set the table before
    // the form exists and read the outcome without holding a pointer to the form.
    Exporter() : tk::Form("Exporter", "Exporter", 0, 0, 25, 80) {
        addButton("Export", 1, 1, 1, 10, "&Export").onClick = [] {
            written = ExportTable("TEST.CSV", table);
        };
    }
    static inline CsvTable table;
    static inline bool written = false;
};

using testtext::fileBytes;

// Binary mode keeps "\r\n" as the two bytes given. The stream is a temporary, so it is closed, and
// the bytes are written out, by the end of the statement.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ExportFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("thrivane_export_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        Exporter::table = {{"Year", "Name"}, {{"1", "Smith, Jones"}, {"2", "the \"Big\" one"}}};
        Exporter::written = false;
        session_ = std::make_unique<tk::Session>(
            [](tk::App& app) {
                app.registerForm("Exporter", [] { return std::make_unique<Exporter>(); });
            },
            "Exporter");
    }
    void TearDown() override {
        session_.reset();
        fs::current_path(home_);
        fs::remove_all(dir_);
        resetState();
    }
    tk::Session& s() { return *session_; }

    // Types `name` over the offered one, which comes up selected, and presses OK.
    void queueName(const std::string& name) {
        s().queueKeys(name);
        s().queueClick("NamInput", "Acept");
    }
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to compare with a fixed list.
        // The list takes in every entry, so a stray temporary file would fail the comparison.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;

  private:
    fs::path home_;
    std::unique_ptr<tk::Session> session_;
};

TEST_F(ExportFlow, OffersTheNameAndWritesTheTableOnOk) {
    std::string prompt, offered;
    // Looks at the dialog while it waits, then presses its OK and the message's OK.
    int asked = 0;
    // Called when the session wants input, so it can look at a dialog that is open in the middle
    // of the click below. With neither window up it returns an event with nothing set.
    s().terminal().feed = [&] {
        tk::InputEvent ok;
        if (tk::Form* dialog = s().app().findForm("NamInput")) {
            prompt = dialog->control("FdNam").caption;
            offered = dialog->control("InFName").text();
            ok.type = tk::EventType::Key;  // Alt+O presses the dialog's OK
            ok.key = 'o';
            ok.alt = true;
        } else if (s().app().findForm("MsgBox") && ++asked == 1) {
            ok.type = tk::EventType::Key;
            ok.key = tk::KeyEnter;
        }
        return ok;
    };
    s().click("Export");
    EXPECT_EQ(prompt, " Export table to file (CSV)");
    EXPECT_EQ(offered, "TEST.CSV");
    EXPECT_TRUE(Exporter::written);
    EXPECT_EQ(fileBytes(dir_ / "TEST.CSV"), writeCsv(Exporter::table));
    ASSERT_EQ(s().messages().size(), 1u);
    // Counts the two data rows; the header line is not included.
    EXPECT_EQ(s().lastMessage().text, "2 rows written to TEST.CSV");
    EXPECT_EQ(s().lastMessage().kind, 64);
    EXPECT_EQ(s().lastMessage().title, "Export");
}

TEST_F(ExportFlow, TypedNameIsUsedWithoutTheBlanksAroundIt) {
    queueName("  OTHER.CSV ");
    s().queueKey(tk::KeyEnter);
    s().click("Export");
    EXPECT_EQ(files(), (std::vector<std::string>{"OTHER.CSV"}));
    EXPECT_EQ(s().lastMessage().text, "2 rows written to OTHER.CSV");
}

// Tries three ways of giving no name: Cancel, a typed "1", and blanks that are trimmed to nothing.
// Each ends without a message, so no Enter is queued to close one.
TEST_F(ExportFlow, CancelAndEmptyNamesWriteNothing) {
    s().queueClick("NamInput", "NAcept");
    s().click("Export");
    queueName("1");  // the dialog's own answer for Cancel
    s().click("Export");
    queueName("   ");
    s().click("Export");
    EXPECT_FALSE(Exporter::written);
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(s().messages().empty());
}

TEST_F(ExportFlow, AnExistingFileIsReplacedOnlyAfterYes) {
    writeFile(dir_ / "TEST.CSV", "old contents\r\n");
    s().queueClick("NamInput", "Acept");
    s().queueKeys("n");
    s().click("Export");
    EXPECT_FALSE(Exporter::written);
    EXPECT_EQ(fileBytes(dir_ / "TEST.CSV"), "old contents\r\n");
    // One message means that the question was asked and that no message of success followed the
    // "n".
    ASSERT_EQ(s().messages().size(), 1u);
    EXPECT_EQ(s().lastMessage().text, "File exists. Replace it?");
    EXPECT_EQ(s().lastMessage().kind, 4);

    s().queueClick("NamInput", "Acept");
    s().queueKeys("y");
    // The "y" answers the question, and this Enter closes the message of success after it.
    s().queueKey(tk::KeyEnter);
    s().click("Export");
    EXPECT_TRUE(Exporter::written);
    EXPECT_EQ(fileBytes(dir_ / "TEST.CSV"), writeCsv(Exporter::table));
    EXPECT_EQ(s().lastMessage().text, "2 rows written to TEST.CSV");
    EXPECT_EQ(files(), (std::vector<std::string>{"TEST.CSV"}));
}

TEST_F(ExportFlow, AnUnwritablePlaceIsAnExportError) {
    fs::create_directory(dir_ / "ADIR.CSV");
    // The first name lies in a directory that does not exist, the second is itself a directory.
    const char* names[] = {"nowhere/TEST.CSV", "ADIR.CSV"};
    for (const char* name : names) {
        queueName(name);
        s().queueKey(tk::KeyEnter);
        s().click("Export");
        EXPECT_FALSE(Exporter::written) << name;
        EXPECT_EQ(s().lastMessage().title, "Export Error") << name;
        // A search limited to position 0 finds the text only at the very start. The reason after
        // the line break is left open, as its wording can depend on the system.
        EXPECT_EQ(s().lastMessage().text.rfind(std::string(name) + " was not written.\r\n", 0), 0u)
            << s().lastMessage().text;
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"ADIR.CSV"}));
    EXPECT_TRUE(fs::is_empty(dir_ / "ADIR.CSV"));
}

// A write cut short by the file size limit, as a full disk would cut it.
TEST_F(ExportFlow, AFailedWriteLeavesTheOldFileWhole) {
    writeFile(dir_ / "TEST.CSV", "old\r\n");
    // Each row takes at least 37 characters, so fifty of them run far past the 64 bytes allowed
    // below.
    Exporter::table.rows.assign(50, {"a row long enough to pass the limit", "x"});
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Just the soft limit is lowered; with the hard limit untouched the process may raise it again
    // afterwards.
    small.rlim_cur = 64;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the exporter can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s().queueClick("NamInput", "Acept");
    s().queueKeys("y");
    s().queueKey(tk::KeyEnter);
    s().click("Export");
    // Put back before any check, since a failing check writes output that may itself go to a file.
    // The limit goes first, so that the default signal action never meets the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(Exporter::written);
    EXPECT_EQ(s().lastMessage().title, "Export Error");
    EXPECT_EQ(fileBytes(dir_ / "TEST.CSV"), "old\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"TEST.CSV"}));  // no temporary file left
}

}  // namespace
