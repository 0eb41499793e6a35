// Guide reader: shows, searches and prints the investment guide and the program guide.
#include "guide/vrdmotxt.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shell/numbers.h"
#include "shell/printjob.h"
#include "shell/vnameinp.h"
#include "toolkit/app.h"
#include "toolkit/files.h"
#include "toolkit/terminal.h"

namespace {

const GuideText kInvestmentGuide = {
    GuideBook::Investment,
    "GILDMORD.GDE",
    "How to Gildmore",
    {{{"           Thrivane", "THRIVANE"},
      {"           Getting Started", "GETTING"},
      {"           Track Record", "TRACK"},
      {"           Hazards", "HAZARDS"},
      {"           What the Future Holds", "WHAT"},
      {"           Conclusion", "CONCLUSION"}}},
};

const GuideText kProgramGuide = {
    GuideBook::Programs,
    "THVHOWTO.GDE",
    "How to use the Program",
    {{{"           General Information", "GENERAL"},
      {"           File List", "FILE"},
      {"           Financial Programs", "THRIVANE"},
      {"           Investment Manager", "FUND"},
      {"           Edit Records", "ADD,"},
      {"           Net Worth", "NET WORTH"}}},
};

// The whole guide is one text in one box; a file beyond this is refused like an unreadable one.
constexpr std::size_t kMaxGuideBytes = 4 * 1024 * 1024;

constexpr int kHourglass = 11;
constexpr std::string_view kEndMark = " End.";
constexpr int kNextSearchStep = 4;
constexpr std::string_view kContentsCaption = "&Contents";
constexpr std::string_view kExitCaption = "E&xit to Menu";

// Position (from 1) of `word` in `text` at or after position `start`, 0 when it is not there.
int InStr(int start, const std::string& text, const std::string& word) {
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    if (from > text.size()) return 0;
    const std::size_t at = text.find(word, from);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isPlainFile(const std::string& path) {
    return tk::fileExists(path) && !tk::isDirectory(path);
}

// The guide's bytes, from where GuideFilePath finds it; a guide found nowhere is missing.
std::string readGuideBytes(std::string_view file) {
    const std::optional<std::string> path = GuideFilePath(file);
    if (!path) throw Failure(FailureKind::FileNotFound);
    return tk::readWholeFile(*path, kMaxGuideBytes);
}

}  // namespace

const GuideText& GuideFor(GuideBook book) {
    return book == GuideBook::Investment ? kInvestmentGuide : kProgramGuide;
}

std::vector<std::string> GuideFolders() {
    const char* chosen = std::getenv("THRIVANE_DATA_DIR");
    if (chosen && *chosen) return {chosen};
    std::vector<std::string> folders{THRIVANE_INSTALL_DATA_DIR};
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path().parent_path() / "share" / "thrivane").string());
    folders.emplace_back(THRIVANE_SOURCE_DATA_DIR);
    return folders;
}

std::optional<std::string> GuideFilePath(std::string_view file) {
    const std::string bare(file);
    if (isPlainFile(bare)) return bare;
    for (const std::string& folder : GuideFolders()) {
        const std::string path = (std::filesystem::path(folder) / bare).string();
        if (isPlainFile(path)) return path;
    }
    return std::nullopt;
}

GildReader::GildReader(GuideBook book)
    : tk::Form("GildReader", "Guide", 0, 0, 25, 80), guide_(&GuideFor(book)) {
    heading_ = &addTextBox("Text1", 0, 0, 3, 78, "", true);
    heading_->tabStop = false;
    heading_->onKeyPress = [this](int& key) { ReadOnly_KeyPress(key); };
    list_ = &addListBox("SelTxt", 2, 0, 20, 78);
    list_->onDblClick = [this] { SelTxt_DblClick(); };
    list_->onKeyPress = [this](int& key) { SelTxt_KeyPress(key); };
    box_ = &addTextBox("TextBox", 0, 0, 22, 78, "", true);
    box_->onKeyPress = [this](int& key) { ReadOnly_KeyPress(key); };
    exit_ = &addButton("Exitbutton", 22, 3, 1, 16, std::string(kExitCaption));
    exit_->onClick = [this] { Exitbutton_Click(); };
    addButton("Zippy", 22, 31, 1, 15, "&Word Search").onClick = [this] { Zippy_Click(); };
    addButton("Ptr", 22, 60, 1, 14, "To &Printer").onClick = [this] { Ptr_Click(); };
    backButton = "Exitbutton";  // Esc goes back to the contents, then to the menu
}

void GildReader::Form_Load() {
    box_->visible = false;
    tk::app().show(*this);
    heading_->setText("          Please wait, loading large file.");
    ReadGuideFile();
    if (box_->text().empty()) {
        heading_->setText(" No File.");
        return;
    }
    for (const GuideSection& section : guide_->sections) list_->addItem(std::string(section.entry));
    heading_->setText("            Table Of Contents");
    list_->setListIndex(0);
    list_->setFocus();
}

// Reads the guide into the text box, each line ended by CR LF; the box stays empty on failure.
void GildReader::ReadGuideFile() {
    tk::App& app = tk::app();
    app.refresh();  // the loading notice is seen while a long file is read
    caption = std::string(guide_->caption);
    app.setPointer(kHourglass);
    try {
        const std::string bytes = readGuideBytes(guide_->file);
        std::string text;
        for (const std::string& line : tk::splitLines(bytes)) text += line + "\r\n";
        box_->setText(std::move(text));
    } catch (const Failure&) {
        app.setPointer(0);
        app.msgBox(" File " + std::string(guide_->file) + " is not in Directory ",
                   tk::MbInformation, "File Loading Error");
        return;
    }
    app.setPointer(0);
}

void GildReader::SelTxt_DblClick() {
    ChooseEntry();
}

// Enter chooses the entry; the list does nothing more with it.
void GildReader::SelTxt_KeyPress(int& key) {
    if (key != tk::KeyEnter) return;
    key = 0;
    ChooseEntry();
}

// The boxes only show text: typing into them is refused (the scrolling keys still work).
void GildReader::ReadOnly_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void GildReader::ChooseEntry() {
    const int index = list_->listIndex();
    if (index < 0) return;
    section_ = index + 1;
    setExitMode(ExitButtonMode::Contents);
    RunSearch();
}

void GildReader::Zippy_Click() {
    const std::optional<std::string> reply = askText(" Word to find.");
    if (!reply || reply->empty()) return;
    SectionWord = *reply;
    WordSearchMode = 1;
    setExitMode(ExitButtonMode::Contents);
    RunSearch();
}

// The caret at the closing " End." scrolls the box to the end of the guide.
void GildReader::scrollToEnd() {
    const int end = InStr(1, box_->text(), std::string(kEndMark));
    if (end != 0) box_->setSelStart(end - 1);
}

// Coming from the end, the line holding `position` (from 1) stands at the top of the box.
void GildReader::showAtTop(int position) {
    scrollToEnd();
    box_->setSelStart(position - 1);
}

void GildReader::RunSearch() {
    list_->visible = false;
    heading_->visible = false;
    if (section_ >= 1 && section_ <= static_cast<int>(guide_->sections.size()))
        SectionWord = std::string(guide_->sections[section_ - 1].word);
    box_->visible = true;
    box_->setFocus();
    if (WordSearchMode != 1) {
        scrollToEnd();
        FoundAt = InStr(1, box_->text(), SectionWord);
    } else {
        WordSearchMode = 0;
        const std::string text = upperCase(box_->text());
        const std::string word = upperCase(SectionWord);
        FoundAt = InStr(1, text, word);
        while (FoundAt != 0) {
            showAtTop(FoundAt);
            if (tk::app().msgBox("Go to next word ?", tk::MbYesNo, "Word Found") != tk::IdYes)
                break;
            // The next search starts four characters after the start of this match.
            FoundAt = InStr(FoundAt + kNextSearchStep, text, word);
        }
    }
    if (FoundAt != 0)
        box_->setSelStart(FoundAt - 1);
    else
        tk::app().msgBox(" Word not found.", tk::MbOk, "Help");
    section_ = 0;
    SectionWord.clear();
}

void GildReader::setExitMode(ExitButtonMode mode) {
    exitMode_ = mode;
    exit_->caption =
        std::string(mode == ExitButtonMode::Contents ? kContentsCaption : kExitCaption);
}

void GildReader::Exitbutton_Click() {
    if (exitMode_ == ExitButtonMode::Contents) {
        box_->visible = false;
        heading_->visible = true;
        list_->visible = true;
        list_->setFocus();
        setExitMode(ExitButtonMode::Menu);
        return;
    }
    box_->setText("");
    unload();
}

// The guide file itself is printed, each line at column 5, its pages counted.
void GildReader::Ptr_Click() {
    RunPrintJob([this](PrintComposer& out) {
        const std::vector<std::string> lines = tk::splitLines(readGuideBytes(guide_->file));
        out.blank();
        PageCounter pages(out, 1, [](PrintComposer& page) { page.blank(2); });
        for (const std::string& line : lines)
            pages.bodyLine([&] {
                out.at(5, line);
                out.endLine();
            });
    });
}
