// Graph window: a bar chart of the funds' percentage gains, of their value over time or of a
// calculator's yearly values.
#include "windows/vgraphs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/numtext.h"
#include "toolkit/app.h"

namespace {

constexpr unsigned char kBlock = 219;
constexpr int kTopRow = 16;       // the scale's 0 row; row 0 carries the largest value
constexpr int kNegativeRow = 17;  // where a negative value shows its single block
constexpr int kInkColour = tk::Black;

// How the scale of a kind is laid out and where its bars stand.
struct ScaleStyle {
    int labelCol;
    const char* mask;
    int width;
    const char* suffix;
    int gridCol;
    int gridLength;
    int barOffset;  // bar column = 2 * item + barOffset
};

constexpr ScaleStyle kGainScale{2, "##0.0", 5, "%", 8, 64, 8};
constexpr ScaleStyle kValueScale{1, "#,###,###0", 9, "", 11, 60, 9};

const ScaleStyle& styleFor(ChartKind kind) {
    return kind == ChartKind::FundGains ? kGainScale : kValueScale;
}

// The bars take these colours in turn: all dark, so each stands out on the picture's white
// (light grey where bright colours fold onto their dark half), and no two neighbours alike in
// either palette (dark grey and light blue fold onto black and blue).
constexpr int kBarColours[] = {tk::Blue,  tk::Red,      tk::Green,     tk::Magenta, tk::Cyan,
                               tk::Brown, tk::DarkGray, tk::LightBlue, tk::Black};

int barColour(int item) {
    return kBarColours[static_cast<std::size_t>(item - 1) % std::size(kBarColours)];
}

// Item numbers on two lines (odd, even) so that number n ends at character 2n, under its bar.
std::string yearLabels(int count) {
    std::string lines[2];
    for (int n = 1; n <= count; ++n) {
        std::string& line = lines[(n + 1) % 2];
        const std::string number = messageText(static_cast<double>(n), NumKind::Integer);
        const int blanks = 2 * n - static_cast<int>(line.size() + number.size());
        line += std::string(std::max(0, blanks), ' ') + number;
    }
    return lines[0] + std::string(CrLf) + lines[1];
}

}  // namespace

Fundgraph::Fundgraph(ChartData chart)
    : tk::Form("Fundgraph", "", 0, 0, 25, 80), chart_(std::move(chart)) {
    picture_ = &addPictureBox("Picture1", 0, 0, kGridRows + 2, kGridCols + 2);
    picture_->backColor = tk::White;
    picture_->pictureClear();
    addButton("Command2", 20, 0, 3, 11, "E&xit").onClick = [this] { Command2_Click(); };
    labels_ = &addTextBox("Text1", 20, 11, 3, 67, "", true);
    labels_->onKeyPress = [this](int& key) { Text1_KeyPress(key); };
}

void Fundgraph::Form_Load() {
    caption = chart_.title;
    DrawBorder();
    DrawChart(chart_.bars);
}

void Fundgraph::DrawChart(const std::vector<float>& values) {
    float max = 0;
    for (float v : values) max = std::max(max, v);
    DrawScale(toSingle(max / 16.0));
    try {
        for (std::size_t i = 0; i < values.size(); ++i)
            DrawBar(static_cast<int>(i) + 1, values[i], max);
    } catch (const Failure&) {
        // Only a zero maximum fails here: nothing to scale the bars against.
        tk::app().msgBox("Cannot complete Graph, must have one positive gain.", tk::MbOk, caption);
        return;
    }
    DrawLabels();
}

void Fundgraph::DrawScale(float step) {
    const ScaleStyle& style = styleFor(chart_.kind);
    const std::string grid(style.gridLength, '_');
    for (int r = kTopRow; r >= 0; --r) {
        const float value = toSingle((kTopRow - r) * static_cast<double>(step));
        GridText(r, style.labelCol,
                 RightJustify(formatMask(value, style.mask), style.width) + style.suffix,
                 kInkColour);
        GridText(r, style.gridCol, grid, kInkColour);
    }
}

void Fundgraph::DrawBar(int item, float value, float max) {
    const int col = 2 * item + styleFor(chart_.kind).barOffset;
    const int colour = barColour(item);
    const float height = toSingle(checkedDivide(value, max) * 16.0);
    // Kept in double: a large negative value must not overflow an int.
    const double top = std::floor(kTopRow - static_cast<double>(height));
    const std::string block(1, static_cast<char>(kBlock));
    if (top > kTopRow) GridText(kNegativeRow, col, block, colour);
    for (int row = kTopRow; row > top; --row) GridText(row, col, block, colour);
}

void Fundgraph::DrawLabels() {
    std::string text;
    if (chart_.kind == ChartKind::FundGains || chart_.kind == ChartKind::ValueOverTime) {
        // Each name on a line of its own, starting under its bar.
        const std::size_t shift = chart_.kind == ChartKind::ValueOverTime ? 1 : 0;
        for (std::size_t i = 0; i < chart_.names.size(); ++i)
            text += std::string(2 * i + shift, ' ') + chart_.names[i] + std::string(CrLf);
        text += std::string(CrLf) + std::string(CrLf);
    } else {
        text = yearLabels(static_cast<int>(chart_.bars.size()));
    }
    labels_->setText(text);
}

void Fundgraph::DrawBorder() {
    tk::Control& picture = *picture_;
    const int right = kGridCols + 1, bottom = kGridRows + 1;
    const std::string across(kGridCols, static_cast<char>(196));
    picture.pictureText(0, 0, "\xDA" + across + "\xBF", kInkColour);
    picture.pictureText(bottom, 0, "\xC0" + across + "\xD9", kInkColour);
    for (int r = 1; r < bottom; ++r) {
        picture.pictureText(r, 0, "\xB3", kInkColour);
        picture.pictureText(r, right, "\xB3", kInkColour);
    }
}

void Fundgraph::GridText(int row, int col, std::string_view text, int colour) {
    if (row < 0 || row >= kGridRows || col < 0 || col >= kGridCols) return;
    const auto room = static_cast<std::size_t>(kGridCols - col);
    picture_->pictureText(row + 1, col + 1, text.substr(0, room), colour);
}

void Fundgraph::Text1_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

void Fundgraph::Command2_Click() {
    unload();
}
