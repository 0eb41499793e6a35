// Keys a whole form answers, whatever control has the focus: F1 presses the form's help
// button, Esc its back button (Exit Help while a help text is shown, else Exit on a screen,
// Cancel in a dialog) and Ctrl+E runs the form's export; and the line of keys the hint row
// shows for the form.
#include <string>

#include "toolkit/app.h"
#include "toolkit/detail/internal.h"
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool helpCaption(const Control& c) {
    const std::string_view caption = c.caption;
    return caption.starts_with("&Help") || caption.starts_with("Help");
}

// "Exit Program" is not a way back: it ends the program at once.
bool backCaption(const Control& c) {
    const std::string plain = plainCaption(c.caption);
    const std::string_view text = trimmed(plain);
    return text == "Exit" || text == "Cancel" || text.starts_with("Exit to ");
}

bool exitHelpCaption(const Control& c) {
    return trimmed(plainCaption(c.caption)) == "Exit Help";
}

bool pressable(const Control& c) {
    return c.kind() == ControlKind::Button && c.visibleNow() && c.enabled;
}

Control* formButton(const Form& f, const std::string& declared, bool (*matches)(const Control&)) {
    if (declared == kNoButton) return nullptr;
    for (const auto& c : f.controls()) {
        if (!pressable(*c)) continue;
        if (declared.empty() ? matches(*c) : iequals(c->name(), declared)) return c.get();
    }
    return nullptr;
}

}  // namespace

Control* helpButtonOf(const Form& f) {
    return formButton(f, f.helpButton, helpCaption);
}

// A help text on screen is the first thing Esc leaves; the next Esc leaves the screen. One
// pass finds both, as the hint line asks at every redraw.
Control* backButtonOf(const Form& f) {
    if (f.backButton == kNoButton) return nullptr;
    Control* back = nullptr;
    for (const auto& c : f.controls()) {
        if (!pressable(*c)) continue;
        if (exitHelpCaption(*c)) return c.get();
        if (!back && (f.backButton.empty() ? backCaption(*c) : iequals(c->name(), f.backButton)))
            back = c.get();
    }
    return back;
}

// Esc belongs to the form: where there is no way back (the main menu) it does nothing, rather
// than reach a box that would take it for a typed character.
bool formKey(Form& f, int key, bool alt) {
    if (alt) return false;
    if (key == KeyCtrlE) {
        if (!f.onExportKey) return false;
        f.onExportKey();
        return true;
    }
    if (key != KeyF1 && key != KeyEsc) return false;
    Control* button = key == KeyF1 ? helpButtonOf(f) : backButtonOf(f);
    if (!button) return key == KeyEsc;
    // Pressed as its access key presses it: the focus moves first, so an entry is committed.
    behaviourOf(ControlKind::Button).accessKey(*button);
    return true;
}

std::string keyHintOf(const Form& f) {
    if (!f.keyHint.empty()) return f.keyHint;
    std::string hint = "Tab next  Enter  Alt+letter";
    if (helpButtonOf(f)) hint += "  F1 help";
    if (f.onExportKey) hint += "  Ctrl+E export";
    // Esc may press a shown Exit Help first, but the hint names the form's own way back, which
    // a redraw finds without looking at every button.
    const Control* back = formButton(f, f.backButton, backCaption);
    if (!back) back = backButtonOf(f);
    if (back)
        hint += trimmed(plainCaption(back->caption)) == "Cancel" ? "  Esc cancel" : "  Esc back";
    return hint + f.keyHintNote;
}

}  // namespace tk::detail
