// A seeded random walk through every screen the main menu reaches: keys, access keys, clicks,
// list picks and message box answers chosen from what is on the screen, inside modal loops too.
// After every event: no failure escaped a handler, the screen and focus are sound, the shared
// counters are within their limits, and the file chooser stays inside the soak's own folder.
//
// THRIVANE_SOAK_SEED=N runs only seed N; THRIVANE_SOAK_EVENTS=M sets the events per seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/forms.h"
#include "funds/vmenu2.h"
#include "networth/vnetshow.h"
#include "shell/calcframe.h"
#include "toolkit/hittest.h"
#include "toolkit/session.h"

namespace {

namespace fs = std::filesystem;
using tk::Control;
using tk::ControlKind;
using tk::Form;
using tk::InputEvent;

constexpr long kDefaultEvents = 2500;
// Events a modal dialog may still take once the budget is used, to be answered and closed.
constexpr long kOvertime = 2000;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Controls the soak never works: the ones that move the file chooser out of the soak's folder,
// and the button that ends the program.
bool offLimits(const Control& c) {
    if (c.kind() == ControlKind::DirList || c.kind() == ControlKind::DriveList) return true;
    return c.form().name() == "Menu" && c.name() == "ExitButten";
}

// Messages a screen shows itself under the title "Error"; every other one came from the
// event loop catching a failure that a handler let out.
bool screenOwnError(const std::string& text) {
    return text == "Cannot Calculate";
}

bool inside(const fs::path& dir, const std::string& path) {
    const std::string root = dir.string();
    return path == root || path.starts_with(root + "/");
}

// A fresh folder holding copies of the sample files and guides, and the current directory
// while it lives.
class Sandbox {
  public:
    explicit Sandbox(unsigned seed) : previous_(fs::current_path()) {
        dir_ = fs::temp_directory_path() /
               ("thrivane-soak-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        for (const auto& entry : fs::directory_iterator(THRIVANE_SOURCE_DATA_DIR))
            fs::copy_file(entry.path(), dir_ / entry.path().filename());
        fs::current_path(dir_);
        dir_ = fs::current_path();  // as the file lists will spell it
    }
    ~Sandbox() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    const fs::path& dir() const { return dir_; }

  private:
    fs::path previous_;
    fs::path dir_;
};

InputEvent keyEvent(int key, bool alt = false) {
    InputEvent ev;
    ev.type = tk::EventType::Key;
    ev.key = key;
    ev.alt = alt;
    return ev;
}

InputEvent mouseEvent(tk::EventType type, int row, int col) {
    InputEvent ev;
    ev.type = type;
    ev.row = row;
    ev.col = col;
    return ev;
}

// Visible, enabled controls of the form that the soak may work.
std::vector<const Control*> targets(const Form& f) {
    std::vector<const Control*> out;
    for (const auto& c : f.controls())
        if (c->visibleNow() && c->enabled && !offLimits(*c)) out.push_back(c.get());
    return out;
}

std::string describe(const Form& top, const InputEvent& ev) {
    std::string what = top.name() + ": ";
    switch (ev.type) {
        case tk::EventType::Key:
            return what + (ev.alt ? "alt+" : "") + "key " + std::to_string(ev.key);
        case tk::EventType::MouseDown:
            what += "click";
            break;
        case tk::EventType::MouseDouble:
            what += "double click";
            break;
        default:
            what += "wheel";
            break;
    }
    const Control* hit = tk::controlAt(top, ev.row, ev.col);
    return what + " at " + std::to_string(ev.row) + "," + std::to_string(ev.col) +
           (hit ? " (" + hit->name() + ")" : "");
}

class Soak {
  public:
    Soak(unsigned seed, long events, const fs::path& sandbox)
        : seed_(seed), random_(seed), budget_(events), sandbox_(sandbox) {}

    // Runs sessions until the budget is used; returns the first broken rule ("" if none).
    std::string run() {
        while (failure_.empty() && used_ < budget_) {
            session_ = std::make_unique<tk::Session>(registerAllForms, "Menu");
            seen_ = 0;
            session_->terminal().feed = [this] { return next(); };
            try {
                session_->run();
            } catch (const std::exception& e) {
                fail(std::string("the loop stopped: ") + e.what());
            }
            if (!session_->app().quitting() && used_ < budget_)
                fail("no form is left on the screen");
            session_->terminal().feed = nullptr;
            session_.reset();
            ++sessions_;
        }
        return failure_;
    }
    long used() const { return used_; }
    int sessions() const { return sessions_; }
    // Names of the forms that took at least one event.
    const std::set<std::string>& visited() const { return visited_; }

  private:
    // Called whenever a loop wants input: checks what the last event left, then picks the next.
    InputEvent next() {
        if (failure_.empty()) check();
        if (!failure_.empty()) return {};  // ends the loops; the report is already made
        Form* top = session_->app().topForm();
        if (used_ >= budget_) {
            if (!top->modal_) return {};
            if (used_ >= budget_ + kOvertime) {
                fail("the modal dialog " + top->name() + " cannot be closed");
                return {};
            }
        }
        ++used_;
        visited_.insert(top->name());
        InputEvent ev = pick(*top);
        recent_.push_back(describe(*top, ev));
        if (recent_.size() > 12) recent_.pop_front();
        return ev;
    }

    void check() {
        tk::App& app = session_->app();
        const auto& messages = session_->messages();
        for (; seen_ < messages.size(); ++seen_)
            if (messages[seen_].title == "Error" && !screenOwnError(messages[seen_].text))
                return fail("a handler let a failure out: \"" + messages[seen_].text + "\"");
        if (app.screen().text().size() != 25 * 81 - 1) return fail("the screen is not 25 x 80");
        Form* top = app.topForm();
        if (!top) return fail("a loop waits for input with no form shown");
        if (const Control* c = top->focused()) {
            if (&c->form() != top) return fail("the focus is on a form below the top one");
            if (!c->visibleNow()) return fail("the focus is on the hidden control " + c->name());
        }
        for (const char* name : {"FindComp", "CalcInpt", "Income", "CdnMort"})
            if (auto* calc = dynamic_cast<const CalcFrame*>(app.findForm(name))) {
                const int rows = calc->model().ItemCount;
                if (rows < 0 || rows > 480)
                    return fail(std::string(name) +
                                "'s ItemCount out of its limits: " + std::to_string(rows));
            }
        if (auto* menu = dynamic_cast<FundMenu*>(app.findForm("FundMenu"))) {
            const FundStore& funds = menu->session().store;
            if (funds.RecCount < 0 || funds.RecCount > 1000) return fail("RecCount out of 0..1000");
            if (funds.ItemCount < 0 || funds.ItemCount > 30)
                return fail("the fund count out of 0..30: " + std::to_string(funds.ItemCount));
        }
        if (auto* statement = dynamic_cast<DispNet*>(app.findForm("DispNet"))) {
            const NetStatement& rows = statement->statement();
            if (rows.AssetCount < 0 || rows.AssetCount > 30 || rows.LiabCount < 0 ||
                rows.LiabCount > 30)
                return fail("a net worth row count out of 0..30");
        }
        if (Form* chooser = app.findForm("FileOpen")) {
            for (const auto& c : chooser->controls())
                if ((c->kind() == ControlKind::DirList || c->kind() == ControlKind::FileList) &&
                    !inside(sandbox_, c->path))
                    return fail("the file chooser left the soak's folder: " + c->path);
        }
    }

    int below(std::size_t n) { return static_cast<int>(random_() % std::max<std::size_t>(n, 1)); }

    InputEvent pick(const Form& top) {
        const Control* focused = top.focused();
        if (focused && focused->dropped && below(2) == 0) return pickDropped(*focused);
        const int roll = below(100);
        InputEvent ev;
        if (roll < 35) ev = click(top);
        if (roll >= 35 && roll < 45) ev = accessKey(top);
        return ev.type == tk::EventType::None ? typedKey(focused) : ev;
    }

    // A click (now and then a double click or a wheel turn) on a random cell of a random
    // control: on a list it picks the item under it, on a combo's last cell it opens the list.
    InputEvent click(const Form& top) {
        const auto all = targets(top);
        if (all.empty()) return {};
        const tk::Rect r = tk::screenRect(*all[below(all.size())]);
        const int row = r.row + below(r.height);
        const int col = r.col + below(r.width);
        const Control* hit = tk::controlAt(top, row, col);
        if (hit && offLimits(*hit)) return {};
        switch (below(20)) {
            case 0:
                return mouseEvent(tk::EventType::MouseDouble, row, col);
            case 1:
                return mouseEvent(tk::EventType::WheelDown, row, col);
            case 2:
                return mouseEvent(tk::EventType::WheelUp, row, col);
            default:
                return mouseEvent(tk::EventType::MouseDown, row, col);
        }
    }

    InputEvent pickDropped(const Control& combo) {
        const tk::Rect r = tk::droppedRect(combo);
        return mouseEvent(tk::EventType::MouseDown, r.row + below(r.height),
                          r.col + below(r.width));
    }

    // Alt plus the access letter of a visible caption of the top form.
    InputEvent accessKey(const Form& top) {
        std::vector<char> letters;
        for (const Control* c : targets(top))
            if (char letter = c->accessKey()) letters.push_back(letter);
        if (letters.empty()) return {};
        const char letter = letters[below(letters.size())];
        // The off-limits button may share the letter.
        for (const auto& c : top.controls())
            if (offLimits(*c) && c->accessKey() == letter) return {};
        return keyEvent(letter, true);
    }

    InputEvent typedKey(const Control* focused) {
        static constexpr int kLeave[] = {tk::KeyTab, tk::KeyBackTab, tk::KeyEsc};
        if (focused && offLimits(*focused)) return keyEvent(kLeave[below(std::size(kLeave))]);
        static constexpr int kKeys[] = {
            tk::KeyEnter,     tk::KeyEnter,  tk::KeyTab,  tk::KeyTab,  tk::KeyBackTab, tk::KeyEsc,
            tk::KeyBackspace, tk::KeyDelete, tk::KeyUp,   tk::KeyDown, tk::KeyLeft,    tk::KeyRight,
            tk::KeyPgUp,      tk::KeyPgDn,   tk::KeyHome, tk::KeyEnd,  tk::KeyF4,      ' ',
        };
        // Digits and the point most, as the fields want them; letters, signs, quotes and
        // characters of the upper half of the code page now and then. Never "/": a typed
        // directory could lead the file chooser out of the soak's folder.
        static constexpr std::string_view kChars =
            "0123456789012345678901234567890123456789....--,abcdeynxABCDEYNX\"'";
        const int roll = below(100);
        if (roll < 30) return keyEvent(kKeys[below(std::size(kKeys))]);
        if (roll < 33) return keyEvent(tk::KeyDown, true);  // opens a combo's list
        if (roll < 35) return keyEvent(128 + below(128));
        return keyEvent(static_cast<unsigned char>(kChars[below(kChars.size())]));
    }

    void fail(const std::string& what) {
        if (!failure_.empty()) return;
        failure_ = "seed " + std::to_string(seed_) + ", event " + std::to_string(used_) + ": " +
                   what + "\nreplay: THRIVANE_SOAK_SEED=" + std::to_string(seed_) +
                   " THRIVANE_SOAK_EVENTS=" + std::to_string(budget_) + "\nlast events:\n";
        for (const auto& e : recent_) failure_ += "  " + e + "\n";
        if (session_) failure_ += session_->app().screen().text();
    }

    unsigned seed_;
    std::mt19937 random_;
    long budget_;
    fs::path sandbox_;
    std::unique_ptr<tk::Session> session_;
    std::size_t seen_ = 0;
    long used_ = 0;
    int sessions_ = 0;
    std::deque<std::string> recent_;
    std::set<std::string> visited_;
    std::string failure_;
};

// Fund and net worth files (and the temporary files of a save) written since `since` in the
// places outside the soak's folder that a stray save could reach.
std::vector<std::string> strayFiles(fs::file_time_type since) {
    std::vector<fs::path> places = {fs::path(THRIVANE_SOURCE_DATA_DIR),
                                    fs::path(THRIVANE_SOURCE_DATA_DIR).parent_path(),
                                    fs::temp_directory_path(), "/"};
    if (const char* home = std::getenv("HOME")) places.emplace_back(home);
    std::vector<std::string> found;
    for (const auto& place : places) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(place, ec)) {
            std::string ext = entry.path().extension().string();
            for (char& ch : ext)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // A save's temporary is named ".NAME.thrivane-XXXXXX" beside its target.
            const bool ours =
                ext == ".TVS" || ext == ".TVN" || ext.starts_with(".TMP") ||
                entry.path().filename().string().find(".thrivane-") != std::string::npos;
            std::error_code timeError;
            if (ours && entry.is_regular_file(timeError) &&
                entry.last_write_time(timeError) >= since)
                found.push_back(entry.path().string());
        }
    }
    return found;
}

class Soak_Walk : public testing::TestWithParam<unsigned> {};

TEST_P(Soak_Walk, EveryEventLeavesTheProgramSound) {
    const unsigned seed = GetParam();
    const long only = envNumber("THRIVANE_SOAK_SEED", 0);
    if (only != 0 && static_cast<unsigned>(only) != seed) GTEST_SKIP() << "replaying " << only;
    const long events = envNumber("THRIVANE_SOAK_EVENTS", kDefaultEvents);
    const auto started = fs::file_time_type::clock::now() - std::chrono::seconds(1);
    std::string failure;
    long used = 0;
    std::string visited;
    {
        Sandbox sandbox(seed);
        Soak soak(seed, events, sandbox.dir());
        failure = soak.run();
        used = soak.used();
        for (const auto& name : soak.visited()) visited += name + " ";
        RecordProperty("sessions", soak.sessions());
        RecordProperty("forms", visited);
        // A walk that never leaves the menu tests nothing behind it.
        EXPECT_GT(soak.visited().size(), 2u) << "forms reached: " << visited;
    }
    EXPECT_EQ(failure, "");
    EXPECT_GE(used, events) << "the walk ended early";
    EXPECT_EQ(strayFiles(started), std::vector<std::string>{});
}

// One test per seed, so that ctest runs them side by side; a seed given in the environment
// that is not among them takes the first one's place.
std::vector<unsigned> seeds() {
    std::vector<unsigned> s = {1, 2, 3, 4, 5, 6, 7, 8};
    const long only = envNumber("THRIVANE_SOAK_SEED", 0);
    if (only > 0 && std::find(s.begin(), s.end(), static_cast<unsigned>(only)) == s.end())
        s[0] = static_cast<unsigned>(only);
    return s;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak_Walk, testing::ValuesIn(seeds()));

}  // namespace
