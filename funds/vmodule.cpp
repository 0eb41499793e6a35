// The record rules the investment manager's screens share.
#include "funds/vmodule.h"

#include "toolkit/app.h"

namespace {

const Currency kZero;

// Cuts a longer text and fills a shorter one with blanks, so the result has exactly the given
// width.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace

// Turns positive entries into signed amounts. Ten shares at 5 with a fee of 2 give a book value of
// 52 when bought; sold, they give -10 shares and -48, as the fee reduces the proceeds. Cash of 30
// under "C" gives -30, and a lone fee under "F" its own amount. "D" and "U" keep a book value of
// 0, but "U" takes its shares away.
FundRecord makeRecord(int fundNo, const RecordEntryValues& entry) {
    FundRecord rec{Currency::fromInt(fundNo),
                   entry.sharePrice,
                   entry.shares,
                   entry.fees,
                   entry.cashDiv,
                   kZero,
                   entry.typeCode,
                   entry.tradeDate};
    const std::string& code = entry.typeCode;
    // The sign must change before the product below, which makes a sale's book value negative.
    if (code == "S") rec.shares = -rec.shares;
    if (code == "B" || code == "S") {
        rec.bookValue = rec.sharePrice * rec.shares + rec.fees;
    } else if (code == "C") {
        rec.bookValue = -rec.cashDiv;
    } else if (code == "F") {
        if (rec.sharePrice == kZero && rec.shares == kZero) rec.bookValue = rec.fees;
    } else if (code == "U") {
        if (rec.shares > kZero) rec.shares = -rec.shares;
    }
    return rec;
}

bool entriesNotNegative(const RecordEntryValues& e) {
    return e.sharePrice >= kZero && e.shares >= kZero && e.fees >= kZero && e.cashDiv >= kZero;
}

// Each code allows its own set of amounts, and an unknown code is refused. Fees are optional for
// "B" and "S" alone.
bool entriesAccepted(const RecordEntryValues& e) {
    // The "B" and "S" rule below does not look at the fees, so a negative fee is stopped here.
    if (!entriesNotNegative(e)) return false;
    const bool price = e.sharePrice > kZero, shares = e.shares > kZero;
    const bool noPrice = e.sharePrice == kZero, noShares = e.shares == kZero;
    const bool noFees = e.fees == kZero, noCash = e.cashDiv == kZero;
    const std::string& code = e.typeCode;
    if (code == "B" || code == "S") return price && shares && noCash;
    if (code == "C") return noPrice && noShares && noFees && e.cashDiv > kZero;
    if (code == "D" || code == "U") return price && shares && noFees && noCash;
    if (code == "F") return noPrice && noShares && e.fees > kZero && noCash;
    return false;
}

// Every result is 8 characters wide, with an unknown code cut or filled to fit.
std::string typeNameOfCode(std::string_view code) {
    if (code == "B") return "Bought  ";
    if (code == "S") return "Sold    ";
    if (code == "C") return "Cash Div";
    if (code == "D") return "Div Shrs";
    if (code == "F") return "Fee Cash";
    if (code == "U") return "Unit Fee";
    return padded(code, 8);
}

bool isDateKey(int key) {
    return (key >= '0' && key <= '9') || key == '/' || key == '.' || key == '-' || key == ' ' ||
           key == tk::KeyBackspace || key == tk::KeyDelete;
}

bool EmptyFundCheck(const FundStore& store) {
    if (store.firstEmptyFund() == 0) return false;
    tk::app().msgBox(
        "You have added a fund name but have not\r\n"
        "entered a record in it.\r\n"
        "Either delete the Fund name or add a record.\r\n"
        "I cannot work with an empty Fund.\r\n",
        tk::MbOk, "Help");
    return true;
}
