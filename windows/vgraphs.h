// Graph window: a bar chart of the funds' percentage gains or of a calculator's yearly values.
//
// The caller leaves GraphKind and ItemCount (and the values: FundTotals column 5 and FundNames
// for the funds' gains, NumTable column 4 and InputValues(1) for a year's values) and shows
// "Fundgraph" modeless; everything is drawn when the window loads.
//
// Colours: the picture's background is white, so the bars take turns in nine dark colours
// that stand out against it and from their neighbours; the scale and grid are black.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/forms.h"

// The GraphKind a screen leaves for the chart: what the bars stand for, and so its caption,
// scale and labels. Any other value draws the border alone.
inline constexpr int kGraphFundGains = 0;        // each fund's percentage gain, under its name
inline constexpr int kGraphYearEndValues = 1;    // NumTable column 4, year by year
inline constexpr int kGraphYearStartValues = 2;  // InputValues(1), then column 4 a year later

class Fundgraph : public tk::Form {
  public:
    Fundgraph();
    void Form_Load() override;

    // Rows and columns of the chart's inner grid (inside the picture's border).
    static constexpr int kGridRows = 18;
    static constexpr int kGridCols = 76;

  private:
    void CopyBarValues();
    std::vector<float> BarValues() const;
    void DrawChart(const std::vector<float>& values);
    void DrawScale(float step);
    void DrawBar(int item, float value, float max);
    void DrawLabels();
    void DrawBorder();
    // Text at a row and column of the inner grid, cut at the grid's right edge.
    void GridText(int row, int col, std::string_view text, int colour);
    void Text1_KeyPress(int& key);
    void Command2_Click();

    int kind_ = 0;
    tk::Control* picture_ = nullptr;
    tk::Control* labels_ = nullptr;  // the fund names or year numbers under the bars
};
