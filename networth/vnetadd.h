// Net worth entry grid: the names and values of one side of the statement, up to 30 rows.
#pragma once

#include <array>
#include <functional>

#include "networth/netfile.h"
#include "toolkit/forms.h"

class Assets : public tk::Form {
  public:
    // Edits one side of the statement, which outlives the grid; onLeave runs once the grid
    // has closed up the rows and unloaded itself.
    Assets(NetStatement& statement, NetSide side, std::function<void()> onLeave);
    void Form_Load() override;

  private:
    int NameCol() const { return NameColumn(side_); }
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

    NetStatement& statement_;
    const NetSide side_;
    const std::function<void()> onLeave_;
    bool entering_ = false;   // a box is being typed into anew
    bool helpShown_ = false;  // Help9 reads "E&xit Help" and the help text is up
    tk::Control* action_ = nullptr;
    std::array<tk::Control*, kNetRows> names_{};   // Nname(0..29)
    std::array<tk::Control*, kNetRows> values_{};  // InAsset(0..29)
    tk::Control* helpText_ = nullptr;
    tk::Control* exit_ = nullptr;
    tk::Control* help_ = nullptr;
};
