// Record entry: adds, shows, corrects and deletes the transaction records of the funds, and
// creates, renames and deletes funds.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "funds/vmodule.h"
#include "shell/numfields.h"

class RecordEntry : public NumericForm {
  public:
    // Works on the session's store; storeChanged runs after each change of its funds or
    // records, and on the way back to the fund menu (which shows the counts).
    RecordEntry(FundSession& session, tk::Form& fundMenu, std::function<void()> storeChanged);
    void Form_Load() override;
    bool keyPreview(int key, bool alt) override;

  private:
    void Funds_Click();
    void Funds_KeyPress(int& key);
    void InTrans_KeyPress(int& key);
    void InTrans_KeyDown(int& key, int shift);
    void InTrans_LostFocus();
    void InDate_KeyPress(int& key);
    void InDate_LostFocus();
    void TxtBox_KeyPress(int& key);
    void AddaRec_Click();
    void Correctrec_Click();
    void DelRec_Click();
    void NextRec_Click();
    void PrevRec_Click();
    void createfund_Click();
    void ExBut_Click();

    void layOut();
    // Back to the fund menu underneath, its status line brought up to date.
    void ReturnToFundMenu();
    // Enter in a numeric box moves on by the type code, so the target is looked up then.
    void followTypeOnEnter(CalcField& declared);
    tk::Control& EnterTarget(const tk::Control& box);

    // Add mode: the boxes take a new record and AddaRec reads "&Save Record".
    bool AddMode();
    void setAddMode(bool adding);
    bool FundSelected();
    bool FundRecordShown();
    // The chosen fund takes the name in the fund box, its kept prices with it; true when the
    // name changed.
    bool NameChosenFund();
    void EnterAddMode();
    // Back to browsing, as a refused save leaves it, with nothing stored and no message.
    void CancelAddMode();
    // Browse mode's buttons and the record ordinal shown (true) or hidden for add mode.
    void ShowBrowseControls(bool shown);
    void ShowAllBoxes();
    void HideUnusedBoxes(char code);
    void ClearEntries();
    void ShowCounts();

    // After a record was added, corrected or deleted: marks the file changed and shows the
    // counts at once, then blinks Done from timers (about 0.7 s) and shows the file name in it
    // again.
    void RecordChangeNotice();
    void showNoticeStep(std::size_t step);

    // Shows the first record of the shown fund at or after (or before) the current record;
    // false when none.
    bool ShowForward();
    bool ShowBackward();
    void ShowRecord(int r);
    void SetOrdinal();

    RecordEntryValues EntryValues();
    // The entry rules; a refusal gives its message and shows the record again.
    bool EntryRules();
    void StoreNewRecord();
    void DeleteShownRecord();
    void DeleteFund();

    FundSession& session_;
    tk::Form& fundMenu_;
    FundStore& store_;
    std::function<void()> storeChanged_;
    bool addMode_ = false;
    int fundChoice_ = 0;  // the fund selected in the list, records are added to
    int shownFund_ = 0;   // the fund whose records Next and Previous go through
    int curRecord_ = 0;   // the record shown, or where Next and Previous go on from
    int lastShown_ = 0;   // the record shown last, 0 when none
    tk::Control* funds_ = nullptr;
    tk::Control* type_ = nullptr;
    tk::Control* dateLabel_ = nullptr;
    tk::Control* date_ = nullptr;
    tk::Control* price_ = nullptr;
    tk::Control* shares_ = nullptr;
    tk::Control* fees_ = nullptr;
    tk::Control* cashDiv_ = nullptr;
    tk::Control* bookValue_ = nullptr;
    tk::Control* help_ = nullptr;
    tk::Control* ordinal_ = nullptr;
    tk::Control* nextRec_ = nullptr;
    tk::Control* prevRec_ = nullptr;
    tk::Control* addRec_ = nullptr;
    tk::Control* delRec_ = nullptr;
    tk::Control* exBut_ = nullptr;
    tk::Control* createFund_ = nullptr;
    tk::Control* correctRec_ = nullptr;
    tk::Control* done_ = nullptr;
    tk::Control* numFunds_ = nullptr;
    tk::Control* numRec_ = nullptr;
    // Hidden while a record is added: the other commands and the record ordinal.
    std::array<tk::Control*, 7> browseControls_{};
};
