// Record entry: adds, shows, corrects and deletes the transaction records of the funds, and
// creates, renames and deletes funds.
#include "funds/vrecedit.h"

#include <cctype>
#include <iterator>
#include <string_view>
#include <vector>

#include "funds/fundsort.h"
#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/numread.h"
#include "shell/numtext.h"
#include "shell/vnameinp.h"
#include "toolkit/app.h"
#include "toolkit/dates.h"
#include "toolkit/terminal.h"

namespace {

constexpr int kQuote = '"';
constexpr const char* kAddCaption = "&Add Record";
constexpr const char* kSaveCaption = "&Save Record";
constexpr const char* kMoneyMask = "$#,###,##0.0000";
constexpr const char* kSharesMask = "#,###,##0.0000";
constexpr int kBoxWidth = 12;
constexpr int kBookWidth = 15;

// The 0 that upperChar gives for a key outside its range is no code. Only capitals match, so
// callers pass the letter through upperChar first.
bool isTypeCode(char code) {
    return code != 0 && std::string_view("BSCDFU").find(code) != std::string_view::npos;
}

// std::toupper is defined only for unsigned char values and EOF, so a key outside 1 to 255, such
// as a special key code, gives 0 instead of reaching it.
char upperChar(int key) {
    return key > 0 && key < 256 ? static_cast<char>(std::toupper(key)) : char{0};
}

// The code a type box stands for: a typed letter, or the first letter of a shown type name.
std::string typeCodeOf(std::string_view text) {
    // Leading blanks are skipped, so "  b" gives "B". A text that is empty or all blanks gives an
    // empty string. The letter is not checked against the known codes here; entriesAccepted does
    // that when a record is saved.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Without the cast a character above 127 could be negative where char is signed, and upperChar
    // would turn it into 0.
    return std::string(1, upperChar(static_cast<unsigned char>(text[first])));
}

// The line break goes between lines only, so the text does not end in one and an empty list gives
// an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += CrLf;
        out += lines[i];
    }
    return out;
}

// One sample record for the help text, its values in the order of the entry boxes. The date is
// left out because entryHelpText puts today's date between code and price.
struct HelpExample {
    const char* title1;
    const char* title2;
    const char* code;
    const char* price;
    const char* shares;
    const char* commission;
    const char* cash;
};

const HelpExample kExamples[] = {
    {" This shows a Fund purchase.", "", " B", " 10.00", " 100", " 50.00 or 0", " 0"},
    {" Shows sales of Shares from the", " Fund.", " S", " 10", " 100", " 50.00 or 0", " 0"},
    {" Shows total Cash Dividend from a", " Fund.", " C", " 0", " 0", " 0", " 100.00"},
    {" Shows Shares received from a", " Fund as Dividends.", " D", " 10.00", " 10", " 0", " 0"},
    {" Shows a Fee that was not part", " of a Trade.", " F", " 0", " 0", " 100 ", " 0"},
    {" Shows Units or Shares sold from", " the Fund to pay the Annual Fees.", " U", " 10.00", " 5",
     " 0", " 0"},
};

std::string entryHelpText(const std::string& today) {
    std::vector<std::string> lines = {
        "Select Fund from Name of Fund List Box.",
        "If none exists, either Load a File from Disk or add a new Fund by:",
        "",
        "Press Add New Fund for each company. Enter Name then data.",
        "",
        "To Add a Record. With selected Fund Name shown. Press Add Record, enter your data in "
        "input boxes shown after Type Code entered. Press Save Record.",
        "",
    };
    for (const HelpExample& e : kExamples) {
        // The example values stand on alternate lines, like the entry boxes.
        for (const std::string& line : {std::string(e.title1), std::string(e.title2)})
            lines.push_back(line);
        for (const std::string& value :
             {std::string(e.code), " " + today, std::string(e.price), std::string(e.shares),
              std::string(e.commission), std::string(e.cash)}) {
            lines.push_back(value);
            lines.emplace_back();
        }
    }
    const std::vector<std::string> closing = {
        "Previous and Next Record will scroll through the selected Fund.",
        "",
        "Correcting a Record or Name. Select Name of Fund in which record will be corrected. "
        "Select the record by using the Previous or Next buttons. Existing data in the record "
        "is shown. Make your corrections. Press Correct Record button. Correcting Fund Name "
        "will do so to all Records with previous Name.",
        "",
        "Delete will do so to the current record shown.",
        "To Delete a Fund Name all records in that Fund must be deleted first.",
        "Then with no records left in the Fund, Delete Record will delete the Fund Name from "
        "the File.",
        "",
        "Book Value: A positive figure represents cash paid out, a negative figure cash "
        "received.",
        "",
        std::string(15, ' ') + "End",
    };
    lines.insert(lines.end(), closing.begin(), closing.end());
    return joinLines(lines);
}

// A zero amount gives an empty box, in keeping with ClearEntries, where empty boxes stand for no
// amounts. Other amounts are masked and set flush right.
std::string shownAmount(Currency value, const char* mask) {
    return value == Currency{} ? std::string{} : RightJustify(formatMask(value, mask), kBoxWidth);
}

// NumTable holds fund numbers as Currency, so a fund index is converted once here before it is
// compared with the rows.
Currency fundNumber(int k) {
    return Currency::fromInt(k);
}

void help(std::string_view text, std::string_view title = "Help") {
    tk::app().msgBox(text, tk::MbOk, title);
}

}  // namespace

RecordEntry::RecordEntry(FundSession& session, tk::Form& fundMenu,
                         std::function<void()> storeChanged)
    : NumericForm("RecordEntry", "Add,  Delete  or  Correct  Records. Add New Funds"),
      session_(session),
      fundMenu_(fundMenu),
      store_(session.store),
      storeChanged_(std::move(storeChanged)) {
    layOut();
    funds_->onClick = [this] { Funds_Click(); };
    funds_->onKeyPress = [this](int& key) { Funds_KeyPress(key); };
    type_->onKeyPress = [this](int& key) { InTrans_KeyPress(key); };
    type_->onKeyDown = [this](int& key, int shift) { InTrans_KeyDown(key, shift); };
    type_->onLostFocus = [this] { InTrans_LostFocus(); };
    date_->onKeyPress = [this](int& key) { InDate_KeyPress(key); };
    date_->onLostFocus = [this] { InDate_LostFocus(); };
    // The type and date boxes keep their own key rules: a type letter empties its box itself.
    type_->selectOnFocus = false;
    date_->selectOnFocus = false;
    help_->onKeyPress = [this](int& key) { TxtBox_KeyPress(key); };

    field({.box = price_, .slot = 1, .enterTo = shares_, .mask = kMoneyMask, .width = kBoxWidth});
    followTypeOnEnter(field({.box = shares_, .slot = 2, .mask = kSharesMask, .width = kBoxWidth}));
    followTypeOnEnter(field({.box = fees_, .slot = 3, .mask = kMoneyMask, .width = kBoxWidth}));
    field({.box = cashDiv_, .slot = 4, .enterTo = addRec_, .mask = kMoneyMask, .width = kBoxWidth});

    addRec_->onClick = [this] { AddaRec_Click(); };
    nextRec_->onClick = [this] { NextRec_Click(); };
    prevRec_->onClick = [this] { PrevRec_Click(); };
    correctRec_->onClick = [this] { Correctrec_Click(); };
    delRec_->onClick = [this] { DelRec_Click(); };
    createFund_->onClick = [this] { createfund_Click(); };
    exBut_->onClick = [this] { ExBut_Click(); };
}

void RecordEntry::layOut() {
    const int rules[] = {1, 5, 7, 9, 11, 13, 15};
    for (int i = 0; i < 7; ++i) addFrame("Frame" + std::to_string(i + 1), rules[i], 0, 1, 41, "");
    addLabel("Label7", 0, 0, 1, 14, " Name of Fund:");
    funds_ = &addComboBox("Funds", 0, 14, 27, "Press Dn/Arrow for List");
    addLabel("Label11", 2, 0, 2, 41,
             " Transaction Type Code: B=Bought, S=Sold,  C=Cash Div,  D=Div. Shares,  F=Fee Cash");
    addLabel("Label1", 4, 0, 1, 41, " or U=Unit/Shares Fee. ");
    type_ = &addTextBox("InTrans", 4, 27, 1, 13);
    dateLabel_ = &addLabel("Label2", 6, 0, 1, 41, "");
    date_ = &addTextBox("InDate", 6, 27, 1, 13);
    addLabel("Label3", 8, 0, 1, 41, " Price of Each Share");
    price_ = &addTextBox("InPrice", 8, 27, 1, 13);
    addLabel("Label4", 10, 0, 1, 41, " Number of Shares ");
    shares_ = &addTextBox("InNumber", 10, 27, 1, 13);
    addLabel("Label5", 12, 0, 1, 41, " Commission or Fees");
    fees_ = &addTextBox("InComm", 12, 27, 1, 13);
    addLabel("Label6", 14, 0, 1, 41, " Total of Cash Dividends");
    cashDiv_ = &addTextBox("InCashDiv", 14, 27, 1, 13);
    addLabel("Label12", 16, 0, 1, 41, " Book Value");
    bookValue_ = &addLabel("Label13", 16, 24, 1, 16, "");
    help_ = &addTextBox("TxtBox", 1, 42, 15, 36, "", true);
    addLabel("Label10", 16, 42, 1, 36, " Entry Help               PgDn/PgUp");
    ordinal_ = &addLabel("Label14", 18, 2, 1, 14, " Record");
    nextRec_ = &addButton("NextRec", 18, 19, 2, 18, "&Next Record");
    addRec_ = &addButton("AddaRec", 18, 41, 2, 14, kAddCaption);
    delRec_ = &addButton("DelRec", 18, 59, 2, 16, "&Delete Record");
    exBut_ = &addButton("ExBut", 20, 2, 2, 14, "E&xit to Menu");
    prevRec_ = &addButton("PrevRec", 20, 19, 2, 18, "&Previous Record");
    createFund_ = &addButton("createfund", 20, 41, 2, 14, "Add New &Fund");
    correctRec_ = &addButton("Correctrec", 20, 59, 2, 16, "&Correct Record");
    addLabel("Label8", 22, 7, 1, 11, " Funds  =");
    numFunds_ = &addLabel("NumFunds", 22, 18, 1, 8, "");
    done_ = &addLabel("Done", 22, 26, 1, 24, "");
    addLabel("Label9", 22, 50, 1, 13, " Records  =");
    numRec_ = &addLabel("NumRec", 22, 63, 1, 8, "");
    browseControls_ = {createFund_, delRec_, correctRec_, exBut_, prevRec_, nextRec_, ordinal_};
}

// Wraps the key handler that field() gave the box, so it must be applied after field(). The next
// stop is worked out on Enter itself, before the wired handler runs, because the type may have
// changed since. The handler keeps a reference to declared, which therefore has to stay in place
// as long as the box can receive keys.
void RecordEntry::followTypeOnEnter(CalcField& declared) {
    tk::Control& c = *declared.box;
    c.onKeyPress = [this, &declared, wired = std::move(c.onKeyPress)](int& key) {
        if (key == tk::KeyEnter) declared.enterTo = &EnterTarget(*declared.box);
        wired(key);
    };
}

tk::Control& RecordEntry::EnterTarget(const tk::Control& box) {
    // The type box is read anew on each call and may hold a letter or a full name. For S the path
    // is date, price, shares, commission, Add button; for F it is date, commission, Add button;
    // for C it is date, cash dividends.
    const std::string code = typeCodeOf(type_->text());
    if (&box == date_) return code == "C" ? *cashDiv_ : code == "F" ? *fees_ : *price_;
    if (&box == shares_) return code == "D" || code == "U" ? *addRec_ : *fees_;
    // The commission box.
    return !code.empty() && std::string_view("BSUDF").find(code) != std::string_view::npos
               ? *addRec_
               : *cashDiv_;
}

void RecordEntry::Form_Load() {
    InputValues.redim(5);
    EntryPending = false;
    const std::string today = tk::todayText();
    dateLabel_->caption = " Date (" + today + ")";
    tk::Control& funds = *funds_;
    for (int k = 1; k <= store_.ItemCount; ++k) funds.addItem(store_.FundNames(k, ColFundName));
    done_->caption = std::string(6, ' ') + session_.CurFile.name;
    ShowCounts();
    help_->setText(entryHelpText(today));
}

bool RecordEntry::AddMode() {
    return addMode_;
}

void RecordEntry::setAddMode(bool adding) {
    addMode_ = adding;
    addRec_->caption = adding ? kSaveCaption : kAddCaption;
    // Exit to Menu is hidden while adding, so the hint names the way back to browsing.
    keyHintNote = adding ? "  Esc cancel" : "";
}

// While adding, Esc and Alt+X (the hidden Exit's letter) cancel the new record: a person who
// pressed Add Record by mistake need not learn that an empty save is the way back.
bool RecordEntry::keyPreview(int key, bool alt) {
    if (!AddMode()) return false;
    if (alt ? key != 'x' && key != 'X' : key != tk::KeyEsc) return false;
    CancelAddMode();
    return true;
}

bool RecordEntry::FundSelected() {
    return fundChoice_ >= 1 && fundChoice_ <= store_.ItemCount &&
           funds_->text() == store_.FundNames(fundChoice_, ColFundName);
}

void RecordEntry::ShowCounts() {
    const FundStore& s = store_;
    numFunds_->caption = messageText(s.ItemCount, NumKind::Integer);
    numRec_->caption = messageText(s.RecCount, NumKind::Integer);
}

void RecordEntry::ClearEntries() {
    ordinal_->caption.clear();
    bookValue_->caption.clear();
    for (tk::Control* box : {type_, date_, price_, shares_, fees_, cashDiv_}) box->setText("");
    // Empty boxes stand for no amounts.
    InputValues.redim(5);
}

void RecordEntry::ShowAllBoxes() {
    for (tk::Control* box : {price_, shares_, fees_, cashDiv_}) box->visible = true;
}

// Leaves open the boxes a type uses: B and S have price, shares and commission; D and U price and
// shares; F only the commission; C only the cash dividends. EnterTarget must agree with this, or
// Enter would lead to a hidden box.
void RecordEntry::HideUnusedBoxes(char code) {
    const bool noTrade = code == 'C' || code == 'F';
    price_->visible = !noTrade;
    shares_->visible = !noTrade;
    fees_->visible = code == 'B' || code == 'S' || code == 'F';
    cashDiv_->visible = code == 'C';
}

void RecordEntry::ShowBrowseControls(bool shown) {
    for (tk::Control* c : browseControls_) c->visible = shown;
}

// Reached from the Add Record button, from choosing a fund without records and after creating a
// fund. AddaRec_Click is where the mode ends again.
void RecordEntry::EnterAddMode() {
    ClearEntries();
    setAddMode(true);
    ShowBrowseControls(false);
    type_->setFocus();
}

void RecordEntry::CancelAddMode() {
    // Emptied before the focus leaves them, so a half-typed date or amount is neither tested
    // nor taken.
    ClearEntries();
    addRec_->setFocus();
    setAddMode(false);
    ShowBrowseControls(true);
    ShowAllBoxes();
    ShowForward();
}

bool RecordEntry::ShowForward() {
    const FundStore& s = store_;
    const Currency fund = fundNumber(shownFund_);
    for (int i = std::max(curRecord_, 1); i <= s.RecCount; ++i) {
        if (s.NumTable(i, ColFundNo) != fund) continue;
        ShowRecord(i);
        return true;
    }
    return false;
}

bool RecordEntry::ShowBackward() {
    const FundStore& s = store_;
    const Currency fund = fundNumber(shownFund_);
    for (int i = std::min(curRecord_, s.RecCount); i >= 1; --i) {
        if (s.NumTable(i, ColFundNo) != fund) continue;
        ShowRecord(i);
        return true;
    }
    return false;
}

void RecordEntry::ShowRecord(int r) {
    curRecord_ = lastShown_ = r;
    const FundRecord rec = store_.record(r);
    type_->setText(typeNameOfCode(rec.typeCode));
    date_->setText(rec.tradeDate);
    // Sales and unit fees hold their shares negative; the box shows what was typed.
    const Currency shares = rec.shares < Currency{} ? -rec.shares : rec.shares;
    InputValues(1) = rec.sharePrice;
    InputValues(2) = shares;
    InputValues(3) = rec.fees;
    InputValues(4) = rec.cashDiv;
    price_->setText(shownAmount(rec.sharePrice, kMoneyMask));
    shares_->setText(shownAmount(shares, kSharesMask));
    fees_->setText(shownAmount(rec.fees, kMoneyMask));
    cashDiv_->setText(shownAmount(rec.cashDiv, kMoneyMask));
    bookValue_->caption = RightJustify(formatMask(rec.bookValue, kMoneyMask), kBookWidth);
    SetOrdinal();
}

// The position of the record shown among the records of its fund.
void RecordEntry::SetOrdinal() {
    if (lastShown_ == 0) return;
    const Currency fund = fundNumber(shownFund_);
    int ordinal = 0;
    for (int i = 1; i <= lastShown_; ++i)
        if (store_.NumTable(i, ColFundNo) == fund) ++ordinal;
    ordinal_->caption = " Record " + messageText(ordinal, NumKind::Integer);
}

void RecordEntry::Funds_Click() {
    tk::Control& funds = *funds_;
    if (AddMode()) {
        help("Save Record before changing Fund.");
        funds.setText(store_.FundNames(fundChoice_, ColFundName));
        type_->setFocus();
        return;
    }
    // With two funds of one name the later one is taken.
    for (int k = 1; k <= store_.ItemCount; ++k)
        if (store_.FundNames(k, ColFundName) == funds.text()) fundChoice_ = shownFund_ = k;
    nextRec_->enabled = true;
    curRecord_ = 1;
    ClearEntries();
    ShowForward();
    if (type_->text().empty()) {
        // A fund without records can only be added to.
        curRecord_ = 0;
        EnterAddMode();
    }
}

void RecordEntry::Funds_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        nextRec_->setFocus();
    } else if (key == kQuote) {
        // The fund file keeps names between quotes, so a name cannot hold one.
        key = 0;
        tk::app().beep();
    }
}

void RecordEntry::InTrans_KeyPress(int& key) {
    InputValues.redim(5);
    if (key == tk::KeyBackspace || key == tk::KeyDelete) return;
    tk::Control& box = *type_;
    if (key == tk::KeyEnter && !box.text().empty()) {
        key = 0;
        date_->setFocus();
        return;
    }
    const char code = upperChar(key);
    if (isTypeCode(code)) {
        // The box is emptied first, so it never holds more than the one letter.
        ShowAllBoxes();
        box.setText("");
        if (AddMode()) HideUnusedBoxes(code);
        return;
    }
    if (key >= ' ' && key < 256) box.setText(std::string(1, static_cast<char>(key)));
    help(
        "Transaction Code must be:  B=Bought,\r\nS=Sold, C=Cash Div, D=Div. Shares,\r\n"
        "F=Fee Cash and U=Unit Fee");
    key = 0;
    ShowAllBoxes();
    box.setText("");
}

// Delete empties the whole box, whatever the cursor position, and shows all amount boxes again
// because no type limits them any more.
void RecordEntry::InTrans_KeyDown(int& key, int /*shift*/) {
    if (key != tk::KeyDelete) return;
    ShowAllBoxes();
    type_->setText("");
}

// Reduces the box to one capital letter, whether a letter was typed or a shown type name was left
// standing, so that the entry rules receive a code.
void RecordEntry::InTrans_LostFocus() {
    tk::Control& box = *type_;
    box.setText(typeCodeOf(box.text()));
}

void RecordEntry::InDate_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        EnterTarget(*date_).setFocus();
        return;
    }
    if (isDateKey(key)) return;
    key = 0;
    tk::app().beep();
}

void RecordEntry::InDate_LostFocus() {
    // Without a type no record is being entered, so the user may leave the date box with anything
    // in it.
    if (type_->text().empty()) return;
    try {
        // Called only for its failure on a text that is no date; the value itself is not used. The
        // text is stored as typed.
        tk::dateValue(date_->text());
    } catch (const Failure&) {
        help("See format beside date - no brackets.", "Invalid Date");
        date_->setFocus();
    }
}

void RecordEntry::TxtBox_KeyPress(int& key) {
    key = 0;
    tk::app().beep();
}

RecordEntryValues RecordEntry::EntryValues() {
    return {type_->text(),  date_->text(),  InputValues(1),
            InputValues(2), InputValues(3), InputValues(4)};
}

bool RecordEntry::EntryRules() {
    if (entriesAccepted(EntryValues())) return true;
    help(
        "Record not Saved. Entries must be exactly\r\nas shown in Entry Help. Select it,\r\n"
        "then Pg/Dn to your transaction type.",
        "Entry Error");
    ClearEntries();
    ShowForward();
    return false;
}

void RecordEntry::AddaRec_Click() {
    if (!FundSelected()) {
        help("First select the Fund name to which\r\nthe record will be added. Use Help",
             "Add Record Error");
        return;
    }
    if (!AddMode()) {
        EnterAddMode();
        return;
    }
    // The mode ends before the record is stored, so the screen is back to browsing even when
    // StoreNewRecord refuses the entry.
    setAddMode(false);
    ShowBrowseControls(true);
    ShowAllBoxes();
    StoreNewRecord();
}

void RecordEntry::StoreNewRecord() {
    if (!EntryRules()) return;
    FundStore& s = store_;
    if (s.RecCount >= kMaxRecords) {
        help("Files are limited to 1000 records\r\nYou will have to start a new\r\nFile.");
        return;
    }
    // Made before the store changes, so an amount beyond range leaves the store as it was.
    const FundRecord record = makeRecord(fundChoice_, EntryValues());
    NameChosenFund();
    const int n = ++s.RecCount;
    s.putRecord(n, record);
    curRecord_ = n;
    ShowForward();
    ShowCounts();
    storeChanged_();
    RecordChangeNotice();
}

void RecordEntry::Correctrec_Click() {
    FundStore& s = store_;
    tk::Control& type = *type_;
    if (type.text().size() >= 2) type.setText(s.RecText(curRecord_, ColTypeCode));
    if (!FundRecordShown()) {
        help("Cannot Save.\r\nUse Add Record not Correct Record.\r\nSee Help.", "Entry Error");
        ClearEntries();
        return;
    }
    if (!EntryRules()) return;
    const FundRecord record = makeRecord(fundChoice_, EntryValues());
    const bool renamed = NameChosenFund();
    s.putRecord(curRecord_, record);
    RecordChangeNotice();
    ShowForward();
    storeChanged_();
    if (!renamed) return;
    // The new name takes its place in name order; the screen's list is read afresh next time.
    FundSort(s);
    ReturnToFundMenu();
}

bool RecordEntry::NameChosenFund() {
    std::string& name = store_.FundNames(fundChoice_, ColFundName);
    if (name == funds_->text()) return false;
    // Before the name changes: a name the prices cannot take leaves the fund as it was.
    session_.Prices.renameFund(name, funds_->text());
    name = funds_->text();
    return true;
}

// CurRecord names a record of the selected fund. When the fund shows none, Next and Previous
// fall back on the record shown last, which may since belong to another fund or be gone.
bool RecordEntry::FundRecordShown() {
    const int r = curRecord_;
    return r >= 1 && r <= store_.RecCount &&
           store_.NumTable(r, ColFundNo) == fundNumber(fundChoice_);
}

void RecordEntry::DelRec_Click() {
    if (!FundSelected()) {
        help("No Fund Selected");
        return;
    }
    if (tk::app().msgBox("Are you sure you wish to delete the current record.", tk::MbOkCancel,
                         "Help") != tk::IdOk)
        return;
    const FundStore& s = store_;
    const Currency fund = fundNumber(fundChoice_);
    bool hasRecords = false;
    for (int r = 1; r <= s.RecCount && !hasRecords; ++r)
        hasRecords = s.NumTable(r, ColFundNo) == fund;
    if (hasRecords)
        DeleteShownRecord();
    else
        DeleteFund();
}

void RecordEntry::DeleteShownRecord() {
    const int r = curRecord_;
    if (!FundRecordShown()) {
        // No record of this fund is on screen: there is nothing to delete.
        tk::app().beep();
        return;
    }
    // Taken out directly, so the rest stays whole even when a date stops the sort.
    store_.RemoveRecord(r);
    if (RecordSort(store_) == SortResult::BadDate) ShowSortError();
    ShowCounts();
    storeChanged_();
    ClearEntries();
    curRecord_ = 1;
    RecordChangeNotice();
    if (!ShowForward()) curRecord_ = 0;
}

void RecordEntry::DeleteFund() {
    store_.RemoveFund(fundChoice_);
    FundSort(store_);
    // The fund list differs from the file now, so leaving asks before it is lost.
    session_.FileChanged = true;
    ReturnToFundMenu();
}

void RecordEntry::NextRec_Click() {
    ++curRecord_;
    const bool found = ShowForward();
    prevRec_->enabled = true;
    if (found) return;
    curRecord_ = lastShown_;
    nextRec_->enabled = false;
    tk::app().beep();
}

void RecordEntry::PrevRec_Click() {
    --curRecord_;
    const bool found = ShowBackward();
    nextRec_->enabled = true;
    if (found) return;
    curRecord_ = lastShown_;
    prevRec_->enabled = false;
    nextRec_->setFocus();
    tk::app().beep();
}

void RecordEntry::createfund_Click() {
    // The fund file keeps names between quotes, so a name cannot hold one; nor can it be
    // longer than the store takes, counted as the key leaves it (it replaces a selection).
    const auto fundNameKey = [](const tk::Control& box, int& key) {
        const bool character = key >= ' ' && key != tk::KeyDelete;
        const std::size_t kept = box.text().size() - static_cast<std::size_t>(box.selLength());
        if (key == kQuote || (character && kept >= kMaxFundNameLength)) {
            key = 0;
            tk::app().beep();
        }
    };
    const std::optional<std::string> typed = askText(" New Fund Name", "", fundNameKey);
    if (!typed || typed->empty()) return;
    const std::string& reply = *typed;
    if (store_.ItemCount >= kMaxFunds) {
        help("Funds are limited to 30. \r\nYou will have to start a new\r\n File.");
        return;
    }
    const int k = store_.addFund(reply);
    fundChoice_ = shownFund_ = k;
    tk::Control& funds = *funds_;
    funds.addItem(reply);
    funds.setText(reply);
    curRecord_ = 0;
    ShowCounts();
    // The new fund stands last in the list until the next fund sort.
    EnterAddMode();
}

void RecordEntry::ReturnToFundMenu() {
    storeChanged_();
    tk::App& a = app();
    tk::Form& fundMenu = fundMenu_;
    unload();  // the screen is gone from here on
    a.show(fundMenu);
}

void RecordEntry::ExBut_Click() {
    ReturnToFundMenu();
}

namespace {

// The notice's steps: what Done shows, and for how long. Two blinks, the text held longer than
// the blank, so the user sees the change was made; then the file name again.
struct NoticeStep {
    bool text;
    int milliseconds;
};
constexpr NoticeStep kNoticeSteps[] = {{true, 250}, {false, 100}, {true, 250}, {false, 100}};
constexpr std::size_t kNoticeStepCount = std::size(kNoticeSteps);

}  // namespace

void RecordEntry::RecordChangeNotice() {
    session_.FileChanged = true;
    ShowCounts();
    showNoticeStep(0);
}

void RecordEntry::showNoticeStep(std::size_t step) {
    if (step == kNoticeStepCount) {
        done_->caption = std::string(7, ' ') + session_.CurFile.name;
        return;
    }
    done_->caption = kNoticeSteps[step].text ? " Instruction completed" : std::string(21, ' ');
    // The event loop draws each step while keys and clicks go on.
    app().setTimer(*this, "Done", kNoticeSteps[step].milliseconds,
                   [this, step] { showNoticeStep(step + 1); });
}
