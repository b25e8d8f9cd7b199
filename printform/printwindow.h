// SPDX-License-Identifier: GPL-3.0-or-later
// The print window TForm5 ("Печатать"): a picture of a document or a list, shown modally and scrolled.
#pragma once

#include <QDialog>
#include <QImage>

#include <memory>

namespace Ui {
class TForm5;
}

namespace printform {

// Callers draw a picture and hand it over before showing the window through the modal seam:
//   QImage page = form5.blankImage(1260);
//   QPainter painter(&page); … painter.end();
//   form5.setImage(page);
//   ui.showModal(&form5);
// "Закрыть" and Esc close it.
class TForm5 : public QDialog {
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    // The picture shown, 1260 × 998 white pixels before the first one is set.
    const QImage &image() const;
    void setImage(const QImage &image);
    // A white picture of the given width, as high as the one shown, at the screen's resolution.
    QImage blankImage(int width) const;

protected:
    // The white picture is made when it is first needed: its window may never be shown.
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<::Ui::TForm5> m_form;
    mutable QImage m_image;
};

} // namespace printform
