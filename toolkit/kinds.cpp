// The behaviour of each control kind, and what the kinds share by default.
#include "toolkit/kinds.h"

#include "toolkit/app.h"
#include "toolkit/terminal.h"

namespace tk::detail {

// Names the same keys that `moved` handles; one added here alone would leave the position
// unchanged there.
bool isMoveKey(int key) {
    return key == KeyUp || key == KeyDown || key == KeyPgUp || key == KeyPgDn || key == KeyHome ||
           key == KeyEnd;
}

// The result can lie outside the list: PgUp from 2 with a page of 5 gives -3, and End in an empty
// list gives -1. Callers have to bring it into range before using it as an index.
int moved(int current, int key, int page, int count) {
    switch (key) {
        case KeyUp:
            return current - 1;
        case KeyDown:
            return current + 1;
        case KeyPgUp:
            return current - page;
        case KeyPgDn:
            return current + page;
        case KeyHome:
            return 0;
        case KeyEnd:
            return count - 1;
        default:
            return current;
    }
}

void Behaviour::click(Control& c, int, int, bool dbl) const {
    raise(c.onClick);
    // A double click raises Click first, and that handler may unload the form. The flag is
    // therefore read after Click has run, and DblClick is dropped for a form no longer loaded.
    if (dbl && c.form().loaded_) raise(c.onDblClick);
}

// The default for kinds that take the focus themselves; a frame overrides it to hand the focus on.
void Behaviour::accessKey(Control& c) const {
    App::current().setFocus(c);
}

const Behaviour& behaviourOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
            return buttonBehaviour();
        case ControlKind::Label:
            return labelBehaviour();
        case ControlKind::TextBox:
            return textBoxBehaviour();
        case ControlKind::ComboBox:
            return comboBoxBehaviour();
        case ControlKind::ListBox:
            return listBoxBehaviour();
        case ControlKind::OptionButton:
            return optionButtonBehaviour();
        case ControlKind::Frame:
            return frameBehaviour();
        case ControlKind::PictureBox:
            return pictureBehaviour();
        case ControlKind::DriveList:
            return driveListBehaviour();
        case ControlKind::DirList:
            return dirListBehaviour();
        case ControlKind::FileList:
            return fileListBehaviour();
    }
    // Reached only by a value that matches no case. With no default label in the switch, a
    // compiler can warn when a new kind is left out.
    return labelBehaviour();
}

}  // namespace tk::detail
