// Graph window: a bar chart of the funds' percentage gains or of a calculator's yearly values.
//
// The caller leaves GraphKind and ItemCount (and the values: FundTotals column 5 and FundNames
// for kind 0, NumTable column 4 and InputValues(1) for kinds 1 and 2) and shows "Fundgraph"
// modeless; everything is drawn when the window loads.
//
// Colours: the picture's background is white, so every bar colour 0 to 14 of the text palette
// (black included) stands out against it; the scale and grid are black.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/forms.h"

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
