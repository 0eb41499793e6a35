// Picture box: cells placed by code (text at a row and column in a colour), shown as they are.
#include "toolkit/kinds.h"

namespace tk::detail {

namespace {

class PictureBehaviour : public Behaviour {
  public:
    void draw(const Control& p, CellScreen& s, int r, int c, Colours) const override {
        s.fill(r, c, p.height, p.width, ' ', LightGray, pick(p.backColor, Black));
        for (std::size_t i = 0; i < p.picture.size(); ++i)
            for (std::size_t j = 0; j < p.picture[i].size(); ++j) {
                const Cell& cell = p.picture[i][j];
                s.put(r + static_cast<int>(i), c + static_cast<int>(j), cell.ch, cell.fg, cell.bg);
            }
    }
};

}  // namespace

const Behaviour& pictureBehaviour() {
    static constinit const PictureBehaviour behaviour;
    return behaviour;
}

}  // namespace tk::detail
