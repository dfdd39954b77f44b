#pragma once
// The inputs settings page: the controller's 24 digital inputs with their
// contact type (in the image) and description (in the configuration
// object), edited in place through its delegate. GUI thread only.

#include <QTableView>
#include <memory>

class QStandardItemModel;
class asettings_inputs_delegate;

class asettings_inputs_widget : public QTableView
{
    Q_OBJECT
public:
    explicit asettings_inputs_widget(QWidget* parent);
    ~asettings_inputs_widget() override;

    std::unique_ptr<QStandardItemModel> model; // no Qt parent: kept for the page's life
    asettings_inputs_delegate* delegate = nullptr; // a child of the page's parent

    // The text of a contact type word: "Unused", "Normal Open" or "Normal Close".
    static QString typeText(int type);

public slots:
    // Rewrites every cell from the configuration; a type word that is no
    // contact type is repaired to "Unused" in the image.
    void refreshPage();
};
