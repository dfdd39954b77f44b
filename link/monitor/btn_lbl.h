#pragma once
// The row header of the internal states window: the row's name and a
// checkable "Descr." button that adds descriptions at the next redraw.

#include <QWidget>

class QLabel;
class QPushButton;

class btn_lbl : public QWidget
{
    Q_OBJECT
public:
    explicit btn_lbl(QWidget* parent);

    QLabel* label;
    QPushButton* descrButton;
    bool showDescriptions = false;

    // The height at `width` that shows the whole name above the button.
    int heightShowingName(int width) const;

public slots:
    void changeState(bool state);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
