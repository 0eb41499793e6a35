// Drive, directory and file lists: a drive dropped like a combo's list, the directories of a
// path (Enter or a double click opens one), the files matching a pattern.
#include "toolkit/kinds.h"
#include "toolkit/terminal.h"

namespace tk::detail {

namespace {

class DriveListBehaviour : public DroppingBehaviour {};

class DirListBehaviour : public ListBehaviour {
  public:
    // No jump by letter: the items are indented by depth.
    void typed(Control& c, int key) const override {
        if (key == KeyEnter && c.listIndex() >= 0) c.setPath(c.itemPaths[c.listIndex()]);
    }

  protected:
    void doubleClicked(Control& c, int item) const override { c.setPath(c.itemPaths[item]); }
};

class FileListBehaviour : public ListBehaviour {};

}  // namespace

const Behaviour& driveListBehaviour() {
    static constinit const DriveListBehaviour behaviour;
    return behaviour;
}

const Behaviour& dirListBehaviour() {
    static constinit const DirListBehaviour behaviour;
    return behaviour;
}

const Behaviour& fileListBehaviour() {
    static constinit const FileListBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
