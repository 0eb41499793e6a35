// The file chooser: its start, the name check, the returned directory and name, Cancel, typed
// directories and patterns, and picks from its lists.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "toolkit/app.h"
#include "toolkit/session.h"
#include "windows/vmydir.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
constexpr FileKind F = FileKind::Fund;
constexpr FileKind N = FileKind::NetWorth;

// A form that uses the chooser exactly as the file screens do, modal.
class Caller : public tk::Form {
  public:
    explicit Caller(std::string& result) : tk::Form("Caller", "Caller", 0, 0, 25, 80) {
        addButton("LoadBtn", 0, 0, 1, 10, "&Load").onClick = [&result] {
            const auto chosen = chooseFile({.title = "Load a File", .inMemory = "DTASAMPL.TVS"});
            result = chosen ? chosen->path() : "cancelled";
        };
    }
};

class FileChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/thrivane-fileopen-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The temporary directory may be reached through a symbolic link. The resolved path is
        // what the current directory reports, and the tests compare paths as plain strings.
        root_ = fs::canonical(pattern);
        previous_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directory(root_ / "sub");
    }
    void TearDown() override {
        // Steps out before deleting, so that the next test does not start in a directory that is
        // gone.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // The parent directory must exist already, since a stream creates the file but no directories.
    void touch(const fs::path& relative) { std::ofstream(root_ / relative) << "x"; }
    // Builds the form in which the chooser returns a directory, with "/" at the end: "sub" gives
    // the root, "/sub" and "/".
    std::string dirOf(const std::string& relative = "") const {
        return (relative.empty() ? root_ : root_ / relative).string() + "/";
    }

    // The caller's request, shown modeless so that the test acts on the open dialog; the
    // answer lands in answer_.
    void open(tk::Session& s, FileRequest request) {
        answer_.reset();
        s.app().show(std::make_unique<FileOpen>(std::move(request), answer_));
    }
    void open(tk::Session& s, FileKind kind, const char* title = "Load a File") {
        open(s, {.title = title, .kind = kind, .inMemory = "OLD.TVS"});
    }
    std::string chosenName() const { return answer_ ? answer_->name : ""; }
    std::string chosenFolder() const { return answer_ ? answer_->folder : ""; }

    // Replaces the name box's text by typing, as a person does.
    static void typeName(tk::Session& s, const std::string& name) {
        s.click("TxtOpenFile");
        // The click selects the whole text. End drops the selection and puts the caret behind the
        // last character, so that one Backspace for each character, five for "*.TVS", empties the
        // box.
        s.key(tk::KeyEnd);
        // Read once before the loop, because the text gets shorter with each key.
        const auto length = s.control("TxtOpenFile").text().size();
        for (std::size_t i = 0; i < length; ++i) s.key(tk::KeyBackspace);
        s.type(name);
    }

    // The directory list's entry for a path.
    static int entryOf(const tk::Control& dirs, const fs::path& path) {
        // The paths run parallel to the list's items, so the position found is the index pickItem
        // takes. The match is exact, and -1 means that the path is not listed.
        const auto at = std::find(dirs.itemPaths.begin(), dirs.itemPaths.end(), path.string());
        return at == dirs.itemPaths.end() ? -1 : static_cast<int>(at - dirs.itemPaths.begin());
    }

    // OK and Cancel both unload the form, so being loaded is the same as being open here.
    static bool isOpen(tk::Session& s) { return s.app().isLoaded("FileOpen"); }

    fs::path root_, previous_;
    std::optional<FileChoice> answer_;
};

TEST_F(FileChooser, StartsInTheCurrentDirectoryWithThePatternOfTheFileKind) {
    touch("a.tvs");
    touch("b.TVN");
    touch("c.txt");
    struct Case {
        FileKind kind;
        const char* pattern;
        Names files;
    };
    for (const Case& c : {Case{F, "*.TVS", {"a.tvs"}}, Case{N, "*.TVN", {"b.TVN"}}}) {
        tk::Session s(registerAllForms, "Menu");
        open(s, c.kind, "Save a File");
        EXPECT_EQ(s.app().form("FileOpen").caption, "Save a File");
        EXPECT_EQ(s.control("CurFilNam").caption, "OLD.TVS") << "set after Load, kept";
        EXPECT_EQ(s.control("TxtOpenFile").text(), c.pattern);
        EXPECT_EQ(s.control("filOpenList").pattern, c.pattern);
        EXPECT_EQ(s.control("filOpenList").items, c.files);
        EXPECT_EQ(s.control("dirOpenList").path, root_.string());
        EXPECT_EQ(s.control("lblOpenPath").caption, root_.string());
        EXPECT_EQ(chosenName(), "");
        EXPECT_EQ(chosenFolder(), "");
    }
}

// A Save offers the file in memory in the name box, selected, so Enter takes it again; with
// none in memory, and for a Load, the box starts with the pattern. The list keeps its pattern.
TEST_F(FileChooser, ASaveOffersTheFileInMemory) {
    touch("KEPT.TVS");
    struct Case {
        const char* inMemory;
        bool saving;
        const char* shown;
    };
    for (const Case& c : {Case{"KEPT.TVS", true, "KEPT.TVS"}, Case{"", true, "*.TVS"},
                          Case{"KEPT.TVS", false, "*.TVS"}}) {
        SCOPED_TRACE(std::string(c.inMemory) + (c.saving ? " save" : " load"));
        tk::Session s(registerAllForms, "Menu");
        open(s, {.title = "Save a File", .inMemory = c.inMemory, .saving = c.saving});
        const tk::Control& box = s.control("TxtOpenFile");
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_TRUE(box.hasFocus());
        EXPECT_EQ(box.selLength(), static_cast<int>(box.text().size())) << "selected";
        EXPECT_EQ(s.control("filOpenList").pattern, "*.TVS");
        s.enter();
        if (*c.shown == '*') {
            EXPECT_TRUE(isOpen(s)) << "a pattern is not a file";
            continue;
        }
        EXPECT_FALSE(isOpen(s));
        EXPECT_EQ(chosenFolder() + chosenName(), dirOf() + "KEPT.TVS");
    }
}

// Only a request that allows it takes a .CSV name, and says so in the choice.
TEST_F(FileChooser, ACsvNameIsTakenOnlyWhereTheRequestAllowsIt) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        tk::Session s(registerAllForms, "Menu");
        open(s, {.title = "Load a File", .csvAllowed = allowed});
        typeName(s, "trades.csv");
        if (!allowed) s.queueKey(tk::KeyEnter);
        s.click("Calc");
        EXPECT_EQ(isOpen(s), !allowed);
        if (!allowed) {
            EXPECT_EQ(s.lastMessage().text, "Check Name");
            continue;
        }
        ASSERT_TRUE(answer_.has_value());
        EXPECT_EQ(answer_->name, "TRADES.CSV");
        EXPECT_TRUE(answer_->csv);
    }
    tk::Session s(registerAllForms, "Menu");
    open(s, {.title = "Load a File", .csvAllowed = true});
    typeName(s, "fund.tvs");
    s.click("Calc");
    ASSERT_TRUE(answer_.has_value());
    EXPECT_FALSE(answer_->csv) << "a fund file is no import";
}

TEST_F(FileChooser, OkReturnsTheNameInUpperCaseOrAsTheExistingFileIsSpelled) {
    struct Case {
        FileKind kind;
        const char* existing;  // "" for none
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {F, "", "myfile.tvs", "MYFILE.TVS"},     {F, "MyFile.TVS", "myfile.tvs", "MyFile.TVS"},
        {F, "other.tvs", "New.Tvs", "NEW.TVS"},  {N, "", "net.tvn", "NET.TVN"},
        {N, "home.TVN", "HOME.TVN", "home.TVN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (*c.existing) touch(c.existing);
        tk::Session s(registerAllForms, "Menu");
        open(s, c.kind);
        typeName(s, c.typed);
        s.click("Calc");
        EXPECT_FALSE(isOpen(s));
        EXPECT_EQ(chosenName(), c.chosen);
        EXPECT_EQ(chosenFolder(), dirOf());
        EXPECT_TRUE(s.messages().empty());
        if (*c.existing) fs::remove(root_ / c.existing);
    }
}

// The name box comes up with its pattern selected, and selects its text whenever the focus
// comes back: a typed name replaces what is shown there, whereas the caret keys first mean
// editing it. Enter confirms the name as OK does.
TEST_F(FileChooser, TheFirstCharacterTypedReplacesTheShownPattern) {
    struct Case {
        const char* what;
        std::function<void(tk::Session&)> before;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"at once", [](tk::Session&) {}, "dta.tvs", "dta.tvs"},
        {"after a click into it", [](tk::Session& t) { t.click("TxtOpenFile"); }, "dta.tvs",
         "dta.tvs"},
        {"back by Shift+Tab",
         [](tk::Session& t) {
             t.control("Calc").setFocus();
             t.key(tk::KeyTab, false, true);
         },
         "dta.tvs", "dta.tvs"},
        {"after End and Backspace",
         [](tk::Session& t) {
             t.key(tk::KeyEnd);
             t.key(tk::KeyBackspace);
         },
         "N", "*.TVN"},
    };
    for (const Case& c : cases) {
        tk::Session s(registerAllForms, "Menu");
        open(s, FileKind::Fund);
        c.before(s);
        s.type(c.typed);
        EXPECT_EQ(s.control("TxtOpenFile").text(), c.shown) << c.what;
    }
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    s.type("dta.tvs");
    s.enter();
    EXPECT_FALSE(isOpen(s));
    EXPECT_EQ(chosenName(), "DTA.TVS");
}

// Enter on the highlighted file takes it as OK does; with none highlighted it does nothing.
TEST_F(FileChooser, EnterOnAHighlightedFileTakesIt) {
    touch("Alpha.tvs");
    touch("beta.TVS");
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    s.control("filOpenList").setFocus();
    s.enter();
    EXPECT_TRUE(isOpen(s)) << "no file is highlighted yet";
    s.key(tk::KeyDown);
    s.key(tk::KeyDown);
    s.enter();
    EXPECT_FALSE(isOpen(s));
    EXPECT_EQ(chosenName(), "beta.TVS");
    EXPECT_EQ(chosenFolder(), dirOf());
}

TEST_F(FileChooser, AWrongExtensionIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        FileKind kind;
        const char* typed;
    };
    for (const Case& c : {Case{F, "MYFILE"}, Case{F, "MY.FILE.TVS"}, Case{F, "MYFILE.TVN"},
                          Case{F, ""}, Case{N, "net.tvs"}, Case{F, "sub/x.tvn"}}) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerAllForms, "Menu");
        open(s, c.kind);
        typeName(s, c.typed);
        s.queueKey(tk::KeyEnter);
        s.click("Calc");
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_EQ(s.lastMessage().text, "Check Name");
        EXPECT_EQ(s.lastMessage().title, "Load a File");
        EXPECT_EQ(s.lastMessage().kind, tk::MbOk);
        EXPECT_TRUE(isOpen(s));
        std::string shown = c.typed;
        for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(s.control("TxtOpenFile").text(), shown) << "OK turns the name to upper case";
        EXPECT_EQ(s.control("dirOpenList").path, root_.string()) << "nothing moved";
        EXPECT_EQ(chosenName(), "");
    }
}

TEST_F(FileChooser, TheHighlightedDirectoryIsTheChosenOne) {
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    tk::Control& dirs = s.control("dirOpenList");
    const int sub = entryOf(dirs, root_ / "sub");
    ASSERT_GE(sub, 0);
    s.pickItem("dirOpenList", sub);
    EXPECT_EQ(dirs.path, root_.string()) << "highlighted, not opened yet";
    typeName(s, "x.tvs");
    s.click("Calc");
    EXPECT_EQ(chosenFolder(), dirOf("sub"));
    EXPECT_EQ(chosenName(), "X.TVS");

    tk::Session root(registerAllForms, "Menu");
    open(root, F);
    root.pickItem("dirOpenList", entryOf(root.control("dirOpenList"), "/"));
    typeName(root, "x.tvs");
    root.click("Calc");
    EXPECT_EQ(chosenFolder(), "/") << "the root already ends in /";
}

TEST_F(FileChooser, OpeningADirectoryMovesTheFileListAndResetsTheName) {
    touch("sub/inner.tvs");
    touch("top.tvs");
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    EXPECT_EQ(s.control("filOpenList").items, Names{"top.tvs"});
    tk::Control& dirs = s.control("dirOpenList");
    typeName(s, "typed.tvs");
    const int sub = entryOf(dirs, root_ / "sub");
    ASSERT_GE(sub, 0);
    s.pickItem("dirOpenList", sub);
    s.enter();
    EXPECT_EQ(dirs.path, (root_ / "sub").string());
    EXPECT_EQ(s.control("filOpenList").path, (root_ / "sub").string());
    EXPECT_EQ(s.control("filOpenList").items, Names{"inner.tvs"});
    EXPECT_EQ(s.control("lblOpenPath").caption, (root_ / "sub").string());
    EXPECT_EQ(s.control("TxtOpenFile").text(), "*.TVS");

    s.pickItem("drvOpenList", 0);  // "/", always the first drive
    EXPECT_EQ(dirs.path, "/");
    EXPECT_EQ(s.control("filOpenList").path, "/");
    EXPECT_EQ(s.control("lblOpenPath").caption, "/");
}

TEST_F(FileChooser, CancelReturnsNoChoice) {
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::NetWorth);
    typeName(s, "net.tvn");
    s.click("Xbutton");
    EXPECT_FALSE(isOpen(s));
    EXPECT_FALSE(answer_.has_value());
    EXPECT_EQ(chosenName(), "");
    EXPECT_EQ(chosenFolder(), "");
}

TEST_F(FileChooser, ADirectoryTypedInFrontMovesTheListsAndTheBareNameIsReturned) {
    touch("sub/Kept.TVS");
    struct Case {
        std::string typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"sub/name.tvs", "NAME.TVS"},
        {"sub/kept.tvs", "Kept.TVS"},
        {root_.string() + "/sub/abs.tvs", "ABS.TVS"},
        {"sub/../sub/./dots.tvs", "DOTS.TVS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerAllForms, "Menu");
        open(s, FileKind::Fund);
        typeName(s, c.typed);
        s.click("Calc");
        EXPECT_FALSE(isOpen(s));
        EXPECT_EQ(chosenFolder(), dirOf("sub"));
        EXPECT_EQ(chosenName(), c.chosen);
        EXPECT_TRUE(fs::exists(chosenFolder() + "Kept.TVS")) << "the two name a real place";
    }
}

// Typed directories match as file names do, without regard to case; a directory spelled
// exactly as typed comes first.
TEST_F(FileChooser, ATypedDirectoryMatchesWithoutRegardToCase) {
    fs::create_directories(root_ / "sub" / "Deeper");
    fs::create_directory(root_ / "CASE");
    fs::create_directory(root_ / "case");
    touch("sub/INNER.TVS");
    struct Case {
        std::string typed;
        const char* dir;
        const char* chosen;
    };
    const Case cases[] = {
        {"SUB/inner.tvs", "sub", "INNER.TVS"},
        {"Sub/Inner.Tvs", "sub", "INNER.TVS"},
        {root_.string() + "/SUB/inner.tvs", "sub", "INNER.TVS"},
        {"SUB/deeper/../DEEPER/new.tvs", "sub/Deeper", "NEW.TVS"},
        {"case/a.tvs", "case", "A.TVS"},
        {"CASE/a.tvs", "CASE", "A.TVS"},
        {"Case/a.tvs", "CASE", "A.TVS"},  // no exact match: the first in order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerAllForms, "Menu");
        open(s, FileKind::Fund);
        typeName(s, c.typed);
        s.click("Calc");
        EXPECT_FALSE(isOpen(s));
        EXPECT_TRUE(s.messages().empty());
        EXPECT_EQ(chosenFolder(), dirOf(c.dir));
        EXPECT_EQ(chosenName(), c.chosen);
    }
}

TEST_F(FileChooser, ADirectoryThatDoesNotExistKeepsTheDialogOpen) {
    touch("here.tvs");
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    typeName(s, "nosuch/x.tvs");
    s.queueKey(tk::KeyEnter);
    s.click("Calc");
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.lastMessage().text, "Path not found");
    EXPECT_EQ(s.lastMessage().title, "Load a File");
    EXPECT_TRUE(isOpen(s));
    EXPECT_TRUE(s.control("TxtOpenFile").hasFocus());
    EXPECT_EQ(s.control("filOpenList").path, root_.string());
    EXPECT_EQ(s.control("filOpenList").items, Names{"here.tvs"});
    EXPECT_EQ(s.control("dirOpenList").path, root_.string());
    EXPECT_EQ(chosenName(), "");
}

TEST_F(FileChooser, APatternIsShownInTheListAndTheDialogWaits) {
    touch("a.tvs");
    touch("b1.tvs");
    touch("b2.TVS");
    touch("sub/s.tvs");
    struct Case {
        const char* typed;
        std::string path;
        const char* pattern;
        Names files;
    };
    const Case cases[] = {
        {"b*.tvs", root_.string(), "B*.TVS", {"b1.tvs", "b2.TVS"}},
        {"?.tvs", root_.string(), "?.TVS", {"a.tvs"}},
        {"sub/*.tvs", (root_ / "sub").string(), "*.TVS", {"s.tvs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tk::Session s(registerAllForms, "Menu");
        open(s, FileKind::Fund);
        typeName(s, c.typed);
        s.click("Calc");
        EXPECT_TRUE(isOpen(s));
        EXPECT_EQ(s.control("filOpenList").path, c.path);
        EXPECT_EQ(s.control("filOpenList").pattern, c.pattern);
        EXPECT_EQ(s.control("filOpenList").items, c.files);
        EXPECT_EQ(s.control("TxtOpenFile").text(), c.pattern);
        EXPECT_TRUE(s.control("TxtOpenFile").hasFocus());
        EXPECT_EQ(chosenName(), "");
        // Picking from the narrowed list then chooses the file.
        s.pickItem("filOpenList", 0);
        s.click("Calc");
        EXPECT_FALSE(isOpen(s));
        EXPECT_EQ(chosenFolder() + chosenName(), c.path + "/" + c.files[0]);
    }
}

TEST_F(FileChooser, PickingAFileFillsTheNameAndReturnsItsOwnSpelling) {
    touch("Alpha.tvs");
    touch("beta.TVS");
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund);
    tk::Control& files = s.control("filOpenList");
    ASSERT_EQ(files.items, (Names{"Alpha.tvs", "beta.TVS"}));
    s.pickItem("filOpenList", 1);
    EXPECT_EQ(s.control("TxtOpenFile").text(), "beta.TVS");
    s.dblClick("filOpenList");
    EXPECT_EQ(s.control("TxtOpenFile").text(), "Alpha.tvs");
    EXPECT_TRUE(s.control("TxtOpenFile").hasFocus()) << "a double click goes to the name";
    s.click("Calc");
    EXPECT_EQ(chosenName(), "Alpha.tvs");
    EXPECT_EQ(chosenFolder(), dirOf());
}

TEST_F(FileChooser, ACallerShowsItModalAndReadsTheResult) {
    touch("Mine.tvs");
    std::string result;
    tk::Session s(
        [&result](tk::App& app) {
            registerAllForms(app);
            app.registerForm("Caller", [&] { return std::make_unique<Caller>(result); });
        },
        "Caller");
    s.queueClick("FileOpen", "TxtOpenFile");
    s.queueKey(tk::KeyEnd);
    for (int i = 0; i < 5; ++i) s.queueKey(tk::KeyBackspace);
    s.queueKeys("mine.tvs\r");  // Enter in the name box confirms it
    s.click("LoadBtn");
    EXPECT_FALSE(s.app().isLoaded("FileOpen"));
    EXPECT_EQ(result, dirOf() + "Mine.tvs");

    s.queueClick("FileOpen", "Xbutton");
    s.click("LoadBtn");
    EXPECT_EQ(result, "cancelled");
}

// After "Check Name" the name box has its text selected, so the name typed again replaces it.
TEST_F(FileChooser, ANameTypedAgainAfterCheckNameReplacesTheRefusedOne) {
    tk::Session s(registerAllForms, "Menu");
    open(s, FileKind::Fund, "Save a File");
    typeName(s, "myfunds");
    s.queueKey(tk::KeyEnter);
    s.enter();
    EXPECT_EQ(s.lastMessage().text, "Check Name");
    EXPECT_TRUE(s.control("TxtOpenFile").hasFocus());
    s.type("myfunds.tvs");
    EXPECT_EQ(s.control("TxtOpenFile").text(), "myfunds.tvs");
    s.enter();
    EXPECT_EQ(chosenName(), "MYFUNDS.TVS");
}
}  // namespace
