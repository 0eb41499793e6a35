// The message box: an ordinary small form run modal by App::msgBox.
#include <algorithm>
#include <cctype>

#include "toolkit/app.h"
#include "toolkit/detail/internal.h"

namespace tk {

namespace {

// Builds a form from a message and reports the button taken through an int the caller owns.
// makeMessageForm wraps the text and computes the width, then the MessageForm constructor places
// the labels and buttons. A click, a button's letter and Esc all end in choose, which stores the
// answer and unloads the form. The form keeps a reference to the caller's int, so that int must
// outlive it and must already hold the answer for Esc when the form is made.
constexpr int kWrapWidth = 60;
// The form is five rows taller than its text, so this limit leaves one screen row free.
constexpr int kMaxLines = kScreenRows - 6;

struct Choice {
    const char* caption;
    int answer;
};

std::vector<Choice> choicesFor(int kind) {
    // The low three bits select the buttons; the sign is tested separately under the mask 0x70.
    switch (kind & 7) {
        case MbOkCancel:
            return {{"&OK", IdOk}, {"&Cancel", IdCancel}};
        case MbYesNo:
            return {{"&Yes", IdYes}, {"&No", IdNo}};
        default:
            return {{"&OK", IdOk}};
    }
}

// Lines broken at CR LF, then wrapped at blanks to the box's width.
std::vector<std::string> wrapLines(std::string_view text) {
    std::vector<std::string> out;
    for (auto [start, len] : detail::textLines(text)) {
        std::string_view line = text.substr(start, len);
        while (static_cast<int>(line.size()) > kWrapWidth) {
            // The search starts at offset 60, one past the width, so a word ending exactly at
            // column 60 stays whole when a blank follows it.
            auto cut = line.rfind(' ', kWrapWidth);
            if (cut == std::string_view::npos || cut == 0) cut = kWrapWidth;
            out.emplace_back(line.substr(0, cut));
            // The blank at the cut is dropped, so the next line does not start with it; a split
            // word loses nothing.
            line.remove_prefix(std::min(line.size(), cut + (line[cut] == ' ' ? 1 : 0)));
        }
        out.emplace_back(line);
    }
    // Text beyond the limit is dropped without any sign to the reader.
    if (static_cast<int>(out.size()) > kMaxLines) out.resize(kMaxLines);
    return out;
}

// A label shows "&" as an access mark; message text shows it as it is.
std::string literal(std::string_view text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&') out += '&';
        out += ch;
    }
    return out;
}

class MessageForm : public Form {
  public:
    MessageForm(const std::vector<std::string>& lines, int kind, std::string_view title,
                int& answer, int width)
        : Form("MsgBox", std::string(title), (kScreenRows - static_cast<int>(lines.size()) - 5) / 2,
               (kScreenCols - width) / 2, static_cast<int>(lines.size()) + 5, width),
          answer_(answer),
          escape_(answer) {  // the caller's answer for Esc until a button is chosen
        keyHint = "Tab next  Enter  letter  Esc close";
        const bool sign = (kind & 0x70) == MbInformation;
        // The sign takes columns 2 to 4, so text beside it starts at 7.
        const int textCol = sign ? 7 : 2;
        if (sign) addLabel("Sign", 1, 2, 1, 3, "(i)");
        for (std::size_t i = 0; i < lines.size(); ++i)
            addLabel("Line", static_cast<int>(i) + 1, textCol, 1, clientCols() - textCol,
                     literal(lines[i]), static_cast<int>(i));
        const auto choices = choicesFor(kind);
        // Each button adds a gap of 2 after itself, and starting at -2 takes the last gap back: OK
        // (6) and Cancel (10) give -2 + 8 + 12 = 18.
        int total = -2;
        for (const auto& ch : choices) total += buttonWidth(ch) + 2;
        int col = (clientCols() - total) / 2;
        const int row = static_cast<int>(lines.size()) + 2;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const Choice ch = choices[i];
            Control& b =
                addButton("Button", row, col, 1, buttonWidth(ch), ch.caption, static_cast<int>(i));
            // The choice is captured by value because the loop's copy is gone by the time the
            // button is clicked.
            b.onClick = [this, ch] { choose(ch.answer); };
            letters_.push_back({b.accessKey(), ch.answer});
            col += buttonWidth(ch) + 2;
        }
    }

    static int buttonWidth(const Choice& ch) {
        return static_cast<int>(detail::plainCaption(ch.caption).size()) + 4;
    }

    // The letter of a button takes it with or without Alt; Esc cancels.
    bool keyPreview(int key, bool) override {
        if (key == KeyEsc) {
            choose(escape_);
            return true;
        }
        // Codes outside 1 to 255 are not characters, and std::tolower is defined only for unsigned
        // char values and EOF.
        if (key <= 0 || key >= 256) return false;
        const int lower = std::tolower(key);
        for (const auto& [letter, answer] : letters_)
            if (letter == lower) {
                choose(answer);
                return true;
            }
        return false;
    }

  private:
    void choose(int answer) {
        answer_ = answer;
        unload();
    }
    int& answer_;
    int escape_;
    std::vector<std::pair<int, int>> letters_;
};

}  // namespace

// Covers the same button sets as choicesFor, so a new set needs a case in both.
int escapeAnswer(int kind) {
    switch (kind & 7) {
        case MbOkCancel:
            return IdCancel;
        case MbYesNo:
            return IdNo;
        default:
            return IdOk;
    }
}

std::unique_ptr<Form> makeMessageForm(std::string_view text, int kind, std::string_view title,
                                      int& answer) {
    const auto lines = wrapLines(text);
    const bool sign = (kind & 0x70) == MbInformation;
    int textWidth = 1;
    for (const auto& l : lines) textWidth = std::max(textWidth, static_cast<int>(l.size()));
    // This is the same sum as in the constructor, and the two must agree for the buttons to fit
    // and be centred.
    int buttons = -2;
    for (const auto& ch : choicesFor(kind)) buttons += MessageForm::buttonWidth(ch) + 2;
    // The widest of text, buttons and title decides: 60 columns of text beside a sign need 60 + 7
    // + 2 = 69, so the form is 71 wide if the screen allows.
    const int client = std::max(
        {textWidth + (sign ? 7 : 2) + 2, buttons + 4, static_cast<int>(title.size()) + 4, 24});
    return std::make_unique<MessageForm>(lines, kind, title, answer,
                                         std::min(client + 2, kScreenCols));
}

}  // namespace tk
