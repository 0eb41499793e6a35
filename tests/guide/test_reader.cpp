// The guide reader run from the main menu: loading, the contents, jumps, word search, exit,
// the missing-file message, where the guides are looked for, and the printout.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/forms.h"
#include "guide/vrdmotxt.h"
#include "shell/settings.h"
#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string shippedGuide(const char* file) {
    return readBytes(fs::path(THRIVANE_SOURCE_DATA_DIR) / file);
}

// Each test runs in a fresh empty current directory, with THRIVANE_DATA_DIR naming the one
// data folder (the source tree's, unless a test points it elsewhere).
class GuideReader : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "thrivane_guide_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        home_ = fs::current_path();
        fs::current_path(dir_);
        useDataFolder(THRIVANE_SOURCE_DATA_DIR);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
        unsetenv("THRIVANE_DATA_DIR");
    }
    static void useDataFolder(const fs::path& folder) {
        setenv("THRIVANE_DATA_DIR", folder.c_str(), 1);
    }
    void write(const fs::path& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // Opens a guide from the menu: "Gildbtn" (investment guide) or "HowTo" (program guide).
    void open(const char* button) {
        s.click(button);
        ASSERT_EQ(s.app().topForm()->name(), "GildReader");
    }
    tk::Control& box() { return s.control("TextBox"); }
    // A double click on item k of the contents list (the list starts at screen row 3).
    void dblClickEntry(int k) {
        tk::InputEvent ev;
        ev.type = tk::EventType::MouseDouble;
        ev.row = 3 + k;
        ev.col = 5;
        s.terminal().script.push_front(ev);
        s.run();
    }
    // The line of the text at the top of the box.
    std::string topLineText() {
        return crlfLines(box().text()).at(static_cast<std::size_t>(box().topLine()));
    }
    std::size_t messageCount() const { return s.messages().size(); }

    fs::path dir_, home_;
    tk::Session s{registerAllForms, "Menu"};
};

TEST_F(GuideReader, LoadsTheProgramGuideAndOffersItsContents) {
    open("HowTo");
    const tk::Form& reader = s.app().form("GildReader");
    EXPECT_EQ(reader.caption, "How to use the Program");
    EXPECT_EQ(s.control("Text1").text(), "            Table Of Contents");
    const tk::Control& list = s.control("SelTxt");
    const std::vector<std::string> entries = {
        "           General Information", "           File List",
        "           Financial Programs",  "           Investment Manager",
        "           Edit Records",        "           Net Worth"};
    EXPECT_EQ(list.items, entries);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_TRUE(list.hasFocus());
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(s.control("Exitbutton").caption, "E&xit to Menu");
    // The box holds the file exactly, line for line with CR LF.
    EXPECT_EQ(box().text(), shippedGuide("THVHOWTO.GDE"));
    EXPECT_EQ(s.app().pointer(), 0);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_NE(s.screenText().find("Table Of Contents"), std::string::npos);
}

// A guide from another editor (lines ended by CR alone, the last one open, then byte 26) is
// shown as the system writes it: line for line with CR LF. The other line ends are the shared
// line reader's cases (SplitLines.LineEnds).
TEST_F(GuideReader, AGuideFromAnotherEditorShowsWithCrLfLines) {
    write("THVHOWTO.GDE", "GENERAL\rFILE\rTHRIVANE\x1a");
    open("HowTo");
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(box().text(), "GENERAL\r\nFILE\r\nTHRIVANE\r\n");
}

// The program guide names the suite on its second line; the jump is case-sensitive and so
// lands on the capitals of the heading.
TEST_F(GuideReader, FinancialProgramsJumpsToTheFirstThrivaneInCapitals) {
    open("HowTo");
    s.pickItem("SelTxt", 2);
    s.enter();
    const std::string text = shippedGuide("THVHOWTO.GDE");
    const std::size_t at = text.find("THRIVANE");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(box().selStart(), static_cast<int>(at));
    EXPECT_TRUE(box().visible);
    EXPECT_TRUE(box().hasFocus());
    EXPECT_FALSE(s.control("SelTxt").visible);
    EXPECT_FALSE(s.control("Text1").visible);
    EXPECT_EQ(trimmed(topLineText()), "THRIVANE FINANCIAL PROGRAMS");
    // Screen row 1 is the box's first row (its last column is the scroll bar).
    EXPECT_EQ(trimmed(s.row(1).substr(1, 77)), "THRIVANE FINANCIAL PROGRAMS");
    EXPECT_EQ(s.control("Exitbutton").caption, "&Contents");
    EXPECT_TRUE(s.messages().empty());
}

struct JumpCase {
    const char* button;
    int entry;
    const char* heading;
};

// Every entry of both guides, by double click, each followed by Contents.
TEST_F(GuideReader, EachEntryPutsItsHeadingAtTheTopAndContentsGoesBack) {
    const JumpCase cases[] = {
        {"Gildbtn", 0, "THRIVANE"},
        {"Gildbtn", 1, "GETTING STARTED"},
        {"Gildbtn", 2, "TRACK RECORD"},
        {"Gildbtn", 3, "HAZARDS"},
        {"Gildbtn", 4, "WHAT THE FUTURE HOLDS"},
        {"Gildbtn", 5, "CONCLUSION"},
        {"HowTo", 0, "GENERAL INFORMATION"},
        {"HowTo", 1, "FILE LIST"},
        {"HowTo", 2, "THRIVANE FINANCIAL PROGRAMS"},
        {"HowTo", 3, "FUND RECORDS: THE INVESTMENT MANAGER"},
        {"HowTo", 4, "ADD, DELETE AND CORRECT RECORDS (EDIT RECORDS)"},
        {"HowTo", 5, "NET WORTH"},
    };
    std::string shown;
    for (const JumpCase& c : cases) {
        if (shown != c.button) {
            if (!shown.empty()) s.click("Exitbutton");  // leaves the contents for the menu
            open(c.button);
            shown = c.button;
        }
        dblClickEntry(c.entry);
        EXPECT_EQ(trimmed(topLineText()), c.heading) << c.button << " entry " << c.entry;
        EXPECT_TRUE(box().visible);
        s.click("Exitbutton");
        EXPECT_FALSE(box().visible);
        EXPECT_TRUE(s.control("SelTxt").visible);
        EXPECT_TRUE(s.control("Text1").visible);
        EXPECT_TRUE(s.control("SelTxt").hasFocus());
        EXPECT_EQ(s.control("Exitbutton").caption, "E&xit to Menu");
    }
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(GuideReader, ExitFromTheContentsClosesTheReader) {
    open("Gildbtn");
    EXPECT_EQ(s.app().form("GildReader").caption, "How to Gildmore");
    s.alt('x');
    EXPECT_FALSE(s.app().isLoaded("GildReader"));
    EXPECT_EQ(s.app().topForm()->name(), "Menu");
    // Opening again starts from the load: the contents view.
    open("Gildbtn");
    EXPECT_EQ(s.control("SelTxt").listCount(), 6);
    EXPECT_FALSE(box().visible);
}

// A small guide of our own in the current directory, which is looked in first.
const char kSmallGuide[] =
    "GENERAL INFORMATION\r\n"
    "A Fund grows.\r\n"
    "FILE LIST\r\n"
    "\r\n"
    "THE FUND RECORDS\r\n"
    "end of list\r\n"
    " End.\r\n";

struct SearchCase {
    const char* answers;  // to each "Go to next word ?" (and OK to " Word not found.")
    int questions;        // how many times "Go to next word ?" is asked
    bool notFound;        // the search ends with " Word not found."
    const char* stopsAt;  // the text at the caret afterwards
    int topLine;
};

TEST_F(GuideReader, WordSearchFindsTheWordInAnyCapitals) {
    write("THVHOWTO.GDE", kSmallGuide);
    const SearchCase cases[] = {
        {"n", 1, false, "Fund", 1},
        {"yn", 2, false, "FUND", 4},
        {"yy\r", 2, true, "FUND", 4},  // no third place: the caret stays at the last one
    };
    for (const SearchCase& c : cases) {
        open("HowTo");
        ASSERT_EQ(box().text(), kSmallGuide);
        const std::size_t before = messageCount();
        s.queueKeys("fund\r\r");
        s.queueKeys(c.answers);
        s.click("Zippy");
        std::vector<std::string> seen;
        for (std::size_t i = before; i < messageCount(); ++i)
            seen.push_back(s.messages()[i].title + ":" + s.messages()[i].text);
        std::vector<std::string> wanted(c.questions, "Word Found:Go to next word ?");
        if (c.notFound) wanted.push_back("Help: Word not found.");
        EXPECT_EQ(seen, wanted) << c.answers;
        EXPECT_EQ(box().text().substr(static_cast<std::size_t>(box().selStart()), 4), c.stopsAt)
            << c.answers;
        EXPECT_EQ(box().topLine(), c.topLine) << c.answers;
        EXPECT_EQ(s.control("Exitbutton").caption, "&Contents");
        EXPECT_TRUE(box().hasFocus());
        s.click("Exitbutton");
        s.click("Exitbutton");
    }
}

// Yes searches on from four characters after the start of the match: in "BANANA SPLIT" the
// "AN" two characters on is passed over, so the question comes once.
TEST_F(GuideReader, YesSearchesOnFromFourCharactersAfterTheMatch) {
    write("THVHOWTO.GDE", "banana split\r\n End.\r\n");
    open("HowTo");
    s.queueKeys("an\r\r");
    s.queueKeys("y\r");
    s.click("Zippy");
    ASSERT_EQ(messageCount(), 2u);
    EXPECT_EQ(s.messages()[0].text, "Go to next word ?");
    EXPECT_EQ(s.messages()[1].text, " Word not found.");
}

TEST_F(GuideReader, AWordThatIsNotThereIsReported) {
    write("THVHOWTO.GDE", kSmallGuide);
    open("HowTo");
    s.queueKeys("pension\r\r\r");
    s.click("Zippy");
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_EQ(s.lastMessage().text, " Word not found.");
    EXPECT_EQ(s.lastMessage().kind, 0);
    EXPECT_EQ(s.lastMessage().title, "Help");
    EXPECT_TRUE(box().visible);
}

// Cancel, an empty OK and a typed "1" all leave the text view as it was.
TEST_F(GuideReader, CancellingTheWordSearchChangesNothing) {
    open("HowTo");
    s.pickItem("SelTxt", 3);
    s.enter();
    const int caret = box().selStart();
    const int top = box().topLine();
    const std::size_t before = messageCount();
    const char* replies[] = {"", "1\r\r", "\r\r"};
    for (const char* reply : replies) {
        s.queueKeys(reply);
        if (std::string(reply).empty()) s.queueClick("NamInput", "NAcept");
        s.click("Zippy");
        EXPECT_FALSE(s.app().isLoaded("NamInput"));
        EXPECT_EQ(box().selStart(), caret) << '"' << reply << '"';
        EXPECT_EQ(box().topLine(), top);
        EXPECT_TRUE(box().visible);
        EXPECT_EQ(s.control("Exitbutton").caption, "&Contents");
    }
    EXPECT_EQ(messageCount(), before);
}

TEST_F(GuideReader, TheBoxesRefuseTypingButScroll) {
    open("HowTo");
    s.pickItem("SelTxt", 0);
    s.enter();
    const std::string text = box().text();
    const int top = box().topLine();
    const int beeps = s.beeps();
    s.type("ab");
    EXPECT_EQ(s.beeps(), beeps + 2);
    EXPECT_EQ(box().text(), text);
    s.key(tk::KeyPgDn);
    EXPECT_EQ(box().topLine(), top + box().height);
}

struct MissingCase {
    const char* what;
    const char* button;
    const char* file;
};

// No guide, or one that cannot be read whole: the message, then " No File." and no contents.
TEST_F(GuideReader, AMissingOrUnreadableGuideShowsNoFile) {
    const fs::path empty = dir_ / "empty";
    fs::create_directory(empty);
    useDataFolder(empty);
    const MissingCase cases[] = {
        {"missing", "Gildbtn", "GILDMORD.GDE"},
        {"a directory", "HowTo", "THVHOWTO.GDE"},
        {"too large", "HowTo", "THVHOWTO.GDE"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / c.file);
        if (std::string(c.what) == "a directory") fs::create_directory(dir_ / c.file);
        if (std::string(c.what) == "too large") write(c.file, std::string(5 * 1024 * 1024, 'x'));
        s.queueKeys("\r");
        open(c.button);
        const tk::MessageRecord& m = s.lastMessage();
        EXPECT_EQ(m.text, std::string(" File ") + c.file + " is not in Directory ");
        EXPECT_EQ(m.kind, 64);
        EXPECT_EQ(m.title, "File Loading Error");
        EXPECT_EQ(s.control("Text1").text(), " No File.");
        EXPECT_EQ(s.control("SelTxt").listCount(), 0);
        EXPECT_EQ(box().text(), "");
        EXPECT_FALSE(box().visible);
        EXPECT_EQ(s.app().pointer(), 0);
        s.click("Exitbutton");
        EXPECT_FALSE(s.app().isLoaded("GildReader"));
    }
}

// The loading notice is on the screen while the file is read: a failure's message box,
// left unanswered, shows the screen as it stood then.
TEST_F(GuideReader, TheLoadingNoticeShowsWhileTheFileIsRead) {
    useDataFolder(dir_ / "nowhere");
    try {
        s.click("HowTo");
        ADD_FAILURE() << "no message about the missing guide";
    } catch (const tk::ScriptExhausted& shown) {
        const std::string screen = shown.what();
        EXPECT_NE(screen.find("          Please wait, loading large file."), std::string::npos)
            << screen;
        EXPECT_NE(screen.find("How to use the Program"), std::string::npos);
    }
}

TEST_F(GuideReader, GuidesAreLookedForInTheCurrentDirectoryThenInTheDataFolders) {
    const fs::path data = dir_ / "data";
    fs::create_directory(data);
    useDataFolder(data);
    EXPECT_EQ(GuideFolders(), std::vector<std::string>{data.string()});
    EXPECT_EQ(GuideFilePath("GILDMORD.GDE"), std::nullopt);  // nowhere
    std::ofstream(data / "GILDMORD.GDE") << "there\r\n";
    EXPECT_EQ(GuideFilePath("GILDMORD.GDE"), (data / "GILDMORD.GDE").string());
    write("GILDMORD.GDE", "here\r\n");
    EXPECT_EQ(GuideFilePath("GILDMORD.GDE"), "GILDMORD.GDE");

    // Unset, the installed folder comes first and the source tree's data folder last.
    unsetenv("THRIVANE_DATA_DIR");
    const std::vector<std::string> folders = GuideFolders();
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ(folders.front(), THRIVANE_INSTALL_DATA_DIR);
    EXPECT_EQ(folders.back(), THRIVANE_SOURCE_DATA_DIR);
}

// The pages of a printed document, split at form feeds.
std::vector<std::string> pagesOf(const std::string& doc) {
    std::vector<std::string> pages(1);
    for (char c : doc) {
        if (c == '\f')
            pages.emplace_back();
        else
            pages.back() += c;
    }
    return pages;
}

std::string printedLines(const std::vector<std::string>& lines, std::size_t from,
                         std::size_t count) {
    std::string out;
    for (std::size_t i = from; i < from + count && i < lines.size(); ++i)
        out += "    " + lines[i] + "\r\n";
    return out;
}

// Page one: a blank line and (page length - 1) lines; every later page two blank lines and
// (page length - 2) lines; the document ends with a new page.
TEST_F(GuideReader, PrintsTheGuideAtColumnFiveCountingItsPages) {
    const std::vector<std::string> lines = crlfLines(shippedGuide("THVHOWTO.GDE"));
    for (const int perPage : {59, 20}) {
        settings().PrintLinesPerPage = perPage;
        open("HowTo");
        const std::size_t before = s.printed().size();
        s.queueKeys("y");
        s.click("Ptr");
        ASSERT_EQ(s.printed().size(), before + 1) << perPage;
        const std::vector<std::string> pages = pagesOf(s.printed().back());
        const std::size_t first = static_cast<std::size_t>(perPage - 1);
        const std::size_t later = static_cast<std::size_t>(perPage - 2);
        const std::size_t expectedPages = 1 + (lines.size() - first + later - 1) / later;
        ASSERT_EQ(pages.size(), expectedPages + 1) << perPage;  // the last holds nothing
        EXPECT_EQ(pages[0], "\r\n" + printedLines(lines, 0, first)) << perPage;
        for (std::size_t p = 1; p < expectedPages; ++p)
            EXPECT_EQ(pages[p], "\r\n\r\n" + printedLines(lines, first + (p - 1) * later, later))
                << perPage << " page " << p + 1;
        EXPECT_EQ(pages.back(), "");
        s.click("Exitbutton");
    }
}

TEST_F(GuideReader, PrintingThatCannotGoOnSaysPrinterNotReady) {
    write("THVHOWTO.GDE", kSmallGuide);
    open("HowTo");
    s.queueKeys("n");
    s.click("Ptr");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_TRUE(s.printer().pending.empty());

    s.printer().failing = true;
    s.queueKeys("y\r");
    s.click("Ptr");
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    EXPECT_EQ(s.lastMessage().title, "Help");
    s.printer().failing = false;

    // The guide went away after it was loaded: nothing is printed.
    useDataFolder(dir_ / "nowhere");
    fs::remove(dir_ / "THVHOWTO.GDE");
    s.queueKeys("y\r");
    s.click("Ptr");
    EXPECT_EQ(s.lastMessage().text, "Printer not ready");
    EXPECT_TRUE(s.printed().empty());
    EXPECT_TRUE(s.printer().pending.empty());
}

}  // namespace
