// The contact button's look, as its row's settings give it: a flat push
// button (no 3-D bevel), a one-pixel border line, a focus rectangle or none,
// its picture before an empty caption. The picture moves by a pixel while
// pressed. Under a skin whose style sets the dynamic property
// skin::PaintsPanelProperty (in polish), the style draws the button's panel
// and frame instead of the line.
// Clicks come as clicked(); it is never a default button.
#pragma once

#include <QImage>
#include <QPushButton>

#include "layout/main_window_layout.h"

namespace dorvane {

class FlatImageButton : public QPushButton {
    Q_OBJECT
  public:
    // reads the settings' flat, border and focusRectangle
    FlatImageButton(const QImage& picture, const KindSettings& look, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    bool border_;
    bool focusRectangle_;
};

}  // namespace dorvane
