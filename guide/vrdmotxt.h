// Guide reader: shows, searches and prints the investment guide and the program guide.
//
// The menu creates the reader for one guide and loads it; the reader shows itself from its Load,
// reads the whole guide into one scrolling box and offers its table of contents, a word search and
// a printout.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/forms.h"

// One entry of a guide's table of contents and the word whose first place is its heading.
struct GuideSection {
    std::string_view entry;
    std::string_view word;
};

// The two guides.
enum class GuideBook { Investment, Programs };

struct GuideText {
    GuideBook book;
    std::string_view file;
    std::string_view caption;  // the reader's caption while this guide is shown
    std::array<GuideSection, 6> sections;
};

const GuideText& GuideFor(GuideBook book);

// Folders holding the guides when they are not in the current directory: the folder named
// by THRIVANE_DATA_DIR when that is set (and only it), otherwise the installed data folder,
// share/thrivane beside the running program's folder and the source tree's data folder.
std::vector<std::string> GuideFolders();
// Where to open a guide file: its bare name when the current directory holds it as a regular
// file, else the first of GuideFolders() that does; nothing when none does (a FIFO or device
// of that name is passed over, never opened).
std::optional<std::string> GuideFilePath(std::string_view file);

// What the reader's Exit button does now: back to the menu, or from a text back to the contents.
enum class ExitButtonMode { Menu, Contents };

class GildReader : public tk::Form {
  public:
    explicit GildReader(GuideBook book);
    void Form_Load() override;

  private:
    void ReadGuideFile();
    void ChooseEntry();
    void RunSearch();
    void scrollToEnd();
    void showAtTop(int position);
    void SelTxt_DblClick();
    void SelTxt_KeyPress(int& key);
    void ReadOnly_KeyPress(int& key);
    void Zippy_Click();
    void Exitbutton_Click();
    void Ptr_Click();
    void setExitMode(ExitButtonMode mode);

    tk::Control* heading_ = nullptr;
    tk::Control* list_ = nullptr;
    tk::Control* box_ = nullptr;
    tk::Control* exit_ = nullptr;
    ExitButtonMode exitMode_ = ExitButtonMode::Menu;
    const GuideText* guide_ = nullptr;
    int section_ = 0;         // the contents entry chosen (from 1) for the next search, 0 none
    std::string SectionWord;  // what the next search looks for
    int FoundAt = 0;          // position (from 1) of the last match, 0 for none
    int WordSearchMode = 0;   // 1: the next search is a word search, else a jump
};
