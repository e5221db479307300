// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

class QStyleOptionFrame;

// A line edit, shown whole in its fixed box under every style: where the style drops its
// line-edit frame because the box is lower than it wants (adwaita-qt below about 30 px),
// the style's own frame is drawn in its place, the edges of one drawn at the height it
// wants; where the style's frame looks the same with and without the focus (Windows), the
// style's focus rectangle is drawn over its outer line.
class FramedLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Where the font is taller than the box leaves room for, the largest size of it that
    // fits, so that no accent or descender is cut.
    void fitFontToBox();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the style draws of a frame for this box, worked out once per style, size and font,
    // and shared by boxes alike.
    struct FrameLook {
        bool drawsFrame = false;
        bool showsFocus = false;
    };
    FrameLook frameLook() const;
    void drawFrameEdges(const QStyleOptionFrame &option);
    void drawFocusOverFrame(const QStyleOptionFrame &option);
};
