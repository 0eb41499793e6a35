// Graph window: a bar chart of the funds' percentage gains, of their value over time or of a
// calculator's yearly values.
//
// The caller builds the ChartData (shell/chart.h) from its figures and opens it with OpenChart;
// everything is drawn when the window loads.
//
// Colours: the picture's background is white, so the bars take turns in nine dark colours
// that stand out against it and from their neighbours; the scale and grid are black.
#pragma once

#include <string_view>
#include <vector>

#include "shell/chart.h"
#include "toolkit/forms.h"

class Fundgraph : public tk::Form {
  public:
    explicit Fundgraph(ChartData chart);
    void Form_Load() override;

    // Rows and columns of the chart's inner grid (inside the picture's border).
    static constexpr int kGridRows = 18;
    static constexpr int kGridCols = 76;

  private:
    void DrawChart(const std::vector<float>& values);
    void DrawScale(float step);
    void DrawBar(int item, float value, float max);
    void DrawLabels();
    void DrawBorder();
    // Text at a row and column of the inner grid, cut at the grid's right edge.
    void GridText(int row, int col, std::string_view text, int colour);
    void Text1_KeyPress(int& key);
    void Command2_Click();

    ChartData chart_;
    tk::Control* picture_ = nullptr;
    tk::Control* labels_ = nullptr;  // the fund names or year numbers under the bars
};
