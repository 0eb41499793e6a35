// After Calculate is refused, the focus is on the first field that is empty or wrong (the first
// field where the arithmetic fails), so the keys typed next correct it instead of going nowhere.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/forms.h"
#include "calculators/growth_screen_support.h"

namespace {

struct RefusalCase {
    const char* menuButton;
    std::vector<std::pair<const char*, const char*>> typed;  // field, keys; each left with Tab
    const char* calculate;
    const char* message;
    const char* wrongField;
};

TEST(RefusalFocus, TheFirstFieldEmptyOrWrongTakesTheNextKeys) {
    const RefusalCase cases[] = {
        {"Compound", {}, "Calc1", "All three boxes must contain figures", "InCost"},
        {"Compound",
         {{"InCost", "1000"}, {"InValNow", "2000"}},
         "Calc1",
         "All three boxes must contain figures",
         "InTerm"},
        {"Compound",
         {{"InCost", "1000"}, {"InTerm", "5"}},
         "Calc1",
         "All three boxes must contain figures",
         "InValNow"},
        {"HowMuch", {{"InTerm", "101"}}, "Calc1", "Wrong entry, 100 Years limit.", "InTerm"},
        {"Savings", {{"InTerm", "101"}}, "Calc", "Wrong entry, 100 Years limit.", "InTerm"},
        {"SavingComp", {{"InTerm", "101"}}, "Calc", "Wrong entry, 100 Years limit.", "InTerm"},
        {"Retirement", {{"InTerm", "101"}}, "Calc", "Check entries, 100 year limit.", "InTerm"},
        // Under Fixed $ the term is still checked but hidden: the keys go to the first field.
        {"Retirement",
         {{"InTerm", "101"}, {"Option2", ""}},
         "Calc",
         "Check entries, 100 year limit.",
         "InInvest"},
        {"Retirement",
         {{"InRateDrawn", "101"}},
         "Calc",
         "Cannot Withdraw Annually more than Current Value.",
         "InRateDrawn"},
        {"Canadian", {{"InTerm", "51"}}, "Calc3", "Wrong entry, 50 Years limit.", "InTerm"},
        {"LoanPmt", {{"InTerm", "481"}}, "Calc3", "Wrong entry, 40 Years limit.", "InTerm"},
        // Arithmetic that fails names no field: the first one takes the next keys.
        {"LoanPmt",
         {{"InPrincipal", "900000000000000"}, {"InRate", "99"}, {"InTerm", "480"}},
         "Calc3",
         "Wrong entry, try again",
         "InPrincipal"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.menuButton) + " " + c.message + " " + c.wrongField);
        tk::Session s{registerAllForms, "Menu"};
        s.click(c.menuButton);
        for (const auto& [field, keys] : c.typed) enterField(s, field, keys);
        clickAnswered(s, c.calculate);
        EXPECT_EQ(s.lastMessage().text, c.message);
        EXPECT_TRUE(s.control(c.wrongField).hasFocus());
        s.type("7");
        EXPECT_EQ(s.control(c.wrongField).text(), "7") << "the first key starts a new entry";
    }
}

}  // namespace
