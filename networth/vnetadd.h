// Net worth entry grid: the names and values of one side of the statement, up to 30 rows.
#pragma once

#include <array>

#include "networth/netfile.h"
#include "toolkit/forms.h"

// The side of the statement the grid edits, as the statement's buttons ask through CallMode.
constexpr int kEditAssets = 1;
constexpr int kEditLiabilities = 2;

class Assets : public tk::Form {
  public:
    Assets();
    void Form_Load() override;

  private:
    // The side chosen at load: its name column (the value stands beside it) and its count.
    int NameCol() const;
    int& SideCount() const;
    // The boxes of grid element k from row k + 1.
    void ShowRow(int k);
    // The first key typed into a box that is not being edited empties it.
    void StartEntry(tk::Control& box);
    void Nname_KeyPress(int k, int& key);
    void Nname_LostFocus(int k);
    void InAsset_KeyPress(int k, int& key);
    void InAsset_LostFocus(int k);
    void Help9_Click();
    void InsertBL_Click();
    void CurValOK_Click();

    bool liabilities_ = false;  // kEditLiabilities at load
    bool helpShown_ = false;    // Help9 reads "E&xit Help" and the help text is up
    tk::Control* action_ = nullptr;
    std::array<tk::Control*, kNetRows> names_{};   // Nname(0..29)
    std::array<tk::Control*, kNetRows> values_{};  // InAsset(0..29)
    tk::Control* helpText_ = nullptr;
    tk::Control* exit_ = nullptr;
    tk::Control* help_ = nullptr;
};
